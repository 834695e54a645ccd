/*
 * Runs a search for better plans over a chosen span of draws and keeps the result in the window
 * until the caller takes it. Opening it stores the request and refills the draw boxes; pressing
 * start turns the controls into a search request, runs it as a long job on a snapshot of the
 * history, and puts the outcome into a copy of the requested scheme. Which plans take part depends
 * on the request's mode: 0 stands for the magic algorithm, other values for the formula method.
 */
#include "prediction/ui/tf_predict_scfa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <chrono>

#include "combination/zh_bet_commands.h"
#include "platform/messages.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "shell/desktop.h"
#include "store/draw_tables.h"

namespace {

// An unticked box gives no value, which leaves that target unset in the search, as opposed to a
// limit of 0.
std::optional<int32_t> scfa_ticked(const QCheckBox* box, const QComboBox* combo) {
    if (!box->isChecked()) return std::nullopt;
    return combo->currentText().toInt();
}

}  // namespace

// The formula pool is fetched once, when the window is built, and each search request is given it.
Tf_predict_scfa::Tf_predict_scfa(QWidget* owner) : shared_dialog(owner), pool_(magic_formula_pool()) {
    setObjectName("f_predict_scfa");
    setWindowTitle(QStringLiteral("优化"));
    rb_randsc = new QRadioButton(QStringLiteral("随机生成"), this);
    rb_randsc->setObjectName("rb_randsc");
    rb_sssc = new QRadioButton(QStringLiteral("搜索生成"), this);
    rb_sssc->setObjectName("rb_sssc");
    rb_sssc->setChecked(true);
    e_mbzqlfrom = new QLineEdit(QStringLiteral("75"), this);
    e_mbzqlfrom->setObjectName("e_mbzqlfrom");
    e_mbzqlto = new QLineEdit(QStringLiteral("100"), this);
    e_mbzqlto->setObjectName("e_mbzqlto");
    for (QLineEdit* e : {e_mbzqlfrom, e_mbzqlto}) e->setMaximumWidth(60);
    cb_ssfw_from = new QComboBox(this);
    cb_ssfw_from->setObjectName("cb_ssfw_from");
    cb_ssfw_to = new QComboBox(this);
    cb_ssfw_to->setObjectName("cb_ssfw_to");
    cb_fags_lastlc = check_box("方案中公式最后连错的期数>=", "cb_fags_lastlc", this);
    combo_fags_lastlc = number_range_combo(this, "combo_fags_lastlc", 1, 20, 1);
    cb_fa_contwrong = check_box("方案允许最大连错<=", "cb_fa_contwrong", this);
    combo_fa_contwrong = number_range_combo(this, "combo_fa_contwrong", 1, 20, 3);
    cb_wronggs_per_qs = check_box("每一期同时发生错误的公式数<=", "cb_wronggs_per_qs", this);
    combo_wronggs_per_qs = number_range_combo(this, "combo_wronggs_per_qs", 1, 20, 1);
    cb_contwrong = check_box("方案中公式允许最大连错<=", "cb_contwrong", this);
    combo_contwrong = number_range_combo(this, "combo_contwrong", 1, 20, 3);
    cb_simple = check_box("精简算法", "cb_simple", this);
    cb_simple->setChecked(true);
    b_yh = new QPushButton(QStringLiteral("开始优化"), this);
    b_yh->setObjectName("b_yh");
    b_stopyh = new QPushButton(QStringLiteral("停止优化"), this);
    b_stopyh->setObjectName("b_stopyh");
    b_ok = new QPushButton(QStringLiteral("确定"), this);
    b_ok->setObjectName("b_ok");
    b_cancel = new QPushButton(QStringLiteral("取消"), this);
    b_cancel->setObjectName("b_cancel");

    auto* kind = new QHBoxLayout;
    kind->addWidget(rb_randsc);
    kind->addWidget(rb_sssc);
    kind->addWidget(cb_simple);
    kind->addStretch();
    auto* accuracy = new QHBoxLayout;
    accuracy->addWidget(e_mbzqlfrom);
    accuracy->addWidget(new QLabel(QStringLiteral("<=方案中公式的目标准确率<="), this));
    accuracy->addWidget(e_mbzqlto);
    accuracy->addWidget(new QLabel(QStringLiteral("%"), this));
    accuracy->addStretch();
    auto* range = new QHBoxLayout;
    range->addWidget(cb_ssfw_from);
    range->addWidget(new QLabel(QStringLiteral("=<搜索范围<="), this));
    range->addWidget(cb_ssfw_to);
    range->addWidget(new QLabel(QStringLiteral("期"), this));
    range->addStretch();
    auto* limits = new QGridLayout;
    // The order of the pairs is the order of the rows in the grid, and the loop below counts
    // exactly these four.
    const std::pair<QCheckBox*, QComboBox*> rows[] = {{cb_fags_lastlc, combo_fags_lastlc},
                                                      {cb_fa_contwrong, combo_fa_contwrong},
                                                      {cb_wronggs_per_qs, combo_wronggs_per_qs},
                                                      {cb_contwrong, combo_contwrong}};
    for (int i = 0; i < 4; ++i) {
        limits->addWidget(rows[i].first, i, 0);
        limits->addWidget(rows[i].second, i, 1);
    }
    limits->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {b_yh, b_stopyh, b_ok, b_cancel}) buttons->addWidget(b);
    auto* all = new QVBoxLayout(this);
    all->addLayout(kind);
    all->addLayout(accuracy);
    all->addLayout(range);
    all->addLayout(limits);
    all->addLayout(buttons);

    connect(b_yh, &QPushButton::clicked, this, &Tf_predict_scfa::b_yhClick);
    connect(b_stopyh, &QPushButton::clicked, this, [this] {
        // running_ is set only while a job runs, so pressing 停止优化 at another time does nothing.
        // cancel only asks the job to end; b_yhClick carries on once the job has returned.
        if (running_) running_->cancel();
    });
    connect(b_ok, &QPushButton::clicked, this, &Tf_predict_scfa::ok);
    connect(b_cancel, &QPushButton::clicked, this, &Tf_predict_scfa::reject);
}

// The window is shared, so start has to come before exec to drop the last request and its result.
std::optional<magic_optimiser_result> Tf_predict_scfa::run(const magic_optimiser_request& request) {
    Tf_predict_scfa* d = shared_instance<Tf_predict_scfa>();
    d->start(request);
    if (d->exec() != modal_result_ok) return std::nullopt;
    return d->read();
}

void Tf_predict_scfa::start(const magic_optimiser_request& request) {
    request_ = request;
    // Without this a result found for an earlier scheme would still be in the window when this
    // request is confirmed.
    found_.reset();
    setWindowTitle(QStringLiteral("优化"));
    cb_ssfw_from->clear();
    cb_ssfw_to->clear();
    // Rows of work_set count from 1 and combo items from 0, so item i stands for row i + 1. Both
    // boxes get one item for each row, and search_request relies on that.
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        const QString issue = QString::number(work_set.row(r).fields[0]);
        cb_ssfw_from->addItem(issue);
        cb_ssfw_to->addItem(issue);
    }
    // Starts with the last 100 draws: of 250 items, index 150 is chosen, which is row 151, up to
    // row 250. With 40 items the start is index 0. With no draws both boxes stay at -1, and
    // search_request gets row 0 from them.
    cb_ssfw_from->setCurrentIndex(std::max(0, cb_ssfw_from->count() - 100));
    cb_ssfw_to->setCurrentIndex(cb_ssfw_to->count() - 1);
}

// Gives the indexes of the ticked plans whose method fits the mode, in ascending order. It reads
// only request_, which a search does not change, so b_yhClick gets the same list before and after
// the job.
std::vector<int32_t> Tf_predict_scfa::working_plans() const {
    std::vector<int32_t> out;
    for (int32_t j = 0; j < request_.scheme.i_count && j < mlszh_max_plans; ++j) {
        const tmlszh_fa_data& p = request_.scheme.data[static_cast<std::size_t>(j)];
        if (p.bln_check && p.b_method == (request_.mode == 0 ? 0 : 1)) out.push_back(j);
    }
    return out;
}

// Collects the controls into one value, so the job does not have to read any widget. The plans are
// copied in the order of working_plans, which b_yhClick needs to put the results back.
magic_optimise_request Tf_predict_scfa::search_request() const {
    magic_optimise_request r;
    for (int32_t j : working_plans()) r.plans.push_back(request_.scheme.data[static_cast<std::size_t>(j)]);
    r.mode = request_.mode;
    r.simple = cb_simple->isChecked();
    r.search = rb_sssc->isChecked();
    // Turns the item index into the row number, for example item 150 into row 151.
    r.first_row = cb_ssfw_from->currentIndex() + 1;
    r.last_row = cb_ssfw_to->currentIndex() + 1;
    // toInt gives 0 for an empty or non-numeric field, so such text counts as a target of 0
    // percent.
    r.targets.accuracy_from = e_mbzqlfrom->text().trimmed().toInt();
    r.targets.accuracy_to = e_mbzqlto->text().trimmed().toInt();
    r.targets.last_all_wrong_at_least = scfa_ticked(cb_fags_lastlc, combo_fags_lastlc);
    r.targets.scheme_wrong_run_at_most = scfa_ticked(cb_fa_contwrong, combo_fa_contwrong);
    r.targets.wrong_per_draw_at_most = scfa_ticked(cb_wronggs_per_qs, combo_wronggs_per_qs);
    r.targets.plan_wrong_run_at_most = scfa_ticked(cb_contwrong, combo_contwrong);
    r.pool = pool_;
    // A fresh seed for each press, so repeating a search with the same settings can try other
    // candidates.
    r.seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return r;
}

// Each press starts from the scheme in request_, not from the result of the previous press. found_
// is replaced only at the very end, so a search that returns early leaves an earlier result in
// place.
void Tf_predict_scfa::b_yhClick() {
    const magic_optimise_request r = search_request();
    if (r.plans.empty()) {
        show_message(request_.mode == 0 ? "当前方案中没有可优化的魔力算法项目！"
                                        : "当前方案中没有可优化的公式算法项目！");
        return;
    }
    setWindowTitle(QStringLiteral("正在优化中，请稍候..."));
    // 停止优化 stays enabled, as it is the way to end the job early; the other three wait until the
    // job is over.
    for (QPushButton* b : {b_ok, b_cancel, b_yh}) b->setEnabled(false);
    magic_optimise_outcome outcome;
    // The job reads this snapshot, taken here on the thread that owns work_set.
    const history_snapshot history = history_for_plan_job();
    // The job works with references to r, history and outcome, which are locals of this method, so
    // run_long_job must not return before the job has ended.
    run_long_job("正在优化中，请稍候...", [&](job_control& control) {
        running_ = &control;
        outcome = run_magic_optimise(history, r, &control);
    });
    // The control belongs to the finished job, so the pointer is dropped before the stop button
    // could use it again.
    running_ = nullptr;
    for (QPushButton* b : {b_ok, b_cancel, b_yh}) b->setEnabled(true);
    // A message means the search gave no usable outcome: it is shown and nothing is stored.
    if (outcome.message) {
        setWindowTitle(QStringLiteral("停止优化"));
        show_message(*outcome.message);
        return;
    }
    setWindowTitle(outcome.met ? QStringLiteral("优化完毕!") : QStringLiteral("停止优化"));
    // Begins with an unchanged copy of the scheme, so plans that took no part keep their values.
    // For mode 0 the outcome is carried by the method formulas and the plans stay as they are.
    magic_optimiser_result result{request_.scheme, outcome.method_formulas};
    if (request_.mode == 1) {
        if (!outcome.met) return;  // a stopped formula search leaves the plans as they were
        const std::vector<int32_t> plans = working_plans();
        // Result i belongs to the i-th working plan, not to plan i: with working plans 0, 2 and 5,
        // outcome.plans[1] goes to data[2]. The second bound covers an outcome with fewer plans
        // than were sent.
        for (std::size_t i = 0; i < plans.size() && i < outcome.plans.size(); ++i)
            result.scheme.data[static_cast<std::size_t>(plans[i])] = outcome.plans[i];
    }
    // Unlike a formula search, a magic algorithm search that was stopped still counts once at
    // least one try was made. With no try there is nothing to keep.
    if (request_.mode == 0 && outcome.tries == 0) return;
    found_ = result;
}
