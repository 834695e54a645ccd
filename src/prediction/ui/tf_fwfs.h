#pragma once
// The dialog "分位不定位复式条件" (f_fwfs): the three groups of a split as edits, 保留 or 滤除, and
// 容错; the prediction page fills the groups and turns the answer into a single condition.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;

class Tf_fwfs final : public QDialog {
    Q_OBJECT
public:
    explicit Tf_fwfs(QWidget* owner = nullptr);

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QRadioButton* rb_retain;
    QRadioButton* rb_delete;
    QCheckBox* cb_rc;
};
