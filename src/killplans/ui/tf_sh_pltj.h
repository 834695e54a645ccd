#pragma once
// "多方案频率统计" (f_sh_pltj): over several plans of the 自定义杀 tab, how many plans kill each value
// of the custom-kill range on the last draws, with " X " before the class of the value that came.
#include <QDialog>
#include <cstdint>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class Tf_tdsh;

class Tf_sh_pltj final : public QDialog {
    Q_OBJECT
public:
    explicit Tf_sh_pltj(Tf_tdsh& page, QWidget* parent = nullptr);
    // "开始统计": every parameter and the value range are checked before a plan is evaluated; a bad
    // one shows its message and leaves the memo as it was.
    void b_starttjClick();

    QComboBox* combo_fa_from;
    QComboBox* combo_fa_to;
    QComboBox* cb_gsgs;
    QLineEdit* e_tjq;
    QRadioButton* rb_tjcs;
    QRadioButton* rb_onlyhighest;
    QLineEdit* e_tjcs_from;
    QLineEdit* e_tjcs_to;
    QPlainTextEdit* m_tj;
    // Set by the opener from the custom-kill range and plan combo.
    int32_t value_from = 0;
    int32_t value_to = 0;
    int32_t plan_index = 0;

private:
    Tf_tdsh& page_;
};

// "多方案统计" of the 自定义杀 tab (b_selfsh_pltj) sets the three fields and opens the dialog modally.
void register_multi_plan_statistics();
