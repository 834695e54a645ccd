#pragma once
// The indicator picker "指标选择": a tree of indicator sets; the caller clears the two fields, sets
// choose_mode and reads the code and name back on OK.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "shell/picker_logic.h"
#include "shell/ui/shared_dialog.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class Tf_zbchoose final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_zbchoose(QWidget* owner = nullptr);

    // Where the tree comes from; nullptr: the program's indicator sets. Not owned.
    static void set_indicator_source(const indicator_set_source* source);
    // The formula input dialog behind "辅助输入": the formula on OK, nothing on cancel.
    static std::function<std::optional<QString>()> formula_input;

    QLineEdit* e_zbcode;
    QLineEdit* e_zbname;
    QTreeWidget* tv_zbzs;
    QPushButton* b_fzsr;
    QPushButton* b_ok;
    QPushButton* b_cancel;
    uint8_t choose_mode = 0;  // 0 all, 1 main-zone indicators, 2 extra-number indicators

    void rebuild_tree();
    void b_okClick();
    void b_fzsrClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void node_selected(QTreeWidgetItem* item);
};

Tf_zbchoose* f_zbchoose();
