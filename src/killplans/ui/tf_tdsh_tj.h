#pragma once
// "统计" (f_tdsh_tj): on the last draws of the 不定位杀号 grid, the numbers that a chosen number of
// the formulas give, and the second count over them. Showing it starts the count.
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class Tf_tdsh;

class Tf_tdsh_tj final : public QDialog {
    Q_OBJECT
public:
    explicit Tf_tdsh_tj(Tf_tdsh& page, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // "开始统计": a parameter that is no whole number or too many rows show a message, no text.
    void b_starttjClick();

    Tf_tdsh& page_;
    QLineEdit* e_tjqs;
    QLineEdit* e_tjcs_from;
    QLineEdit* e_tjcs_to;
    QPlainTextEdit* m_tj;
};

// "多期统计" of the 不定位杀号 tab (b_hmsh_tj) opens the dialog modally;
// the dialog is made once and keeps its fields between showings.
void register_period_statistics();
