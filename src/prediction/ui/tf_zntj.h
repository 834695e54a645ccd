#pragma once
// The recommendation window "智能推荐": single tickets (单注推荐) and one compound (复式推荐) from
// the plans of the current lottery type, plan tuning (优化, 幸运数字, 幸运敲敲敲), the plan files and
// the hand-over to the combination window. It never touches the combination window's bet list:
// the plans number the combinations themselves (recommendation_rules.h).
//   const std::optional<recommendation_result> r = Tf_zntj::run({});
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "prediction/recommendation_plans.h"
#include "prediction/recommendation_rules.h"
#include "shell/dialog_requests.h"
#include "shell/ui/shared_dialog.h"

class QComboBox;
class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;
struct compound_history_row;
template <class Row>
class value_table_model;
class QWidget;

class Tf_zntj final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_zntj(QWidget* owner = nullptr);
    static std::optional<recommendation_result> run(const recommendation_request& request);

    // The plans of the type shown last, written back after every close (recommendation_taken).
    void save_plans() const;

    recommendation_plan_set plans;
    std::vector<std::array<uint8_t, 9>> tickets;
    std::array<uint8_t, 50> compound_numbers{};
    bool to_combination = false;
    std::mt19937_64 random{std::random_device{}()};

private:
    // What the controls do, connected to them when the window is built.
    void b_jsClick();
    void b_rewardClick();
    void b_historyClick();
    void b_yhClick();
    void b_luckyparamClick();
    void b_qqqClick();
    void b_dzzhClick();
    void Button1Click();  // 保存结果
    void b_saveClick();
    void b_loadClick();
    void e_tjzsChange();
    void b_fstj_jsClick();
    void b_fstj_yhClick();
    void b_fstj_luckyClick();
    void b_fstj_qqqClick();
    void b_fstj_dzzhClick();
    void b_fstj_savefaClick();
    void cb_fstj_loadfaClick();

    friend struct modal_call;
    // The two tabs, each built with its controls and their layout.
    QWidget* make_single_page();
    QWidget* make_compound_page();
    void connect_controls();
    void start(const recommendation_request& request);
    recommendation_result read() const;

    tzntj_plan& single_plan();
    tzntj_plan& compound_plan();
    // The target row of 预测期: the row of the chosen issue, or the row after the newest.
    int32_t prediction_row() const;
    void close_with(bool transfer);

    recommendation_context ctx_;

    QTabWidget* pc;
    QWidget* ts_dztj;
    QWidget* ts_fstj;
    QListView* m_dztj;
    value_table_model<QString>* ticket_lines;
    QSpinBox* e_tjzs;
    QComboBox* cb_fa;
    QComboBox* cb_ycqh;
    QPushButton* b_js;
    QPushButton* b_reward;
    QPushButton* b_history;
    QPushButton* b_yh;
    QPushButton* b_luckyparam;
    QPushButton* b_qqq;
    QPushButton* b_dzzh;
    QPushButton* Button1;
    QPushButton* b_save;
    QPushButton* b_load;
    QPushButton* b_cancel;
    QTableView* sg_fstj;
    value_table_model<compound_history_row>* compound_lines;
    QProgressBar* pb_fstj;
    QComboBox* cb_fstj_fa;
    QComboBox* cb_fstj_qsq;
    QSpinBox* e_fstj_zh;
    QSpinBox* e_fstj_fh;
    QPushButton* b_fstj_js;
    QPushButton* b_fstj_yh;
    QPushButton* b_fstj_lucky;
    QPushButton* b_fstj_qqq;
    QPushButton* b_fstj_dzzh;
    QPushButton* b_fstj_savefa;
    QPushButton* cb_fstj_loadfa;
    QPushButton* b_fstj_cancel;
};
