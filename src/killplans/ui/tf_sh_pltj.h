#pragma once
// "多方案频率统计" (f_sh_pltj): over several plans of the 自定义杀 tab, how many plans kill each value
// of the custom-kill range on the last draws, with " X " before the class of the value that came.
#include <QDialog>
#include <cstdint>
#include <optional>

#include "killplans/multi_plan_statistics.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class Tf_tdsh;

class Tf_sh_pltj final : public QDialog {
    Q_OBJECT
public:
    explicit Tf_sh_pltj(Tf_tdsh& page, QWidget* parent = nullptr);
    // Set by the opener from the custom-kill range and plan combo.
    int32_t value_from = 0;
    int32_t value_to = 0;
    int32_t plan_index = 0;

private:
    // "开始统计": every parameter and the value range are checked before a plan is evaluated; a bad
    // one shows its message and leaves the memo as it was.
    void b_starttjClick();
    // "历史错误次数": the same count, then the series of how many plans killed the value that came on
    // each draw goes to the analysis window, over work_set lent for the draws' rows.
    void b_hitoryClick();
    // "保存结果": the memo into a text file the user names.
    void b_saveClick();

    // Evaluates the chosen plans on the 自定义杀 tab and counts them; a bad parameter, range or cell
    // shows its message and gives nothing.
    std::optional<multi_plan_counter> counted_plans();

    Tf_tdsh& page_;
    QComboBox* combo_fa_from;
    QComboBox* combo_fa_to;
    QComboBox* cb_gsgs;
    QLineEdit* e_tjq;
    QRadioButton* rb_tjcs;
    QRadioButton* rb_onlyhighest;
    QLineEdit* e_tjcs_from;
    QLineEdit* e_tjcs_to;
    QPlainTextEdit* m_tj;
    QPushButton* b_save;
    QPushButton* b_hitory;
    // Hidden, as is its "选择指标" button.
    QLineEdit* cb_gszb;
    QPushButton* b_gszb_select;
};

// "多方案统计" of the 自定义杀 tab (b_selfsh_pltj) sets the three fields and opens the dialog modally;
// the dialog is made once and keeps its fields between showings.
void register_multi_plan_statistics();
