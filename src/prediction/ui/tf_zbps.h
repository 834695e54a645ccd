#pragma once
// "指标派生" (f_zbps): new indicators from source indicators by one of three methods on its tabs;
// "确定追加" hands the result lines to the caller. Created once and reused: both lists and every
// setting keep their state between shows. The logic: prediction/indicator_derivation.h.
#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "prediction/indicator_derivation.h"
#include "shell/ui/shared_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;

class Tf_zbps final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_zbps(QWidget* owner = nullptr);
    // Modal; every line of the result list on "确定追加".
    static std::optional<std::vector<std::string>> run();

    // The engine of the random methods; tests seed it.
    std::mt19937_64& random() { return random_; }

private:
    // What the controls do, connected to them when the window is built.
    void Button1Click();  // 追加系统指标
    void Button2Click();  // 追加载入
    void Button4Click();  // 保存 (the result list)
    void b_scClick();     // 开始生成

    friend struct modal_call;
    // The three method tabs, each with its settings.
    QWidget* make_regular_page();
    QWidget* make_combination_page();
    QWidget* make_number_group_page();
    // The source and result lists with their buttons above the tabs, 开始生成 and the OK row below.
    void lay_out_lists_and_buttons();
    void start(int) {}
    std::vector<std::string> read() const;
    void show_results(const std::vector<std::string>& lines);
    void update_hints();

    std::mt19937_64 random_{std::random_device{}()};

    QPlainTextEdit* m_searchcond;
    QListWidget* m_fitcond;
    QTabWidget* PageControl1;
    std::array<QCheckBox*, derivation_wrapper_count> cb_wrappers{};
    QLineEdit* e_codefront;
    QLineEdit* e_codeafter;
    QSpinBox* e_yllimitqs;
    QSpinBox* e_zhf_zbcount;
    QCheckBox* cb_zhf_ws;
    QRadioButton* rb_zhf_zdtz;
    QRadioButton* rb_zhf_randtz;
    QComboBox* combo_zhf_zdtz;
    QSpinBox* e_zhf_sczs;
    QSpinBox* e_zs;
    QSpinBox* e_hm_from;
    QSpinBox* e_hm_to;
};
