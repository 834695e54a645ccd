#pragma once
// The plan optimiser "单注推荐方案优化" / "复式推荐方案优化" and its condition dialog "条件设置".
// The conditions stay in the dialog from one use to the next and are shared by both modes.
//   const auto p = Tf_dztj_yh::run({.lucky_number = 8, .tickets_per_draw = 100, ...});
// gives the found parameter on 确定 after a successful search, nothing otherwise (the plan keeps
// its parameter).
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "prediction/optimiser_conditions.h"
#include "shell/ui/shared_dialog.h"

class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class job_control;

struct plan_optimiser_request {
    std::string caption = "单注推荐方案优化";
    std::string info;  // l_info
    int32_t lucky_number = 8;
    int32_t tickets_per_draw = 100;
    int32_t compound_main_count = 0;
    int32_t compound_extra_count = 0;
    bool compound_mode = false;
};

class Tf_dztj_set final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_dztj_set(QWidget* owner = nullptr);
    static std::optional<tdztj_cond> run();

    int32_t last_from = -1;
    int32_t last_to = -1;

private:
    // What the controls do, connected to them when the window is built.
    void count_change();
    void b_addClick();

    friend struct modal_call;
    void start(int);
    tdztj_cond read() const;

    QComboBox* cb_from;
    QComboBox* cb_to;
    QLabel* l_qs;
    QLabel* l_hmzc;
    QComboBox* cb_hmzc;
    QLabel* l_lmzc;
    QComboBox* cb_lmzc;
    QLabel* l_lmzc_g;
    QComboBox* cb_tj_sign;
    QSpinBox* e_tj_zs;
    QPushButton* b_add;
    QPushButton* b_delete;
};

class Tf_dztj_yh final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_dztj_yh(QWidget* owner = nullptr);
    static std::optional<int32_t> run(const plan_optimiser_request& request);

    void refresh_cond_list();

    std::vector<tdztj_cond> conds;
    int32_t result_param = -1;
    plan_optimiser_request request;
    std::mt19937_64 random{std::random_device{}()};
    int threads = 0;  // 0: every hardware thread

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    // What the controls do, connected to them when the window is built.
    void b_addClick();
    void b_deleteClick();
    void b_clearClick();
    void b_stopyhClick();
    void b_yhClick();
    void Button1Click();  // 保存条件
    void Button2Click();  // 载入条件

    friend struct modal_call;
    void start(const plan_optimiser_request& r);
    void set_running(bool running);

    job_control* running_ = nullptr;

    QLabel* l_info;
    QPushButton* b_add;
    QPushButton* b_delete;
    QPushButton* b_clear;
    QPushButton* Button1;
    QPushButton* Button2;
    QListWidget* l_tjcs;
    QProgressBar* pb_yh;
    QPushButton* b_yh;
    QPushButton* b_stopyh;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};
