/*
 * Recommends lottery numbers on two tabs: a list of single tickets for one issue, and a history of
 * compounds from a start issue on. start loads the draws into ctx_ and the settings into plans,
 * and b_jsClick and b_fstj_jsClick compute the two tabs from them. Handlers that change a plan
 * write straight into plans through single_plan or compound_plan and then run the matching
 * calculation, so the lists follow. The transfer buttons and the return buttons go through
 * close_with, and run builds its answer from the window's state after it has closed.
 */
#include "prediction/ui/tf_zntj.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "combination/ui/zh_dialogs.h"
#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "prediction/plan_optimiser.h"
#include "prediction/ui/recommendation_lucky_dialogs.h"
#include "prediction/ui/title_row_header.h"
#include "prediction/ui/recommendation_models.h"
#include "prediction/ui/tf_dztj_yh.h"
#include "shell/wait_box.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"

namespace {

constexpr const char* single_filter = "单注推荐方案配置文件(*.dz)|*.dz";
constexpr const char* compound_filter = "复式推荐方案配置文件(*.fs)|*.fs";
// Limit on the tickets computed per issue. e_tjzsChange pulls a larger entry back to it, and the
// calculations cap the value again themselves.
constexpr int max_tickets = 1000;

// The entry index doubles as the index into the plan arrays: 方案1 is entry 0 and plan 0. The
// selectors are built before the signals are connected, so selecting the first entry starts no
// calculation.
QComboBox* plan_selector(const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (int i = 1; i <= recommendation_plan_count; ++i) box->addItem(QStringLiteral("方案%1").arg(i));
    box->setCurrentIndex(0);
    return box;
}

// A selector's index, a missing selection taken as the first entry.
int normalised(QComboBox* box) {
    if (box->currentIndex() < 0 && box->count() > 0) {
        // Without the blocker the new selection would emit currentIndexChanged and start a
        // calculation from inside the one that is asking for the index.
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(0);
    }
    // An empty box still reports -1, which the callers would cast to a huge unsigned index; 0 is
    // returned instead.
    return std::max(0, box->currentIndex());
}

// Decides how numbers are written and read back: plan_numbers_text gets this flag for the lists,
// and b_fstj_dzzhClick uses it to pick two characters or one per number. Both sides have to use
// the same answer.
bool lotto_type() { return lottery_types[cur_lottery_type].lotto_style == 1; }

std::string zone_label(const std::string& label, const char* fallback) { return label.empty() ? fallback : label; }

// Lines of a hit count table: "中出红球5个，蓝球1个：3注", most hits first.
std::vector<std::string> hit_table_lines(const std::map<std::pair<int, int>, int>& counts) {
    const tcpstyle& type = lottery_types[cur_lottery_type];
    std::vector<std::string> lines;
    // The map sorts by main hits and then by extra hits, so walking it backwards gives (5,1),
    // (5,0), (4,2) in that order.
    for (auto it = counts.rbegin(); it != counts.rend(); ++it) {
        std::string line = "中出" + zone_label(type.main_label, "红号") + std::to_string(it->first.first) + "个";
        if (work_extra_count > 0)
            line += "，" + zone_label(type.extra_label, "蓝号") + std::to_string(it->first.second) + "个";
        lines.push_back(line + "：" + std::to_string(it->second) + "注");
    }
    return lines;
}

// The line break goes in front of a line once there is text before it, so "a" and "b" become
// "a\nb" with no break at the end.
std::string join_lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += (out.empty() ? "" : "\n") + l;
    return out;
}

// The separator a choice of 输出组号 stands for.
std::string separator_of(const std::string& item) {
    // The two words stand for no separator and for a blank; another choice is used literally, so a
    // comma stays a comma.
    if (item == "无") return "";
    if (item == "空格") return " ";
    return item;
}

// Pads to two places: 7 becomes 07, 12 stays 12.
std::string two_digit(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

Tf_zntj::Tf_zntj(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_zntj");
    setWindowTitle(QStringLiteral("智能推荐"));
    pc = new QTabWidget(this);
    pc->setObjectName("pc");
    ts_dztj = make_single_page();
    ts_fstj = make_compound_page();
    pc->addTab(ts_dztj, QStringLiteral("单注推荐"));
    pc->addTab(ts_fstj, QStringLiteral("复式推荐"));
    pc->setCurrentWidget(ts_dztj);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pc);
    resize(863, 490);
    // Comes last because it connects controls of both pages, and because selecting entries or
    // setting values while building must not start a calculation on an empty context.
    connect_controls();
}

// "单注推荐": the ticket list above the box of its settings and buttons.
QWidget* Tf_zntj::make_single_page() {
    auto* page = new QWidget(pc);
    page->setObjectName("ts_dztj");
    m_dztj = new QListView(page);
    m_dztj->setObjectName("m_dztj");
    ticket_lines = new ticket_list_model(ticket_list_columns(), m_dztj);
    m_dztj->setModel(ticket_lines);
    m_dztj->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont fixed(QStringLiteral("Monospace"));
    // The hint asks for another typewriter font where the named family is absent, so the numbers
    // of the tickets still line up.
    fixed.setStyleHint(QFont::TypeWriter);
    m_dztj->setFont(fixed);
    // The view reports entered while no button is pressed only if mouse tracking is on; the row
    // tooltip set up in connect_controls depends on it.
    m_dztj->setMouseTracking(true);
    auto* single_box = new QGroupBox(page);
    e_tjzs = spin_box(single_box, "e_tjzs", 1, 9999, 100);
    cb_fa = plan_selector("cb_fa", single_box);
    cb_ycqh = new QComboBox(single_box);
    cb_ycqh->setObjectName("cb_ycqh");
    cb_ycqh->setMinimumWidth(110);
    b_js = named_button("计算结果", "b_js", single_box);
    b_reward = named_button("对奖", "b_reward", single_box);
    b_history = named_button("历史验证", "b_history", single_box);
    b_yh = named_button("优化", "b_yh", single_box);
    b_luckyparam = named_button("幸运数字", "b_luckyparam", single_box);
    b_qqq = named_button("幸运敲敲敲", "b_qqq", single_box);
    b_dzzh = named_button("导至vava", "b_dzzh", single_box);
    Button1 = named_button("保存结果", "Button1", single_box);
    b_save = named_button("保存方案", "b_save", single_box);
    b_load = named_button("载入方案", "b_load", single_box);
    b_cancel = named_button("返回", "b_cancel", single_box);
    auto* single_grid = new QGridLayout(single_box);
    auto* single_top = new QHBoxLayout;
    single_top->addWidget(new QLabel(QStringLiteral("推荐注数"), single_box));
    single_top->addWidget(e_tjzs);
    single_top->addWidget(cb_fa);
    single_top->addWidget(new QLabel(QStringLiteral("预测期"), single_box));
    single_top->addWidget(cb_ycqh);
    for (QPushButton* b : {b_js, b_reward, b_history, b_yh}) single_top->addWidget(b);
    single_top->addStretch(1);
    auto* single_bottom = new QHBoxLayout;
    for (QPushButton* b : {b_luckyparam, b_qqq, b_dzzh, Button1, b_save, b_load, b_cancel}) single_bottom->addWidget(b);
    single_bottom->addStretch(1);
    single_grid->addLayout(single_top, 0, 0);
    single_grid->addLayout(single_bottom, 1, 0);
    auto* single_layout = new QVBoxLayout(page);
    single_layout->addWidget(m_dztj, 1);
    single_layout->addWidget(single_box);
    return page;
}

// "复式推荐": the compound of every issue from the start issue on, its settings, buttons and bar.
QWidget* Tf_zntj::make_compound_page() {
    auto* page = new QWidget(pc);
    page->setObjectName("ts_fstj");
    sg_fstj = new QTableView(page);
    sg_fstj->setObjectName("sg_fstj");
    compound_lines = new compound_history_model(compound_history_columns(), sg_fstj);
    sg_fstj->setModel(compound_lines);
    // The grid opens on its newest rows; its title row stays in view above them.
    keep_title_row_in_view(sg_fstj);
    sg_fstj->verticalHeader()->setVisible(false);
    sg_fstj->verticalHeader()->setDefaultSectionSize(24);
    sg_fstj->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg_fstj->horizontalHeader()->setStretchLastSection(true);
    sg_fstj->setColumnWidth(0, 90);
    sg_fstj->setColumnWidth(1, 230);
    sg_fstj->setColumnWidth(2, 60);
    auto* compound_box = new QGroupBox(page);
    cb_fstj_fa = plan_selector("cb_fstj_fa", compound_box);
    cb_fstj_qsq = new QComboBox(compound_box);
    cb_fstj_qsq->setObjectName("cb_fstj_qsq");
    cb_fstj_qsq->setMinimumWidth(110);
    e_fstj_zh = spin_box(compound_box, "e_fstj_zh", 1, 1000, 12);
    e_fstj_fh = spin_box(compound_box, "e_fstj_fh", 1, 1000, 3);
    pb_fstj = new QProgressBar(compound_box);
    pb_fstj->setObjectName("pb_fstj");
    pb_fstj->setValue(0);
    b_fstj_js = named_button("计算结果", "b_fstj_js", compound_box);
    b_fstj_yh = named_button("优化", "b_fstj_yh", compound_box);
    b_fstj_lucky = named_button("幸运数字", "b_fstj_lucky", compound_box);
    b_fstj_qqq = named_button("幸运敲敲敲", "b_fstj_qqq", compound_box);
    b_fstj_dzzh = named_button("导至vava", "b_fstj_dzzh", compound_box);
    b_fstj_savefa = named_button("保存方案", "b_fstj_savefa", compound_box);
    cb_fstj_loadfa = named_button("载入方案", "cb_fstj_loadfa", compound_box);
    b_fstj_cancel = named_button("返回", "b_fstj_cancel", compound_box);
    auto* compound_top = new QHBoxLayout;
    compound_top->addWidget(cb_fstj_fa);
    compound_top->addWidget(new QLabel(QStringLiteral("起始期"), compound_box));
    compound_top->addWidget(cb_fstj_qsq);
    compound_top->addWidget(new QLabel(QStringLiteral("推荐号码个数"), compound_box));
    compound_top->addWidget(e_fstj_zh);
    compound_top->addWidget(new QLabel(QStringLiteral("+"), compound_box));
    compound_top->addWidget(e_fstj_fh);
    compound_top->addWidget(b_fstj_js);
    compound_top->addWidget(b_fstj_yh);
    compound_top->addStretch(1);
    auto* compound_bottom = new QHBoxLayout;
    for (QPushButton* b : {b_fstj_lucky, b_fstj_qqq, b_fstj_dzzh, b_fstj_savefa, cb_fstj_loadfa, b_fstj_cancel})
        compound_bottom->addWidget(b);
    compound_bottom->addStretch(1);
    auto* compound_grid = new QVBoxLayout(compound_box);
    compound_grid->addLayout(compound_top);
    compound_grid->addLayout(compound_bottom);
    auto* compound_layout = new QVBoxLayout(page);
    compound_layout->addWidget(sg_fstj, 1);
    compound_layout->addWidget(compound_box);
    compound_layout->addWidget(pb_fstj);
    return page;
}

void Tf_zntj::connect_controls() {
    connect(b_js, &QPushButton::clicked, this, &Tf_zntj::b_jsClick);
    // currentIndexChanged also fires for changes made in code, unlike activated. Code that fills
    // or sets these selectors has to block their signals if it does not want a calculation.
    connect(cb_fa, &QComboBox::currentIndexChanged, this, &Tf_zntj::b_jsClick);
    connect(cb_ycqh, &QComboBox::currentIndexChanged, this, &Tf_zntj::b_jsClick);
    connect(cb_fstj_fa, &QComboBox::currentIndexChanged, this, &Tf_zntj::b_fstj_jsClick);
    connect(cb_fstj_qsq, &QComboBox::currentIndexChanged, this, &Tf_zntj::b_fstj_jsClick);
    connect(b_reward, &QPushButton::clicked, this, &Tf_zntj::b_rewardClick);
    connect(b_history, &QPushButton::clicked, this, &Tf_zntj::b_historyClick);
    connect(b_yh, &QPushButton::clicked, this, &Tf_zntj::b_yhClick);
    connect(b_luckyparam, &QPushButton::clicked, this, &Tf_zntj::b_luckyparamClick);
    connect(b_qqq, &QPushButton::clicked, this, &Tf_zntj::b_qqqClick);
    connect(b_dzzh, &QPushButton::clicked, this, &Tf_zntj::b_dzzhClick);
    connect(Button1, &QPushButton::clicked, this, &Tf_zntj::Button1Click);
    connect(b_save, &QPushButton::clicked, this, &Tf_zntj::b_saveClick);
    connect(b_load, &QPushButton::clicked, this, &Tf_zntj::b_loadClick);
    // Returning is not a cancel here: close_with clears the transfer flag and still ends the
    // window through ok.
    connect(b_cancel, &QPushButton::clicked, this, [this] { close_with(false); });
    connect(e_tjzs, &QSpinBox::valueChanged, this, &Tf_zntj::e_tjzsChange);
    connect(b_fstj_js, &QPushButton::clicked, this, &Tf_zntj::b_fstj_jsClick);
    connect(b_fstj_yh, &QPushButton::clicked, this, &Tf_zntj::b_fstj_yhClick);
    connect(b_fstj_lucky, &QPushButton::clicked, this, &Tf_zntj::b_fstj_luckyClick);
    connect(b_fstj_qqq, &QPushButton::clicked, this, &Tf_zntj::b_fstj_qqqClick);
    connect(b_fstj_dzzh, &QPushButton::clicked, this, &Tf_zntj::b_fstj_dzzhClick);
    connect(b_fstj_savefa, &QPushButton::clicked, this, &Tf_zntj::b_fstj_savefaClick);
    connect(cb_fstj_loadfa, &QPushButton::clicked, this, &Tf_zntj::cb_fstj_loadfaClick);
    connect(b_fstj_cancel, &QPushButton::clicked, this, [this] { close_with(false); });
    // Shows the row under the mouse, counted from 1, with the number of rows in the list.
    connect(m_dztj, &QListView::entered, this, [this](const QModelIndex& at) {
        QToolTip::showText(QCursor::pos(),
                           QStringLiteral("当前行:%1 总行数:%2").arg(at.row() + 1).arg(ticket_lines->rowCount()),
                           m_dztj);
    });
}

std::optional<recommendation_result> Tf_zntj::run(const recommendation_request& request) {
    // The same window serves repeated calls, so plan selection and spin box values carry over, and
    // start has to reset what must not, such as the transfer flag and the tickets.
    Tf_zntj* w = shared_instance<Tf_zntj>();
    w->start(request);
    w->exec();
    // Every close answers: the shell stores the plans after it took the answer over.
    return w->read();
}

void Tf_zntj::start(const recommendation_request&) {
    to_combination = false;
    tickets.clear();
    {
        // The first entry added to an empty box becomes current and emits currentIndexChanged.
        // Unblocked, that would start a calculation before ctx_ and plans are loaded.
        const QSignalBlocker quiet_issue(cb_ycqh);
        const QSignalBlocker quiet_start(cb_fstj_qsq);
        fill_issue_selector(cb_ycqh);
        fill_issue_selector(cb_fstj_qsq);
        // The entry for the issue not yet drawn goes behind the drawn ones and is preselected.
        // prediction_row recognises it by its position past the last draw.
        cb_ycqh->addItem(QString::fromUtf8(not_drawn_issue_text));
        cb_ycqh->setCurrentIndex(cb_ycqh->count() - 1);
        // Starts 50 entries before the end: with 120 issues that is index 70. With 30 issues the
        // difference is negative and index 0 is used; an empty box stays without a selection.
        cb_fstj_qsq->setCurrentIndex(cb_fstj_qsq->count() > 0 ? std::max(0, cb_fstj_qsq->count() - 50) : -1);
    }
    try {
        ctx_ = current_recommendation_context();
    } catch (const range_error& e) {
        // An empty context replaces the one of an earlier use, so nothing goes on computing with
        // the draws of another lottery type.
        ctx_ = recommendation_context{};
        show_message(e.what());
    }
    // Needs the main count of the new context, so it has to follow the block above. It runs before
    // the early return, so the plans are loaded for an empty context too.
    load_recommendation_plans(plans, ctx_.main.count(), random);
    if (ctx_.main.count() == 0) return;  // a type the plans cannot number: said once above
    // The blockers swallowed the selectors' signals, so both tabs are calculated explicitly here.
    b_jsClick();
    b_fstj_jsClick();
}

recommendation_result Tf_zntj::read() const {
    recommendation_result r;
    r.to_combination = to_combination;
    // The transfer button of each tab sits on that tab, so the open tab tells which set of numbers
    // was meant. Tickets and compound numbers are both passed along, whichever tab is open.
    r.compound = pc->currentWidget() == ts_fstj;
    r.tickets = tickets;
    r.compound_numbers = compound_numbers;
    r.compound_count_text = e_fstj_zh->text().toStdString();
    return r;
}

void Tf_zntj::save_plans() const { save_recommendation_plans(plans); }

// Returns a reference into plans, so a handler that writes through it changes the plan itself. The
// calculations take a copy instead.
tzntj_plan& Tf_zntj::single_plan() { return plans.single[static_cast<std::size_t>(normalised(cb_fa))]; }
tzntj_plan& Tf_zntj::compound_plan() { return plans.compound[static_cast<std::size_t>(normalised(cb_fstj_fa))]; }

// Rows count from 1, entries from 0. With 120 draws, index 119 gives row 120, while index 120 and
// a missing selection both give 121. A row past ctx_.rows() is the sign for "not drawn yet" that
// the callers test.
int32_t Tf_zntj::prediction_row() const {
    const int i = cb_ycqh->currentIndex();
    return (i < 0 || i >= ctx_.rows()) ? ctx_.rows() + 1 : i + 1;
}

void Tf_zntj::close_with(bool transfer) {
    // Set before the window closes, because run reads it as soon as exec returns.
    to_combination = transfer;
    ok();
}

// Computes the tickets for the selected plan and issue and lists them. The tickets stay in the
// member, and checking, saving and transferring work on that stored result, not on a new
// calculation.
void Tf_zntj::b_jsClick() {
    const tzntj_plan plan = single_plan();
    tickets.clear();
    const int32_t r = prediction_row();
    tickets = plan_tickets(ctx_, plan, r, std::min(e_tjzs->value(), max_tickets));
    const bool two = lotto_type();
    // For a drawn issue the hits are added to each line; for the coming one there is nothing to
    // compare with.
    const bool drawn = r <= ctx_.rows();
    const tcpstyle& type = lottery_types[cur_lottery_type];
    std::vector<QString> lines;
    lines.reserve(tickets.size());
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        // A ticket holds its main numbers first and the extra numbers right behind them: with 6
        // main and 1 extra, the extra one starts at offset 6.
        const std::span<const uint8_t> main(tickets[i].data(), static_cast<std::size_t>(ctx_.main_count));
        const std::span<const uint8_t> extra(tickets[i].data() + ctx_.main_count,
                                             static_cast<std::size_t>(ctx_.extra_count));
        // The running number is padded to four places, so ticket 42 shows as 0042 and the limit of
        // 1000 still fits.
        std::string line = (i + 1 < 10     ? "000"
                            : i + 1 < 100  ? "00"
                            : i + 1 < 1000 ? "0"
                                           : "") +
                           std::to_string(i + 1) + "  " + plan_numbers_text(main, two);
        if (ctx_.extra_count > 0) line += " + " + plan_numbers_text(extra, two);
        if (drawn) {
            const auto [hm, he] = plan_hits(ctx_, r, main, extra);
            line += "    中出" + zone_label(type.main_label, "红号") + std::to_string(hm) + "个";
            if (ctx_.extra_count > 0) line += "，" + zone_label(type.extra_label, "蓝号") + std::to_string(he) + "个";
        }
        lines.push_back(QString::fromStdString(line));
    }
    ticket_lines->set_rows(std::move(lines));
}

void Tf_zntj::b_rewardClick() {
    const int32_t r = prediction_row();
    // Must come before the hit count, since ctx_.issues and plan_hits are asked for row r, which
    // has no draw in this case.
    if (r > ctx_.rows()) {
        show_message("预测期尚未开奖，无法对奖");
        return;
    }
    std::map<std::pair<int, int>, int> counts;
    for (const auto& t : tickets)
        ++counts[plan_hits(
            ctx_, r, std::span<const uint8_t>(t.data(), static_cast<std::size_t>(ctx_.main_count)),
            std::span<const uint8_t>(t.data() + ctx_.main_count, static_cast<std::size_t>(ctx_.extra_count)))];
    std::vector<std::string> lines{"第" + std::to_string(ctx_.issues[static_cast<std::size_t>(r)]) + "期对奖结果（共" +
                                   std::to_string(tickets.size()) + "注）："};
    for (const std::string& l : hit_table_lines(counts)) lines.push_back(l);
    show_message(join_lines(lines), "对奖");
}

// Applies the current plan to the drawn issues of the chosen range and adds up the hits over them.
// The tickets are computed anew for each draw, so the list on the page and the stored tickets stay
// as they were.
void Tf_zntj::b_historyClick() {
    const auto range = Tf_history_check_fw::run();
    if (!range) return;
    const tzntj_plan plan = single_plan();
    const int32_t count = std::min(e_tjzs->value(), max_tickets);
    std::map<std::pair<int, int>, int> counts;
    int draws = 0;
    for (int32_t r = 1; r <= ctx_.rows(); ++r) {
        const int32_t issue = ctx_.issues[static_cast<std::size_t>(r)];
        // The range is given in issue numbers, not rows, and includes both ends. If no issue falls
        // into it, the message has just its heading with 0 draws.
        if (issue < range->first || issue > range->second) continue;
        ++draws;
        for (const auto& t : plan_tickets(ctx_, plan, r, count))
            ++counts[plan_hits(
                ctx_, r, std::span<const uint8_t>(t.data(), static_cast<std::size_t>(ctx_.main_count)),
                std::span<const uint8_t>(t.data() + ctx_.main_count, static_cast<std::size_t>(ctx_.extra_count)))];
    }
    std::vector<std::string> lines{std::to_string(range->first) + "期至" + std::to_string(range->second) + "期（共" +
                                   std::to_string(draws) + "期）每期" + std::to_string(count) + "注的验证结果："};
    for (const std::string& l : hit_table_lines(counts)) lines.push_back(l);
    show_message(join_lines(lines), "历史验证");
}

// Passes the plan's lucky number and the capped ticket count to the optimiser. If it returns a
// parameter, that goes into the plan and the list is recalculated; a cancel changes nothing.
void Tf_zntj::b_yhClick() {
    tzntj_plan& plan = single_plan();
    plan_optimiser_request q;
    q.caption = "单注推荐方案优化";
    q.info = "每期" + e_tjzs->text().toStdString() + "注";
    q.lucky_number = plan.lucky_number;
    q.tickets_per_draw = std::min(e_tjzs->value(), max_tickets);
    q.compound_mode = false;
    if (const std::optional<int32_t> p = Tf_dztj_yh::run(q)) {
        plan.plan_param = *p;
        b_jsClick();
    }
}

void Tf_zntj::b_luckyparamClick() {
    tzntj_plan& plan = single_plan();
    // The dialog opens with the plan's present lucky number and the plan is changed only when a
    // number comes back.
    if (const std::optional<int32_t> lucky = Tf_luckyparam::run(plan.lucky_number)) {
        plan.lucky_number = *lucky;
        b_jsClick();
    }
}

void Tf_zntj::b_qqqClick() {
    tzntj_plan& plan = single_plan();
    // Writes the same field as b_luckyparamClick, but this dialog is given no starting number.
    if (const std::optional<int32_t> lucky = Tf_qqq::run()) {
        plan.lucky_number = *lucky;
        b_jsClick();
    }
}

void Tf_zntj::b_dzzhClick() { close_with(true); }

// Writes the stored tickets to a text file, one per line, with the separators the user chose.
// Cancelling either dialog ends it before anything is written.
void Tf_zntj::Button1Click() {
    const std::optional<print_format_result> seps = Tf_printzh::run({});
    if (!seps) return;
    const std::optional<std::string> file =
        messages().choose_save_file("保存组号结果", "组号结果文件(*.txt)|*.txt", working_folder());
    if (!file) return;
    const std::string between = separator_of(seps->between_numbers);
    const std::string zones = separator_of(seps->between_zones);
    const int width = work_main_count + work_extra_count;
    std::string text;
    for (const auto& t : tickets) {
        for (int j = 0; j < width && j < 9; ++j) {
            text += two_digit(t[static_cast<std::size_t>(j)]);
            // Leaves before a separator is added, so a line does not end in one.
            if (j == width - 1) break;
            // The zone separator replaces the normal one after the last main number. With 6 + 1
            // numbers, a blank and a plus give 01 02 03 04 05 06+07: the plus follows j = 5.
            text += (j == work_main_count - 1 && work_extra_count > 0) ? zones : between;
        }
        text += "\r\n";
    }
    write_file_atomic(with_extension(*file, ".txt"), text);
}

void Tf_zntj::b_saveClick() {
    const std::optional<std::string> file =
        messages().choose_save_file("保存单注推荐方案配置文件", single_filter, app_path("save/"));
    // The file takes the whole set of single plans, not just the selected one. The compound plans
    // have a file type of their own.
    if (file) save_plan_copy(with_extension(*file, ".dz"), plans.single);
}

void Tf_zntj::b_loadClick() {
    const std::optional<std::string> file =
        messages().choose_open_file("保存单注推荐方案配置文件", single_filter, app_path("save/"));
    // A cancelled dialog or a failed load skips the recalculation, so the list stays as it was.
    if (file && load_plan_copy(*file, plans.single)) b_jsClick();
}

// Pulls an entry above the limit back: 1500 becomes 1000 and a message names the range. A change
// of the count does not recalculate the list; the new value counts from the next calculation on.
void Tf_zntj::e_tjzsChange() {
    if (e_tjzs->value() <= max_tickets) return;
    {
        // setValue would emit valueChanged and enter this handler a second time.
        const QSignalBlocker quiet(e_tjzs);
        e_tjzs->setValue(max_tickets);
    }
    show_message("推荐注数取值范围是1~1000注");
}

void Tf_zntj::b_fstj_jsClick() {
    const tzntj_plan plan = compound_plan();
    const int main_size = e_fstj_zh->value();
    // Without an extra zone the second spin box has no meaning, so its value is replaced by 0 and
    // cannot fail the size test.
    const int extra_size = ctx_.extra_count > 0 ? e_fstj_fh->value() : 0;
    if (main_size > ctx_.main_size() || extra_size > ctx_.extra_size()) {
        // Names the limit of the zone that is too large, the main zone first if both are. The
        // table keeps its earlier rows.
        show_message(compound_size_text(main_size > ctx_.main_size() ? ctx_.main_size() : ctx_.extra_size()));
        return;
    }
    // Lives until the end of the method, so it spans the computing of the rows, the filling of the
    // table and the scrolling.
    const wait_scope wait("正在计算中，请稍候...");
    // Turns the entry index into a row counted from 1: index 70 starts at row 71, and a missing
    // selection starts at row 1.
    const int first = std::max(0, cb_fstj_qsq->currentIndex()) + 1;
    compound_lines->set_rows(compound_history_rows(ctx_, plan, first, main_size, extra_size, lotto_type()));
    // The rows run towards the newest issue, so the end of the table is the part of interest.
    sg_fstj->scrollToBottom();
}

void Tf_zntj::b_fstj_yhClick() {
    tzntj_plan& plan = compound_plan();
    plan_optimiser_request q;
    q.caption = "复式推荐方案优化";
    q.info = "推荐号码个数" + e_fstj_zh->text().toStdString();
    q.lucky_number = plan.lucky_number;
    q.compound_main_count = e_fstj_zh->value();
    q.compound_extra_count = ctx_.extra_count > 0 ? e_fstj_fh->value() : 0;
    q.compound_mode = true;
    // The same size test as in b_fstj_jsClick, made before the optimiser opens so that it is not
    // started with more numbers than the lottery type has.
    if (q.compound_main_count > ctx_.main_size() || q.compound_extra_count > ctx_.extra_size()) {
        show_message(
            compound_size_text(q.compound_main_count > ctx_.main_size() ? ctx_.main_size() : ctx_.extra_size()));
        return;
    }
    if (const std::optional<int32_t> p = Tf_dztj_yh::run(q)) {
        plan.plan_param = *p;
        b_fstj_jsClick();
    }
}

void Tf_zntj::b_fstj_luckyClick() {
    tzntj_plan& plan = compound_plan();
    // Changes the selected compound plan; the single plans keep their own lucky numbers.
    if (const std::optional<int32_t> lucky = Tf_luckyparam::run(plan.lucky_number)) {
        plan.lucky_number = *lucky;
        b_fstj_jsClick();
    }
}

void Tf_zntj::b_fstj_qqqClick() {
    tzntj_plan& plan = compound_plan();
    if (const std::optional<int32_t> lucky = Tf_qqq::run()) {
        plan.lucky_number = *lucky;
        b_fstj_jsClick();
    }
}

// Reads the main numbers of the last row back from its displayed text and closes the window to
// transfer them. It therefore depends on the exact spacing of the compound text.
void Tf_zntj::b_fstj_dzzhClick() {
    const std::vector<compound_history_row>& lines = compound_lines->rows();
    // The first line is the title row, so fewer than two lines means that there is no compound to
    // take.
    QString text = lines.size() >= 2 ? lines.back().numbers.trimmed() : QString();
    if (text.isEmpty()) return;
    // Keeps the part before the zone separator, so the extra numbers are not read as main ones.
    if (work_extra_count >= 1) text = text.section(QStringLiteral(" ："), 0, 0);
    const bool two = lotto_type();
    const int count = std::min(e_fstj_zh->value(), static_cast<int>(compound_numbers.size()));
    // Filled apart from the member and copied at the end, so a refusal halfway leaves
    // compound_numbers unchanged. Places past the count stay 0.
    std::array<uint8_t, 50> numbers{};
    for (int k = 1; k <= count; ++k) {
        bool ok_number = false;
        // Two-digit numbers start every three characters, single digits every two. In "03 11 25"
        // the second is at position 3, giving 11; in "3 5 8" the third is at position 4, giving 8.
        const QString part = two ? text.mid(3 * (k - 1), 2) : text.mid(2 * (k - 1), 1);
        const int v = part.toInt(&ok_number);
        // Past the end of the text the part is empty and does not convert. This happens when the
        // count was raised after the last calculation: 15 wanted numbers with 12 in the row stop
        // at the thirteenth.
        if (!ok_number) {
            show_message("推荐号码个数多于复式中的号码");
            return;
        }
        numbers[static_cast<std::size_t>(k - 1)] = static_cast<uint8_t>(v);
    }
    compound_numbers = numbers;
    close_with(true);
}

void Tf_zntj::b_fstj_savefaClick() {
    const std::optional<std::string> file =
        messages().choose_save_file("保存复式推荐方案配置文件", compound_filter, app_path("save/"));
    // Stores the whole set of compound plans under its own extension, apart from the single plans.
    if (file) save_plan_copy(with_extension(*file, ".fs"), plans.compound);
}

void Tf_zntj::cb_fstj_loadfaClick() {
    const std::optional<std::string> file =
        messages().choose_open_file("保存复式推荐方案配置文件", compound_filter, app_path("save/"));
    // Loads into the compound plans alone, so the single tab needs no new calculation.
    if (file && load_plan_copy(*file, plans.compound)) b_fstj_jsClick();
}
