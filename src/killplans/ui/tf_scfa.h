#pragma once
// "优化方案" (f_scfa): generates plan formulas over one indicator, either a whole plan ("优化方案")
// or one formula ("单个公式搜索"). The generation runs as a job on a thread of its own, the
// progress bar follows it and "停止生成" cancels it; "应用" hands the formulas over.
//   if (auto r = Tf_scfa::run(request)) copy(r->formulas, r->formula_count);
#include <QElapsedTimer>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "killplans/plan_optimise.h"
#include "shell/ui/shared_dialog.h"
#include "store/evaluation_job.h"
#include "store/evaluation_state.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
class QVBoxLayout;

class Tf_scfa final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_scfa(QWidget* owner = nullptr);
    ~Tf_scfa() override;
    static std::optional<plan_optimise_result> run(const plan_optimise_request& request);

    void reject() override;
    bool generating() const { return worker_.joinable(); }

private:
    friend struct modal_call;
    void start(const plan_optimise_request& request);
    plan_optimise_result read() const;
    void b_beginscClick();
    void b_gszb_selectClick();
    void b_applyClick();
    void begin_generation();
    void follow_generation();
    void stop_generation();
    void enable_parameters(bool on);
    void check_rows();
    plan_optimise_texts texts() const;
    // The builders of the constructor, top to bottom; each grid builder moves `row` past its rows.
    void make_indicator_rows(QGridLayout* grid, int& row);
    void make_range_rows(QGridLayout* grid, int& row);
    void make_limit_rows(QGridLayout* grid, int& row);
    void make_progress_and_buttons(QVBoxLayout* layout);
    void connect_controls();

    QRadioButton* rb_randsc;
    QRadioButton* rb_sssc;
    QLineEdit* cb_gszb;
    QPushButton* b_gszb_select;
    QCheckBox* cb_quick;
    QLineEdit* e_hsqs;
    QLineEdit* e_qzfrom;
    QLineEdit* e_qzto;
    QComboBox* cb_ssfw_from;
    QComboBox* cb_ssfw_to;
    QCheckBox* cb_fags_lastlc;
    QComboBox* combo_fags_lastlc;
    QComboBox* combo_fags_lastlc_gsgs;
    QCheckBox* cb_contwrong;
    QComboBox* combo_contwrong;
    QCheckBox* cb_fa_contwrong;
    QComboBox* combo_fa_contwrong;
    QComboBox* cb_gsgs;
    QCheckBox* cb_wronggs_per_qs;
    QComboBox* combo_wronggs_per_qs;
    QComboBox* combo_wronggs_gsgs;
    QLineEdit* e_mbzqlfrom;
    QLineEdit* e_mbzqlto;
    QComboBox* combo_yhcount;
    QPushButton* b_beginsc;
    QPushButton* b_apply;
    QPushButton* b_cancel;
    QProgressBar* pb1;
    QLineEdit* e_contwrong;
    std::vector<QWidget*> count_rows_;  // shown only in "优化方案" mode
    std::vector<QWidget*> parameters_;  // disabled while a generation runs

    plan_optimise_request request_;
    std::vector<std::string> formulas_;
    int32_t formula_count_ = 1;
    // The running generation. It stays beside the dialog (with "停止生成" there) rather than in the
    // shared runner, so it holds the freeze of the type-level state itself, as the runner's jobs do:
    // the draw poll holds off until it has ended.
    std::optional<type_state_freeze> freeze_;
    std::thread worker_;
    std::unique_ptr<job_control> control_;
    std::atomic<bool> finished_{false};
    std::atomic<int32_t> produced_{0};
    plan_generation_result generated_;
    std::exception_ptr error_;
    QTimer* follow_;
    QElapsedTimer clock_;
};

Tf_scfa* f_scfa();
