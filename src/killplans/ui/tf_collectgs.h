#pragma once
// The formula collector (f_collectgs, caption "已收集公式N条"): a list of formulas that the plan
// tabs' "收集当前公式" fill without waiting, edited here and kept as a formula-set text file.
#include <QDialog>
#include <string>

class QLineEdit;
class QListWidget;
class QPushButton;

class Tf_collectgs final : public QDialog {
    Q_OBJECT
public:
    explicit Tf_collectgs(QWidget* owner = nullptr);
    // Shows the window without waiting and adds the formula as its last item.
    void collect(const std::string& formula);
    int count() const;

private:
    void b_addClick();
    void b_modifyClick();
    void b_deleteClick();
    void b_clearClick();
    void b_saveClick();
    void b_loadClick();
    void update_caption();

    QListWidget* l_gs;
    QLineEdit* e_add;
};

Tf_collectgs* f_collectgs();
