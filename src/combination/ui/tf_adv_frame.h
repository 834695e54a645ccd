#pragma once
// The frame of the four advanced-condition builder dialogs: the page "高级条件设置" with the kind's
// value controls, the list of lines (ListBox1) and its buttons, the position label, the 容错 range,
// "高级" with "过滤助手", "保存"/"调出" of ".fsf" files, "确定" and "关闭". Each kind derives, adds its
// controls in the space the frame leaves and shows its model's state in show_controls().
//   if (auto built = Tf_adv_dwpp::run({.caption = row_text, .formula = formula})) keep(*built);
#include <functional>
#include <memory>

#include "combination/adv_builder.h"
#include "platform/errors_shown.h"
#include "platform/ui/named_widgets.h"
#include "shell/ui/shared_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;

class Tf_adv_frame : public shared_dialog {
    Q_OBJECT
public:
    void done(int result) override;

protected:
    Tf_adv_frame(std::unique_ptr<adv_builder> model, const char* object_name, QWidget* owner);

    adv_builder& builder() const { return *model_; }
    // Where the kind puts its value controls, left of the list, and their parent.
    QVBoxLayout* value_area() const { return value_area_; }
    QWidget* value_page() const { return TabSheet1; }
    // Redraws the kind's value controls from the model.
    virtual void show_controls() = 0;
    // After the dialog was filled for a showing (the kind may place the focus).
    virtual void shown() {}
    // Runs a step of the model and redraws everything; errors of files reach the user.
    template <class Step>
    void act(Step step);
    void refresh();

    // The 保留/滤除 pair of three kinds, under the caption given, writing into `retain`.
    QWidget* keep_choice(const char* caption, bool& retain);
    void show_keep_choice(bool retain);
    // "全选", "全清", "反选" (object names in that order), each a step through act(); the second form
    // ticks all, none or the others of one of the model's check lists.
    tick_buttons_row acting_tick_buttons(QWidget* parent, const std::array<const char*, 3>& names, tick_steps steps);
    tick_buttons_row acting_tick_buttons(QWidget* parent, const std::array<const char*, 3>& names, check_items& items);

private:
    friend struct modal_call;
    void start(const adv_condition& handed_in);
    adv_condition read() const { return result_; }

    void build_frame();
    void show_list();
    void show_range();
    static void step_range(QLineEdit* edit, int by);

    std::unique_ptr<adv_builder> model_;
    adv_condition result_;
    QVBoxLayout* value_area_;

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QListWidget* ListBox1;
    QPushButton* b_add;
    QPushButton* b_replace;
    QPushButton* b_delete;
    QPushButton* b_clear;
    QPushButton* b_advance;
    QMenu* pm1;
    QLabel* l_total;
    QCheckBox* cb_rc;
    QLineEdit* e_rc_from;
    QLineEdit* e_rc_to;
    QPushButton* b_save;
    QPushButton* b_load;
    QPushButton* b_ok;
    QPushButton* b_cancel;
    QRadioButton* rb_retain = nullptr;
    QRadioButton* rb_delete = nullptr;
};

template <class Step>
void Tf_adv_frame::act(Step step) {
    guarded(step);
    refresh();
}
