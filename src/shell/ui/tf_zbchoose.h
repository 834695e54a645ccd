#pragma once
// The indicator picker "指标选择": a tree of indicator sets and the code and name fields.
//   const auto picked = Tf_zbchoose::run({.choose_mode = 1});
//   if (picked) use(picked->code, picked->name);
#include <optional>

#include "shell/indicator_picker.h"
#include "shell/ui/shared_dialog.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class Tf_zbchoose final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_zbchoose(QWidget* owner = nullptr);

    // Modal; the code and name on OK, nothing on cancel.
    static std::optional<indicator_pick_result> run(const indicator_pick_request& request);

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend struct modal_call;
    void start(const indicator_pick_request& request);
    indicator_pick_result read() const;
    void rebuild_tree();
    void show_fields();
    void node_selected(QTreeWidgetItem* item);
    void b_fzsrClick();
    void b_okClick();

    QLineEdit* e_zbcode;
    QLineEdit* e_zbname;
    QTreeWidget* tv_zbzs;
    QPushButton* b_fzsr;
    QPushButton* b_ok;
    QPushButton* b_cancel;
    indicator_picker_model model_;
    std::optional<indicator_pick_result> result_;
};

// The one picker; its widgets are private (tests find them by object name).
Tf_zbchoose* f_zbchoose();
