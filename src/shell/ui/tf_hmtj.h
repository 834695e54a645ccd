#pragma once
// The frequency counter "频率统计器": a window of its own on the desktop (its own task-bar entry,
// it may stand behind the main window) that counts the numbers of pasted groups. A dialog without
// a parent, not modal: Esc closes it like the program's other windows, and it wears the skin
// that dialogs wear.
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class Tf_hmtj final : public QDialog {
    Q_OBJECT
public:
    Tf_hmtj();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Button1Click();  // "开始统计"

    QLineEdit* e_qzfrom;
    QLineEdit* e_qzto;
    QPlainTextEdit* memo1;
    QPlainTextEdit* Memo2;
    QPushButton* Button1;
    QPushButton* Button2;
};

// The one frequency counter, created on first use (parentless) and kept until the program ends.
Tf_hmtj* f_hmtj();
// The menu command: shows it without making it modal.
void show_frequency_counter();
// Registers that command for the entry "频率统计器" (n_pltjq).
void register_frequency_counter();
