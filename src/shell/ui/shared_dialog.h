#pragma once
// Base of the shared modal dialogs: exec() ends with 1 for OK and 2 for cancel (closing the window
// or Esc counts as cancel). Each dialog is created once, owned by the main window, and reused; its
// typed call fills it from the request every time, so nothing of an earlier caller stays.
#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>
#include <utility>

class QHBoxLayout;
class QPushButton;

inline constexpr int modal_result_ok = 1;
inline constexpr int modal_result_cancel = 2;

// The standard button rows at the foot of a dialog.
enum class button_row_kind { ok_cancel, ok };

class shared_dialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    void reject() override { done(modal_result_cancel); }
    void ok() { done(modal_result_ok); }

protected:
    // A stretch, then "确定" (b_ok) and, for ok_cancel, "取消" (b_cancel), made where the call
    // stands in the constructor (the focus order follows). Cancel rejects; OK ends the dialog with
    // ok(), or runs on_ok in its place when the dialog checks its fields first. The row is for the
    // dialog to place; it is not yet in a layout.
    QHBoxLayout* standard_button_row(button_row_kind kind = button_row_kind::ok_cancel,
                                     std::function<void()> on_ok = {});
    // The same row, handing its buttons to a dialog that renames, enables or keeps them (cancel is
    // null for button_row_kind::ok).
    QHBoxLayout* standard_button_row(QPushButton*& ok, QPushButton*& cancel,
                                     button_row_kind kind = button_row_kind::ok_cancel,
                                     std::function<void()> on_ok = {});
};

// The window that owns the shared dialogs created after this call (the main window).
void set_shared_dialog_owner(QWidget* owner);
QWidget* shared_dialog_owner();
// The owner of a window opened for the user's current work: the active window, else the shared
// dialogs' owner.
QWidget* dialog_owner();

// One instance per dialog class, created on first use and kept.
template <class Dialog>
Dialog* shared_instance() {
    static QPointer<Dialog> instance;
    if (!instance) instance = new Dialog(shared_dialog_owner());
    return instance;
}

// The body of a modal dialog's typed call: the one instance is filled from the request
// (start(request)), shown modally and, on OK, read back (read()). A dialog keeps start and read
// private and befriends modal_call.
struct modal_call {
    template <class Dialog, class Request>
    static auto run(const Request& request) -> std::optional<decltype(std::declval<Dialog&>().read())> {
        Dialog* d = shared_instance<Dialog>();
        d->start(request);
        if (d->exec() != modal_result_ok) return std::nullopt;
        return d->read();
    }
};
