#pragma once
// The dialog "分位不定位复式条件" (f_fwfs): the three groups of a split as edits, 保留 or 滤除, and
// 容错; the prediction page fills the groups and turns the answer into a single condition.
#include <QDialog>
#include <array>
#include <string>

class QCheckBox;
class QLineEdit;
class QRadioButton;

// What the dialog was left holding: the groups as edited, and how the condition treats them.
struct split_condition_answer {
    std::array<std::string, 3> groups;
    bool filter_out = true;  // 滤除; 保留 otherwise
    bool tolerance = false;  // 容错
};

class Tf_fwfs final : public QDialog {
    Q_OBJECT
public:
    explicit Tf_fwfs(QWidget* owner = nullptr);

    void set_groups(const std::array<std::string, 3>& groups);
    split_condition_answer answer() const;

private:
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QRadioButton* rb_retain;
    QRadioButton* rb_delete;
    QCheckBox* cb_rc;
};
