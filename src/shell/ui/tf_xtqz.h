#pragma once
// The indicator-value picker "取值": the caller lists the values, names the indicator and its
// formula, and reads back the ticked values and the tolerance box on OK.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "shell/ui/shared_dialog.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class Tf_xtqz final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_xtqz(QWidget* owner = nullptr);

    // The filter assistant "过滤助手" puts the formula's value of every draw into field 10 of the
    // working set, then this shows the analysis window modally with the caption and the value range
    // (its value_min and value_max). Connected by the analysis window once it exists.
    static std::function<void(const QString& caption, int32_t value_min, int32_t value_max)> show_filter_assistant;

    QListWidget* cb_xtqz;
    QLineEdit* e_zbmm;
    QCheckBox* cb_xtqz_rc;
    QPushButton* b_ok;
    QPushButton* b_cancel;
    QPushButton* b_all;
    QPushButton* b_allnot;
    QPushButton* b_reverse;
    QPushButton* b_glzs;
    QString value_formula;

    // Adds one value with its tick box (the caller clears the list first).
    void add_value(const QString& text);
    std::vector<int> ticked_rows() const;
    void set_all(bool ticked);
    void reverse();
    void b_glzsClick();

protected:
    void showEvent(QShowEvent* event) override;
};

Tf_xtqz* f_xtqz();
