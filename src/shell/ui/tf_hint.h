#pragma once
// The hint window "提示": read-only lines with a vertical scroll bar, shown from the start.
//   Tf_hint::run({.caption = "滤除组号输入提示", .lines = {"号码组格式如：01 02 03 04 05 06"}});
#include "shell/hint_dialog.h"
#include "shell/ui/shared_dialog.h"

class QPlainTextEdit;

class Tf_hint final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_hint(QWidget* owner = nullptr);

    // Modal: returns when the user closes the window.
    static void run(const hint_request& request);
    // Not modal: returns at once, the window stays until the user closes it.
    static void show_hint(const hint_request& request);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void start(const hint_request& request);

    QPlainTextEdit* m_hint;
};

// The one hint window; its widgets are private (tests find them by object name).
Tf_hint* f_hint();
