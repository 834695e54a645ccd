/*
 * Two chart tabs that plug into series_chart_tab by overriding build_formula(). In each, params()
 * returns the current choice by value as a plain struct, so its users need no widgets. ts_extend2
 * also takes over fill_chart() and can be given a random engine.
 */
#pragma once
// The tabs "扩展系列一" (ts_extend) and "扩展系列二" (ts_extend2): a series kind with its
// parameters, turned into one formula and charted over the working draws.
#include <map>
#include <random>

#include "trend/extension_series.h"
#include "trend/ui/series_chart_tab.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

class ts_extend final : public series_chart_tab {
    Q_OBJECT
public:
    explicit ts_extend(QWidget* parent = nullptr);
    std::string build_formula() const override;
    extend_params params() const;

private:
    QSpinBox* number(const char* name, int value, int minimum);
    QComboBox* style_combo(const char* name);
    std::map<extend_kind, QRadioButton*> radios_;
    // The mapped type is the common base QWidget, so a spin box or combo box has to be cast back
    // before its value can be read.
    std::map<std::string, QWidget*> edits_;
};

class ts_extend2 final : public series_chart_tab {
    Q_OBJECT
public:
    explicit ts_extend2(QWidget* parent = nullptr, std::mt19937* random = nullptr);
    std::string build_formula() const override;
    extend2_params params() const;
    void fill_chart() override;

private:
    // What the controls do, connected to them when the window is built.
    void e_hmzhClick();
    void e_hmzh2Click();
    void b_zbfq_chooseClick();
    void combo_zbfq_styleChange();
    void b_zbfq_randClick();
    void e_zbfq_fqClick();

    void apply_enabling();
    void set_partition(const std::string& text);
    std::map<extend2_kind, QRadioButton*> radios_;
    std::map<extend2_kind, std::vector<QWidget*>> controls_;
    QComboBox* cb_c_twyc_3;
    QComboBox* cb_c_twyc_1;
    QSpinBox* cb_c_twyc_2;
    QComboBox* combo_selffq;
    QSpinBox* cb_selffq_from;
    QSpinBox* cb_selffq_to;
    QComboBox* combo_hmzh;
    QLineEdit* e_hmzh;
    QCheckBox* cb_hmzh_onlyone;
    QComboBox* combo_hmzh2;
    QLineEdit* e_hmzh2;
    QLineEdit* e_zbfq_zb;
    QPushButton* b_zbfq_choose;
    QComboBox* combo_zbfq_style;
    QComboBox* combo_zbfq_fqgs;
    QPushButton* b_zbfq_rand;
    QLineEdit* e_zbfq_fq;
    std::mt19937 own_random_;
    // A raw pointer, so an engine handed to the constructor is not owned and has to outlive its
    // use here. own_random_ is declared first and is therefore already constructed when this is
    // set.
    std::mt19937* random_;
};
