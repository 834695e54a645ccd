/*
 * Collects the limits for generating plan formulas, runs the generation on a worker thread and
 * keeps the result until it is applied. start() loads a request into the controls,
 * begin_generation() turns their texts into parameters and launches the thread, and a timer on the
 * GUI thread polls two atomics until follow_generation() sees the end and calls stop_generation().
 * The thread is joined there before its result is read, so generated_ and error_ need no lock. A
 * joinable worker_ is what counts as generating: it locks the controls and blocks closing.
 * b_applyClick() finishes the formulas that read() then returns.
 */
#include "killplans/ui/tf_scfa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "combination/zh_bet_commands.h"
#include "killplans/plan_value_job.h"
#include "killplans/random_plan_formula.h"
#include "killplans/ui/plan_indicator_picker.h"
#include "killplans/ui/search_range_combos.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/fixed_width_edit.h"
#include "platform/ui/named_widgets.h"
#include "shell/text_numbers.h"
#include "store/tdm_record.h"

namespace {

QComboBox* scfa_combo(QWidget* parent, const char* name, int n, int chosen) {
    QComboBox* c = number_range_combo(parent, name, 1, n, chosen);
    c->setMinimumContentsLength(4);
    // The width comes from the minimum length, not from the items, so refilling a combo with
    // another range leaves the layout alone.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

void scfa_refill_counts(QComboBox* c, int32_t n, int32_t chosen) {
    // Without the clear, the numbers of the new range would be appended to those of the old one.
    c->clear();
    add_numbers(c, 1, n);
    c->setCurrentText(QString::number(chosen));
}

// A limit of the generation in a row of the grid: the box over two columns, its limit, then
// "适用前" formulas "个公式"; the two labels, for count_rows_.
std::array<QLabel*, 2> add_limit_row(QWidget* dialog, QGridLayout* grid, int row, QCheckBox* box, QComboBox* limit,
                                     QComboBox* formulas) {
    const std::array<QLabel*, 2> labels{caption_label("适用前", dialog), caption_label("个公式", dialog)};
    grid->addWidget(box, row, 0, 1, 2);
    grid->addWidget(limit, row, 2);
    grid->addWidget(labels[0], row, 3);
    grid->addWidget(formulas, row, 4);
    grid->addWidget(labels[1], row, 5);
    return labels;
}

}  // namespace

Tf_scfa::Tf_scfa(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_scfa");
    setWindowTitle(q("优化方案"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    int row = 0;
    make_indicator_rows(grid, row);
    make_range_rows(grid, row);
    make_limit_rows(grid, row);
    make_progress_and_buttons(layout);
    // These are the controls that a run locks. b_beginsc is left out because it serves as the stop
    // button meanwhile; b_apply and b_cancel are in, so the dialog cannot be left by them while
    // the worker still uses its members.
    parameters_ = {rb_randsc,
                   rb_sssc,
                   e_hsqs,
                   e_qzfrom,
                   e_qzto,
                   cb_ssfw_from,
                   cb_ssfw_to,
                   cb_fags_lastlc,
                   combo_fags_lastlc,
                   combo_fags_lastlc_gsgs,
                   cb_contwrong,
                   combo_contwrong,
                   cb_fa_contwrong,
                   combo_fa_contwrong,
                   cb_gsgs,
                   cb_wronggs_per_qs,
                   combo_wronggs_per_qs,
                   combo_wronggs_gsgs,
                   e_mbzqlfrom,
                   e_mbzqlto,
                   combo_yhcount,
                   b_apply,
                   b_cancel};
    // Connected only after the builders have set their defaults, so no handler runs on a
    // half-built dialog; check_rows() is then called once by hand to bring the combos in line with
    // the boxes.
    connect_controls();
    check_rows();
}

void Tf_scfa::make_indicator_rows(QGridLayout* grid, int& row) {
    rb_randsc = radio_button("随机生成", "rb_randsc", this);
    rb_sssc = radio_button("搜索生成", "rb_sssc", this);
    rb_sssc->setChecked(true);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(rb_randsc);
    kinds->addWidget(rb_sssc);
    kinds->addStretch();
    grid->addLayout(kinds, row++, 0, 1, 6);

    cb_gszb = named(new QLineEdit(q("z_hw                    和尾"), this), "cb_gszb");
    // Read-only, so the user can change the indicator only through b_gszb_select.
    cb_gszb->setReadOnly(true);
    cb_gszb->setMinimumWidth(260);
    b_gszb_select = button("选择指标", "b_gszb_select", this);
    grid->addWidget(caption_label("公式所用指标：", this), row, 0);
    grid->addWidget(cb_gszb, row, 1, 1, 4);
    grid->addWidget(b_gszb_select, row++, 5);

    cb_quick = check_box(
        "精简算法（即在公式前加 [q] ，在分析与综合运算中速度更快，\n"
        "但公式所用指标只能是和尾等少数简单指标）",
        "cb_quick", this);
    // The state of this box is read twice: by texts() when a run begins and again by
    // b_applyClick() for the formulas handed over.
    cb_quick->setChecked(true);
    grid->addWidget(cb_quick, row++, 0, 1, 6);
}

void Tf_scfa::make_range_rows(QGridLayout* grid, int& row) {
    add_value_range_rows(this, grid, row, e_hsqs, e_qzfrom, e_qzto);
    add_search_range_row(this, grid, row, cb_ssfw_from, cb_ssfw_to);
    grid->addWidget(caption_label("期", this), row++, 4);
}

// The four limits of the generation, the target accuracy and the count of formulas: the rows
// that only "优化方案" shows go into count_rows_.
void Tf_scfa::make_limit_rows(QGridLayout* grid, int& row) {
    const auto label = [this](const char* text) { return caption_label(text, this); };
    cb_fags_lastlc = check_box("方案中最后连错的期数>=", "cb_fags_lastlc", this);
    combo_fags_lastlc = scfa_combo(this, "combo_fags_lastlc", 20, 1);
    combo_fags_lastlc_gsgs = scfa_combo(this, "combo_fags_lastlc_gsgs", 5, 5);
    const auto lastlc = add_limit_row(this, grid, row++, cb_fags_lastlc, combo_fags_lastlc, combo_fags_lastlc_gsgs);

    cb_contwrong = check_box("方案中公式允许最大连错<=", "cb_contwrong", this);
    combo_contwrong = scfa_combo(this, "combo_contwrong", 20, 3);
    grid->addWidget(cb_contwrong, row, 0, 1, 2);
    grid->addWidget(combo_contwrong, row++, 2);

    cb_fa_contwrong = check_box("方案允许最大连错<=", "cb_fa_contwrong", this);
    combo_fa_contwrong = scfa_combo(this, "combo_fa_contwrong", 20, 1);
    cb_gsgs = scfa_combo(this, "cb_gsgs", 5, 5);
    const auto fa = add_limit_row(this, grid, row++, cb_fa_contwrong, combo_fa_contwrong, cb_gsgs);

    cb_wronggs_per_qs = check_box("每一期同时发生错误的公式数<=", "cb_wronggs_per_qs", this);
    combo_wronggs_per_qs = scfa_combo(this, "combo_wronggs_per_qs", 20, 1);
    combo_wronggs_gsgs = scfa_combo(this, "combo_wronggs_gsgs", 5, 5);
    const auto per = add_limit_row(this, grid, row++, cb_wronggs_per_qs, combo_wronggs_per_qs, combo_wronggs_gsgs);

    e_mbzqlfrom = fixed_width_edit(this, "e_mbzqlfrom", 48, q("80"));
    e_mbzqlto = fixed_width_edit(this, "e_mbzqlto", 48, q("100"));
    grid->addWidget(e_mbzqlfrom, row, 0);
    grid->addWidget(label("<=方案中公式的目标准确率<="), row, 1, 1, 2);
    grid->addWidget(e_mbzqlto, row, 3);
    grid->addWidget(label("%"), row++, 4);

    combo_yhcount = scfa_combo(this, "combo_yhcount", 5, 5);
    auto* yh_before = label("通过搜索优化前");
    auto* yh_after = label("个公式");
    grid->addWidget(yh_before, row, 0);
    grid->addWidget(combo_yhcount, row, 1);
    grid->addWidget(yh_after, row++, 2);
    // A single formula has no "first n formulas", so those parts of the rows are hidden for it.
    // The last-run limit loses only its labels and its formula count and stays usable with box and
    // value; the two limits on the whole plan disappear completely, and the limit per formula is
    // not listed because it applies in both modes.
    count_rows_ = {yh_before,
                   combo_yhcount,
                   yh_after,
                   cb_fa_contwrong,
                   combo_fa_contwrong,
                   fa[0],
                   cb_gsgs,
                   fa[1],
                   cb_wronggs_per_qs,
                   combo_wronggs_per_qs,
                   per[0],
                   combo_wronggs_gsgs,
                   per[1],
                   lastlc[0],
                   combo_fags_lastlc_gsgs,
                   lastlc[1]};
}

void Tf_scfa::make_progress_and_buttons(QVBoxLayout* layout) {
    pb1 = named(new QProgressBar(this), "pb1");
    layout->addWidget(pb1);
    e_contwrong = named(new QLineEdit(this), "e_contwrong");
    e_contwrong->setReadOnly(true);
    e_contwrong->hide();

    auto* buttons = new QHBoxLayout;
    b_beginsc = button("开始生成", "b_beginsc", this);
    b_apply = button("应用", "b_apply", this);
    b_cancel = button("取消", "b_cancel", this);
    buttons->addWidget(b_beginsc);
    buttons->addStretch();
    buttons->addWidget(b_apply);
    buttons->addWidget(b_cancel);
    layout->addLayout(buttons);
    // Appended here, so this builder must run after make_limit_rows(), which assigns count_rows_
    // as a whole.
    count_rows_.push_back(pb1);
}

void Tf_scfa::connect_controls() {
    follow_ = new QTimer(this);
    // Every 40 ms the GUI thread looks at the progress itself; the worker never touches a widget,
    // which Qt allows only on the GUI thread.
    follow_->setInterval(40);
    connect(follow_, &QTimer::timeout, this, [this] { follow_generation(); });
    // One of the two radio buttons is enough: they exclude each other, so a change of either one
    // toggles rb_randsc.
    connect(rb_randsc, &QRadioButton::toggled, this, [this] { check_rows(); });
    for (QCheckBox* box : {cb_fags_lastlc, cb_contwrong, cb_fa_contwrong, cb_wronggs_per_qs})
        connect(box, &QCheckBox::toggled, this, [this] { check_rows(); });
    connect(b_beginsc, &QPushButton::clicked, this, [this] { b_beginscClick(); });
    connect(b_gszb_select, &QPushButton::clicked, this, [this] { b_gszb_selectClick(); });
    connect(b_apply, &QPushButton::clicked, this, [this] { b_applyClick(); });
    connect(b_cancel, &QPushButton::clicked, this, [this] { reject(); });
}

Tf_scfa::~Tf_scfa() {
    // Destroying a joinable std::thread ends the program, and the worker writes to members of this
    // object. Cancelling first keeps the wait short; the join has to come here, before any member
    // is destroyed.
    if (worker_.joinable()) {
        control_->cancel();
        worker_.join();
    }
}

std::optional<plan_optimise_result> Tf_scfa::run(const plan_optimise_request& request) {
    return modal_call::run<Tf_scfa>(request);
}

Tf_scfa* f_scfa() { return shared_instance<Tf_scfa>(); }

// The combos after a check box follow it; "随机生成" has no target accuracy.
void Tf_scfa::check_rows() {
    // A combo needs both an idle dialog and its box checked, so a toggle can never unlock one
    // during a run.
    const bool idle = !generating();
    combo_fags_lastlc->setEnabled(idle && cb_fags_lastlc->isChecked());
    combo_fags_lastlc_gsgs->setEnabled(idle && cb_fags_lastlc->isChecked());
    combo_contwrong->setEnabled(idle && cb_contwrong->isChecked());
    combo_fa_contwrong->setEnabled(idle && cb_fa_contwrong->isChecked());
    cb_gsgs->setEnabled(idle && cb_fa_contwrong->isChecked());
    combo_wronggs_per_qs->setEnabled(idle && cb_wronggs_per_qs->isChecked());
    combo_wronggs_gsgs->setEnabled(idle && cb_wronggs_per_qs->isChecked());
    e_mbzqlfrom->setEnabled(idle && rb_sssc->isChecked());
    e_mbzqlto->setEnabled(idle && rb_sssc->isChecked());
}

// Controls not set here, such as the indicator and the upper accuracy, keep what the previous use
// of the dialog left in them.
void Tf_scfa::start(const plan_optimise_request& request) {
    request_ = request;
    formulas_ = request.formulas;
    formula_count_ = request.whole_plan ? std::max(1, request.formula_count) : 1;
    // Every formula that may be generated needs a slot: with 3 formulas and a count of 5, two
    // empty ones are added. A longer list is not cut.
    if (static_cast<int32_t>(formulas_.size()) < formula_count_)
        formulas_.resize(static_cast<std::size_t>(formula_count_));
    e_qzfrom->setText(q(request.value_from));
    e_qzto->setText(q(request.value_to));
    e_mbzqlfrom->setText(q(request.accuracy_from));
    if (request.whole_plan) {
        setWindowTitle(q("优化方案"));
        for (QComboBox* c : {combo_yhcount, combo_fags_lastlc_gsgs, cb_gsgs, combo_wronggs_gsgs})
            scfa_refill_counts(c, formula_count_, request.default_count);
    } else {
        setWindowTitle(q("单个公式搜索"));
        // Their rows are about to be hidden, but texts() reads the boxes all the same; a check
        // left from a whole plan would still limit the single formula without being seen.
        cb_fa_contwrong->setChecked(false);
        cb_wronggs_per_qs->setChecked(false);
    }
    for (QWidget* w : count_rows_) w->setVisible(request.whole_plan);
    e_contwrong->clear();
    delete_forecast_row();
    fill_search_range(cb_ssfw_from, cb_ssfw_to);
    pb1->setRange(0, formula_count_);
    pb1->setValue(0);
    // Nothing has been generated for this request yet; enable_parameters(true) at the end of a run
    // makes the button available.
    b_apply->setEnabled(false);
    check_rows();
    adjustSize();
}

// formulas_ can be longer than formula_count_ after a short run; the count tells how many at the
// front are new.
plan_optimise_result Tf_scfa::read() const { return {formula_count_, formulas_}; }

// Takes the controls' texts as they stand, those of disabled combos too; the flag beside each
// limit tells whether it applies. Numbers are converted later, in read_optimise_params(), where
// begin_generation() can catch a bad one.
plan_optimise_texts Tf_scfa::texts() const {
    plan_optimise_texts t;
    t.search = rb_sssc->isChecked();
    t.quick = cb_quick->isChecked();
    t.indicator = ss(cb_gszb->text());
    t.back_count = ss(e_hsqs->text());
    t.value_from = ss(e_qzfrom->text());
    t.value_to = ss(e_qzto->text());
    t.accuracy_from = ss(e_mbzqlfrom->text());
    t.accuracy_to = ss(e_mbzqlto->text());
    t.search_from = ss(cb_ssfw_from->currentText());
    t.search_to = ss(cb_ssfw_to->currentText());
    t.last_run = cb_fags_lastlc->isChecked();
    t.last_run_value = ss(combo_fags_lastlc->currentText());
    t.last_run_first = ss(combo_fags_lastlc_gsgs->currentText());
    t.formula_wrong_run = cb_contwrong->isChecked();
    t.formula_wrong_run_value = ss(combo_contwrong->currentText());
    t.plan_wrong_run = cb_fa_contwrong->isChecked();
    t.plan_wrong_run_value = ss(combo_fa_contwrong->currentText());
    t.plan_wrong_run_first = ss(cb_gsgs->currentText());
    t.wrong_per_draw = cb_wronggs_per_qs->isChecked();
    t.wrong_per_draw_value = ss(combo_wronggs_per_qs->currentText());
    t.wrong_per_draw_first = ss(combo_wronggs_gsgs->currentText());
    return t;
}

void Tf_scfa::b_beginscClick() {
    if (generating()) {
        // This only asks the job to end. The dialog stays locked until the worker has returned and
        // the timer has noticed it.
        control_->cancel();  // the follower stops once the job has ended
        return;
    }
    begin_generation();
}

void Tf_scfa::begin_generation() {
    // Taken from the request, not from formula_count_, which an earlier short run may have
    // lowered. For a plan of 5, random generation makes 5 and a search makes the number chosen in
    // combo_yhcount, say 3; a single formula is always 1.
    int32_t count = request_.whole_plan ? std::max(1, request_.formula_count) : 1;
    plan_generation_params p;
    // All conversions come before the first change of state, so a bad number shows its message and
    // leaves the dialog idle with its earlier formulas.
    try {
        if (request_.whole_plan && rb_sssc->isChecked()) count = text_to_int(trimmed(ss(combo_yhcount->currentText())));
        p = read_optimise_params(texts(), request_.base, count);
    } catch (const conversion_error& e) {
        show_message(e.what());
        return;
    }
    formula_count_ = count;
    clock_.start();
    pb1->setRange(0, count);
    pb1->setValue(0);
    b_beginsc->setText(q("停止生成"));
    setWindowTitle(q("正在生成中，请稍候"));
    // A new control for each run, since a cancel asked of the last one must not stop this one. The
    // flags and results are reset before the thread starts, while nobody else can access them.
    control_ = std::make_unique<job_control>();
    finished_ = false;
    produced_ = 0;
    error_ = nullptr;
    generated_ = {};
    // The worker reads this snapshot, taken here on the thread that owns work_set before the
    // type-level state is frozen for the run.
    history_snapshot history = history_for_plan_job();
    freeze_.emplace();
    // The parameters are copied and the history is moved into the thread, so later edits in the
    // dialog cannot reach a running job. Only members of this object are shared with it.
    worker_ = std::thread([this, p, history = std::move(history)] {
        try {
            generated_ = generate_plan_formulas(history, p, plan_random_engine(), control_.get(),
                                                [this](int32_t n) { produced_.store(n); });
        } catch (...) {
            // An exception leaving a thread function would end the program, so it is kept for
            // stop_generation() to report on the GUI thread.
            error_ = std::current_exception();
        }
        // Must stay the last step, and be reached after an exception too: the follower takes it as
        // the sign that the result is complete, and without it the dialog would stay locked.
        finished_.store(true);
    });
    // Comes after worker_ is assigned, because check_rows() asks generating(); any earlier it
    // would find the dialog idle and enable the combos again.
    enable_parameters(false);
    follow_->start();
}

void Tf_scfa::follow_generation() {
    pb1->setValue(produced_.load());
    // The job's end, a cancel and a failure all arrive here by the same flag, so there is a single
    // way back to idle.
    if (finished_.load()) stop_generation();
}

void Tf_scfa::stop_generation() {
    follow_->stop();
    // The join makes the worker's writes visible here and turns generating() false, which
    // enable_parameters(true) below relies on. The freeze is released only now that the job has
    // surely ended.
    if (worker_.joinable()) worker_.join();
    freeze_.reset();
    // Bounded by both lists. If 3 formulas came out for a plan of 5, slots 0 to 2 are replaced,
    // slots 3 and 4 keep their old text and the count becomes 3. After an exception generated_ is
    // still empty and no slot changes.
    for (std::size_t i = 0; i < generated_.formulas.size() && i < formulas_.size(); ++i)
        formulas_[i] = generated_.formulas[i];
    // A stopped or short run hands over only what it produced: the plan's old formulas behind them
    // stay as they are and get no second "[q]".
    formula_count_ = std::min(formula_count_, static_cast<int32_t>(generated_.formulas.size()));
    b_beginsc->setText(q("开始生成"));
    enable_parameters(true);
    setWindowTitle(q(generation_done_caption(clock_.elapsed())));
    if (error_) {
        // Taken out of the member, so the same failure cannot be reported twice, and rethrown
        // because that is how the text of a stored exception is reached.
        const std::exception_ptr e = std::exchange(error_, nullptr);
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& failure) {
            show_message(failure.what());
        }
    } else if (!generated_.started) {
        show_message("搜索范围的起始期不在数据中");
    } else if (!generated_.cancelled && static_cast<int32_t>(generated_.formulas.size()) < formula_count_) {
        show_message("没有找到足够的符合条件的公式");
    }
}

void Tf_scfa::enable_parameters(bool on) {
    // The order matters: the loop enables every control alike, and check_rows() then disables
    // again the combos whose box is unchecked and the accuracy fields under random generation.
    for (QWidget* w : parameters_) w->setEnabled(on);
    check_rows();
}

void Tf_scfa::b_gszb_selectClick() { pick_plan_indicator(*cb_gszb); }

void Tf_scfa::b_applyClick() {
    // The result replaces formulas_ before ok(), since read() returns that member.
    formulas_ = applied_formulas(formulas_, formula_count_, cb_quick->isChecked());
    ok();
}

void Tf_scfa::reject() {
    // Closing the window by its title bar also ends in reject() in Qt, so this one test holds the
    // dialog open for that as well.
    if (generating()) return;  // "取消" is disabled while a generation runs; Esc waits for it too
    shared_dialog::reject();
}
