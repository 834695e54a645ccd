#pragma once
// The lottery-type editor "彩种": a radio button per type slot, the chosen slot's name, counts and
// ranges, and "确定修改", which stores them and writes the type file. The window always closes
// with OK; the caller switches to the slot chosen then.
//   const auto r = Tf_cpstyle::run({cur_lottery_type});
#include <array>
#include <optional>

#include "store/lottery_types.h"
#include "shell/lottery_type_editor.h"
#include "shell/ui/shared_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Tf_cpstyle final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_cpstyle(QWidget* owner = nullptr);

    // Modal; the slot chosen when the window closed and whether "确定修改" saved.
    static std::optional<lottery_type_edit_result> run(const lottery_type_edit_request& request);

    // Closing by the window's close box or Esc is "确定" too.
    void reject() override { ok(); }

private:
    friend struct modal_call;
    void start(const lottery_type_edit_request& request);
    lottery_type_edit_result read() const { return model_.result(); }
    void show_slot();
    void read_texts();
    void cb_hasspecClick();
    void Button1Click();

    std::array<QRadioButton*, lottery_type_slots> rb{};
    QLineEdit* e_cpmm;
    QComboBox* combo_zhgs;
    QComboBox* combo_fhgs;
    QComboBox* combo_zh_from;
    QComboBox* combo_zh_to;
    QComboBox* combo_spec_from;
    QComboBox* combo_spec_to;
    QComboBox* combo_ltorsz;
    QCheckBox* cb_hasspec;
    QPushButton* Button1;
    QPushButton* b_ok;
    lottery_type_editor_model model_;
};

Tf_cpstyle* f_cpstyle();
