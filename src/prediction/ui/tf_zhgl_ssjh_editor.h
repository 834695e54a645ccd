#pragma once
// The plan-item editor "编辑计划项目": the plan items as lines of name + "|" + type, with adding,
// changing, moving, deleting, an indicator picker for indicator items and list files.
//   const auto lines = Tf_zhgl_ssjh_editor::run({.lines = plan_item_lines()});
#include <optional>
#include <string>
#include <vector>

#include "prediction/plan_item_lines.h"
#include "prediction/search_plan_requests.h"
#include "shell/ui/shared_dialog.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class Tf_zhgl_ssjh_editor final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_zhgl_ssjh_editor(QWidget* owner = nullptr);

    // Modal; the lines on OK, nothing on cancel.
    static std::optional<std::vector<std::string>> run(const plan_item_editor_request& request);

private:
    // What the controls do, connected to them when the window is built.
    void b_selClick();
    void combo_jhlxChange();
    void lb_jhxmClick();
    void b_addClick();
    void b_modifyClick();
    void b_upClick();
    void b_downClick();
    void b_deleteClick();
    void b_clearClick();
    void b_saveClick();
    void b_loadClick();

    friend struct modal_call;
    void start(const plan_item_editor_request& request);
    std::vector<std::string> read() const;
    plan_item_fields fields() const;
    void show_fields(const plan_item_fields& f);
    std::optional<std::string> line_from_edits();
    void swap_with(int offset);

    QListWidget* lb_jhxm;
    QLineEdit* e_jhmm;
    QComboBox* combo_jhlx;
    QGroupBox* gb_zb;
    QLineEdit* e_zb_caption;
    QLineEdit* e_zb_code;
    QPushButton* b_sel;
};
