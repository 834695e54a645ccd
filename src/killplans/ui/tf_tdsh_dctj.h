#pragma once
// "随机统计演绎" (f_tdsh_dctj): fills the chosen plans of 不定位杀号 with random formulas pass after
// pass, evaluates each pass and condenses the kills in three passes. Closing it writes the plans.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Tf_tdsh;

class Tf_tdsh_dctj final : public QDialog {
    Q_OBJECT
public:
    explicit Tf_tdsh_dctj(Tf_tdsh& page, QWidget* parent = nullptr);

protected:
    // The randomised plans of 不定位杀号 are written to the plan file.
    void done(int result) override;

private:
    // "开始统计": parameters checked first (a message, nothing run); then a job per pass.
    void b_starttjClick();
    // "停止统计": the run ends before the next plan or pass.
    void b_stopClick() { stop_requested_ = true; }
    // "保存结果": the memo into a text file the user names.
    void b_saveClick();

    Tf_tdsh& page_;
    QComboBox* combo_fa_from;
    QComboBox* combo_fa_to;
    QComboBox* cb_gsgs;
    QLineEdit* e_cs;
    QLineEdit* e_tjqs;
    QLineEdit* e_1_csfrom;
    QLineEdit* e_1_csto;
    QLineEdit* e_2_csfrom;
    QLineEdit* e_2_csto;
    QLineEdit* e_3_csfrom;
    QLineEdit* e_3_csto;
    QPushButton* b_starttj;
    QPushButton* b_stop;
    QPushButton* b_save;
    // Hidden, as is "选择指标" beside it: the header names the code before the box's first blank.
    QLineEdit* cb_gszb;
    QPushButton* b_gszb_select;
    QPlainTextEdit* m_tj;

    bool stop_requested_ = false;
    bool randomised_ = false;
};

// "随机统计演绎" of the 不定位杀号 tab (b_hmsh_dctj) opens the dialog modally;
// the dialog is made once and keeps its fields between showings.
void register_random_pass_statistics();
