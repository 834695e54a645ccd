/*
 * Collects conditions and searches in the background for a plan parameter that meets them.
 * Tf_dztj_set produces one condition; Tf_dztj_yh keeps them in conds, mirrors them in its list,
 * saves and loads them, and copies them into the search request. During a search the window's own
 * thread keeps handling events, so other slots can run in the middle of b_yhClick; running_ is set
 * for that time and guards stopping, closing and starting again. result_param stays -1 until a
 * search succeeds, and run returns a value only then.
 */
#include "prediction/ui/tf_dztj_yh.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>
#include <future>

#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "prediction/plan_optimiser.h"
#include "prediction/recommendation_plans.h"
#include "prediction/ui/recommendation_lucky_dialogs.h"
#include "store/draw_tables.h"
#include "store/evaluation_job.h"
#include "store/evaluation_state.h"
#include "store/lottery_types.h"

namespace {

int32_t hits_of(const QComboBox* box) {
    // -1 stands for no limit on the hits. The text must match the entry that start adds to both
    // boxes.
    return box->currentText() == QStringLiteral("不限定") ? -1 : box->currentText().toInt();
}

constexpr const char* condition_filter = "单注推荐优化条件(*.dyt)|*.dyt";

}  // namespace

Tf_dztj_set::Tf_dztj_set(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_dztj_set");
    setWindowTitle(QStringLiteral("条件设置"));
    auto* box = new QGroupBox(QStringLiteral("条件"), this);
    cb_from = new QComboBox(box);
    cb_from->setObjectName("cb_from");
    cb_to = new QComboBox(box);
    cb_to->setObjectName("cb_to");
    l_qs = new QLabel(box);
    l_qs->setObjectName("l_qs");
    l_hmzc = new QLabel(box);
    l_hmzc->setObjectName("l_hmzc");
    cb_hmzc = new QComboBox(box);
    cb_hmzc->setObjectName("cb_hmzc");
    l_lmzc = new QLabel(box);
    l_lmzc->setObjectName("l_lmzc");
    cb_lmzc = new QComboBox(box);
    cb_lmzc->setObjectName("cb_lmzc");
    l_lmzc_g = new QLabel(QStringLiteral("个"), box);
    l_lmzc_g->setObjectName("l_lmzc_g");
    cb_tj_sign = new QComboBox(box);
    cb_tj_sign->setObjectName("cb_tj_sign");
    cb_tj_sign->addItems({QStringLiteral(">="), QStringLiteral("<=")});
    e_tj_zs = spin_box(box, "e_tj_zs", 0, 100, 2);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("期数范围：从"), box), 0, 0);
    grid->addWidget(cb_from, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("到"), box), 0, 2);
    grid->addWidget(cb_to, 0, 3);
    grid->addWidget(l_qs, 0, 4);
    grid->addWidget(l_hmzc, 1, 0);
    grid->addWidget(cb_hmzc, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("个"), box), 1, 2);
    grid->addWidget(l_lmzc, 2, 0);
    grid->addWidget(cb_lmzc, 2, 1);
    grid->addWidget(l_lmzc_g, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("符合以上条件的组号注数"), box), 3, 0);
    grid->addWidget(cb_tj_sign, 3, 1);
    grid->addWidget(e_tj_zs, 3, 3);
    grid->addWidget(new QLabel(QStringLiteral("注"), box), 3, 4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    // Confirming goes through b_addClick rather than straight to ok, so that the chosen issues are
    // remembered first.
    layout->addLayout(standard_button_row(b_add, b_delete, button_row_kind::ok_cancel, [this] { b_addClick(); }));
    b_add->setObjectName("b_add");
    b_delete->setObjectName("b_delete");
    connect(cb_from, &QComboBox::currentIndexChanged, this, &Tf_dztj_set::count_change);
    connect(cb_to, &QComboBox::currentIndexChanged, this, &Tf_dztj_set::count_change);
}

std::optional<tdztj_cond> Tf_dztj_set::run() { return modal_call::run<Tf_dztj_set>(0); }

void Tf_dztj_set::start(int) {
    {
        const QSignalBlocker quiet_from(cb_from);
        const QSignalBlocker quiet_to(cb_to);
        fill_issue_selector(cb_from);
        fill_issue_selector(cb_to);
        // -1 means no range has been confirmed yet, and findText also gives -1 for an issue the
        // selector does not hold. If either end is missing, both fall back to the newest five
        // issues.
        const int from = last_from == -1 ? -1 : cb_from->findText(QString::number(last_from));
        const int to = last_to == -1 ? -1 : cb_to->findText(QString::number(last_to));
        const int n = cb_to->count();
        if (from >= 0 && to >= 0) {
            cb_from->setCurrentIndex(from);
            cb_to->setCurrentIndex(to);
        } else {
            cb_to->setCurrentIndex(n - 1);
            cb_from->setCurrentIndex(n >= 5 ? n - 5 : (n > 0 ? 0 : -1));
        }
    }
    count_change();
    const tcpstyle& type = lottery_types[cur_lottery_type];
    // The hit boxes are refilled on each start because their ranges depend on the current lottery
    // type. Clearing also drops the earlier choice, so main hits go back to 3 where that entry
    // exists, and extra hits to no limit.
    cb_hmzc->clear();
    add_numbers(cb_hmzc, 0, work_main_count);
    cb_hmzc->addItem(QStringLiteral("不限定"));
    cb_hmzc->setCurrentText(QStringLiteral("3"));
    cb_lmzc->clear();
    add_numbers(cb_lmzc, 0, work_extra_count);
    cb_lmzc->addItem(QStringLiteral("不限定"));
    cb_lmzc->setCurrentText(QStringLiteral("不限定"));
    const bool extra = work_extra_count >= 1;
    l_lmzc->setText(QString::fromStdString(type.extra_label) + QStringLiteral("中出"));
    // Hiding the box does more than tidy the window: read checks it to decide whether extra hits
    // apply.
    for (QWidget* w : std::initializer_list<QWidget*>{l_lmzc, cb_lmzc, l_lmzc_g}) w->setVisible(extra);
    l_hmzc->setText(QStringLiteral("中出") + QString::fromStdString(type.main_label));
}

void Tf_dztj_set::count_change() { l_qs->setText(issue_range_count_text(cb_from, cb_to)); }

void Tf_dztj_set::b_addClick() {
    // Stored only on confirmation, so a cancelled dialog leaves the remembered range alone. start
    // looks these issues up when the dialog is filled again.
    last_from = cb_from->currentText().toInt();
    last_to = cb_to->currentText().toInt();
    ok();
}

tdztj_cond Tf_dztj_set::read() const {
    tdztj_cond c;
    c.from_issue = cb_from->currentText().toInt();
    c.to_issue = cb_to->currentText().toInt();
    // Counted by position in the selectors, both ends included, and not by subtracting issue
    // numbers.
    c.issue_count = cb_to->currentIndex() - cb_from->currentIndex() + 1;
    c.main_hits = hits_of(cb_hmzc);
    // isVisibleTo asks whether the box would show if the dialog did, so the answer holds even when
    // the dialog itself is already hidden; isVisible would then be false. The cast is needed
    // because it takes a non-const widget. Without an extra zone the condition gets 0 hits, not
    // the -1 of no limit.
    c.extra_hits = cb_lmzc->isVisibleTo(const_cast<Tf_dztj_set*>(this)) ? hits_of(cb_lmzc) : 0;
    // 0 stands for ">=" and 1 for "<=", applied to ticket_limit.
    c.at_most = cb_tj_sign->currentText() == QStringLiteral(">=") ? 0 : 1;
    c.ticket_limit = e_tj_zs->value();
    return c;
}

Tf_dztj_yh::Tf_dztj_yh(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_dztj_yh");
    auto* box = new QGroupBox(QStringLiteral("条件设置"), this);
    l_info = new QLabel(box);
    l_info->setObjectName("l_info");
    b_add = named_button("添加条件", "b_add", box);
    b_delete = named_button("删除条件", "b_delete", box);
    b_clear = named_button("清空", "b_clear", box);
    Button1 = named_button("保存条件", "Button1", box);
    Button2 = named_button("载入条件", "Button2", box);
    l_tjcs = new QListWidget(this);
    l_tjcs->setObjectName("l_tjcs");
    l_tjcs->setMinimumSize(620, 220);
    pb_yh = new QProgressBar(this);
    pb_yh->setObjectName("pb_yh");
    // A thousand steps match the fraction times 1000 that b_yhClick sets during a search.
    pb_yh->setRange(0, 1000);
    pb_yh->setValue(0);
    b_yh = named_button("开始优化", "b_yh", this);
    b_stopyh = named_button("停止优化", "b_stopyh", this);
    b_stopyh->setEnabled(false);
    b_ok = named_button("确定", "b_ok", this);
    b_cancel = named_button("返回", "b_cancel", this);
    auto* top = new QHBoxLayout(box);
    top->addWidget(l_info, 1);
    for (QPushButton* b : {b_add, b_delete, b_clear, Button1, Button2}) top->addWidget(b);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pb_yh, 1);
    for (QPushButton* b : {b_yh, b_stopyh, b_ok, b_cancel}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(l_tjcs, 1);
    layout->addLayout(buttons);
    connect(b_add, &QPushButton::clicked, this, &Tf_dztj_yh::b_addClick);
    connect(b_delete, &QPushButton::clicked, this, &Tf_dztj_yh::b_deleteClick);
    connect(b_clear, &QPushButton::clicked, this, &Tf_dztj_yh::b_clearClick);
    connect(Button1, &QPushButton::clicked, this, &Tf_dztj_yh::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tf_dztj_yh::Button2Click);
    connect(b_yh, &QPushButton::clicked, this, &Tf_dztj_yh::b_yhClick);
    connect(b_stopyh, &QPushButton::clicked, this, &Tf_dztj_yh::b_stopyhClick);
    connect(b_ok, &QPushButton::clicked, this, &shared_dialog::ok);
    connect(b_cancel, &QPushButton::clicked, this, &Tf_dztj_yh::reject);
}

std::optional<int32_t> Tf_dztj_yh::run(const plan_optimiser_request& request) {
    Tf_dztj_yh* d = shared_instance<Tf_dztj_yh>();
    // start resets the result and the progress but not conds, which is how the conditions carry
    // over to the next use.
    d->start(request);
    // 确定 without a successful search hands nothing over: the plan keeps its parameter.
    if (d->exec() != modal_result_ok || d->result_param == -1) return std::nullopt;
    return d->result_param;
}

void Tf_dztj_yh::start(const plan_optimiser_request& r) {
    request = r;
    setWindowTitle(QString::fromStdString(r.caption));
    l_info->setText(QString::fromStdString(r.info));
    // Without this, confirming before a new search would hand over the parameter found in an
    // earlier use.
    result_param = -1;
    pb_yh->setValue(0);
    refresh_cond_list();
}

void Tf_dztj_yh::refresh_cond_list() {
    l_tjcs->clear();
    const tcpstyle& type = lottery_types[cur_lottery_type];
    // One line per condition in the order of conds, so a list row is also the index into conds;
    // b_deleteClick relies on that. Call this after each change to conds.
    for (const tdztj_cond& c : conds)
        l_tjcs->addItem(QString::fromStdString(
            optimiser_condition_line(c, type.main_label, type.extra_label, work_extra_count > 0)));
}

void Tf_dztj_yh::b_addClick() {
    // Checked before the condition dialog opens, so nobody fills in a condition that cannot be
    // added.
    if (static_cast<int>(conds.size()) >= max_optimiser_conditions) {
        show_message(too_many_conditions_text);
        return;
    }
    const std::optional<tdztj_cond> c = Tf_dztj_set::run();
    if (!c) return;
    conds.push_back(*c);
    refresh_cond_list();
}

void Tf_dztj_yh::b_deleteClick() {
    const int row = l_tjcs->currentRow();
    // currentRow is -1 when nothing is selected; the upper bound keeps erase inside the vector.
    if (row < 0 || row >= static_cast<int>(conds.size())) {
        show_message("请先在下面列表中选择要删除的项");
        return;
    }
    conds.erase(conds.begin() + row);
    refresh_cond_list();
}

void Tf_dztj_yh::b_clearClick() {
    conds.clear();
    refresh_cond_list();
}

void Tf_dztj_yh::b_stopyhClick() {
    // Reached while b_yhClick is still on the stack, from the events it handles. This only asks
    // the search to stop; the loop there goes on until the search has really ended.
    if (running_) running_->cancel();
}

void Tf_dztj_yh::set_running(bool running) {
    // Everything but the stop button is off during a search. The condition buttons matter too:
    // match counts are written back by index afterwards, so conds must keep its order and length.
    for (QPushButton* b : {b_yh, b_ok, b_cancel, b_add, b_delete, b_clear, Button1, Button2}) b->setEnabled(!running);
    b_stopyh->setEnabled(running);
}

void Tf_dztj_yh::b_yhClick() {
    // The waiting loop handles events, so this slot could be entered a second time during a
    // search.
    if (running_) return;
    if (conds.empty()) {
        show_message(no_conditions_text);
        return;
    }
    recommendation_context ctx;
    // This and the size checks come before set_running, so an early return has no buttons or title
    // to put back.
    try {
        ctx = current_recommendation_context();
    } catch (const range_error& e) {
        show_message(e.what());
        return;
    }
    // A compound needs at least one main number but may have no extra ones, hence the different
    // lower bounds. Single tickets skip both checks.
    if (request.compound_mode && (request.compound_main_count < 1 || request.compound_main_count > ctx.main_size())) {
        show_message(compound_size_text(ctx.main_size()));
        return;
    }
    if (request.compound_mode &&
        (request.compound_extra_count < 0 || request.compound_extra_count > ctx.extra_size())) {
        show_message(compound_size_text(ctx.extra_size()));
        return;
    }
    optimiser_request q;
    q.compound = request.compound_mode;
    q.lucky_number = request.lucky_number;
    q.tickets_per_draw = request.tickets_per_draw;
    q.compound_main_count = request.compound_main_count;
    q.compound_extra_count = request.compound_extra_count;
    // The search gets its own copy of the conditions and never touches the vector behind the list.
    q.conditions = conds;
    q.threads = threads > 0 ? threads : default_job_threads();
    // The search starts from a random parameter between 1 and the count. A distribution needs its
    // lower bound not above the upper one, so an empty count uses 1 instead.
    q.start_param = ctx.main.count() > 0 ? std::uniform_int_distribution<int32_t>(1, ctx.main.count())(random) : 1;

    const QString caption = windowTitle();
    setWindowTitle(QStringLiteral("正在优化，请稍候..."));
    set_running(true);
    // control, ctx and q are used by reference on the search thread, so they must live until it
    // ends; the loop below does not leave before the future is ready. running_ points at this
    // local only for that time.
    job_control control;
    running_ = &control;
    optimiser_outcome o;
    std::string error;
    {
        // The search runs beside the window, which stays responsive, shows its progress and keeps
        // its own "停止优化"; like the shared runner's jobs it holds the type-level state frozen, so
        // the draw poll holds off until it has ended.
        const type_state_freeze freeze;
        // launch::async is required: a deferred task would never report ready to wait_for, and the
        // loop would not end.
        std::future<optimiser_outcome> done =
            std::async(std::launch::async, [&] { return search_plan_param(ctx, q, &control); });
        // Each round waits at most 20 ms for the result, then updates the bar and handles events,
        // so a click on stop gets through. A fraction of 0.437 sets the bar to 437.
        while (done.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
            pb_yh->setValue(static_cast<int>(control.fraction() * 1000));
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        try {
            // get rethrows here what the search threw on its thread. The text is kept and shown
            // later, once the freeze is released and the buttons are back.
            o = done.get();
        } catch (const orvanta_error& e) {
            error = e.what();
        }
    }
    // Cleared before any message appears, so the dialog can be closed again and no slot reaches a
    // control that is gone.
    running_ = nullptr;
    set_running(false);
    const bool stopped = control.cancelled();
    setWindowTitle(stopped ? QStringLiteral("停止优化") : QStringLiteral("优化完毕!"));
    (void)caption;
    if (!error.empty()) {
        show_message(error);
        return;
    }
    // A stopped search leaves result_param as it was, so a parameter found earlier in the same use
    // still counts. A search that finds nothing resets it to -1.
    if (o.end == optimiser_end::stopped) return;
    pb_yh->setValue(1000);
    if (o.end == optimiser_end::not_found) {
        result_param = -1;
        show_message("搜索不出符合以上条件的方案！");
        return;
    }
    result_param = o.param;
    // Counts belong to conditions by position; the shorter of the two lists sets the end.
    for (std::size_t i = 0; i < conds.size() && i < o.match_counts.size(); ++i)
        conds[i].match_count = o.match_counts[i];
    // Yes closes the dialog with the new parameter. No leaves it open with the result kept, so 确定
    // can still hand it over later.
    if (ask_yes_no("搜索成功，现在是否用新搜索到的结果优化当前方案？", "选择", answer::yes)) ok();
}

void Tf_dztj_yh::Button1Click() {
    const std::optional<std::string> file =
        messages().choose_save_file("保存单注推荐优化条件", condition_filter, app_path("save/"));
    if (!file) return;
    write_file_atomic(with_extension(*file, ".dyt"), encode_optimiser_conditions(conds));
}

void Tf_dztj_yh::Button2Click() {
    const std::optional<std::string> file =
        messages().choose_open_file("载入单注推荐方案配置文件", condition_filter, app_path("save/"));
    if (!file) return;
    // A file that cannot be read and one that cannot be decoded both end with read empty and give
    // the same message. conds is replaced, not extended, and only after decoding has succeeded.
    std::optional<std::vector<tdztj_cond>> read;
    try {
        read = decode_optimiser_conditions(read_file_bytes(*file));
    } catch (const io_error&) {
        read.reset();
    }
    if (!read) {
        show_message(bad_condition_file_text(*file));
        return;
    }
    conds = *read;
    refresh_cond_list();
}

void Tf_dztj_yh::closeEvent(QCloseEvent* event) {
    // Closing now would take the window away while b_yhClick still waits inside it.
    if (running_) {
        event->ignore();  // the search ends first, through 停止优化
        return;
    }
    shared_dialog::closeEvent(event);
}

void Tf_dztj_yh::reject() {
    // The 返回 button is disabled during a search, but Esc still reaches this method, so it needs
    // its own check.
    if (running_) return;
    shared_dialog::reject();
}
