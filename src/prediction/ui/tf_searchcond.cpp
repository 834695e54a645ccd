/*
 * Builds and drives the modal window that searches indicator lines for limit conditions over a
 * stretch of draws. Lines are typed or appended from the indicator set, the derived indicators or
 * a file; the ticked features, theories and range become a limit_search_params, and the search
 * runs as a long job on a snapshot of work_set. Its hits go through set_hits, which keeps hits_,
 * the visible list and the shared limit_search_hits() in step. Checking, analysis, tidying and
 * export then work on those hits, while the history check runs the search again from the input and
 * leaves them alone.
 */
#include "prediction/ui/tf_searchcond.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/typed_requests.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "prediction/limit_search_hits.h"
#include "prediction/ui/tf_searchcond_dialogs.h"
#include "prediction/ui/tf_zbps.h"
#include "shell/desktop.h"
#include "shell/dialog_requests.h"
#include "shell/issue_chooser.h"
#include "shell/ui/long_job_bar.h"
#include "shell/ui/tf_qh.h"
#include "store/draw_tables.h"
#include "store/evaluation_job.h"
#include "store/history_snapshot.h"
#include "store/lottery_types.h"

namespace {

constexpr const char* condition_load_filter = "载入条件(*.txt)|*.txt";
constexpr const char* condition_save_filter = "保存条件(*.txt)|*.txt";

QCheckBox* search_box(const char* name, const QString& text, bool ticked, QWidget* parent) {
    auto* b = new QCheckBox(text, parent);
    b->setObjectName(name);
    b->setChecked(ticked);
    return b;
}

// An empty text gives no lines; split alone would return one empty string for it. Blank lines
// inside the text are kept, so "a", a blank line and "b" give three entries, and callers that
// search drop them with non_empty_lines.
std::vector<std::string> text_lines(const QString& text) {
    std::vector<std::string> out;
    if (text.isEmpty()) return out;
    for (const QString& l : text.split('\n')) out.push_back(l.toStdString());
    return out;
}

// Reads the text rather than the index, since these combos are editable and may hold a number that
// is not among their items. Text that is no number, or one too large for an int, gives nothing.
std::optional<int32_t> combo_number(const QComboBox* c) {
    bool ok = false;
    const int v = c->currentText().trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return v;
}

}  // namespace

Tf_searchcond::Tf_searchcond(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_searchcond");
    setWindowTitle(QStringLiteral("极限条件搜索"));
    QGroupBox* input = make_input_panel();
    auto* middle = new QVBoxLayout;
    middle->addWidget(make_features_panel());
    middle->addWidget(make_theories_panel());
    middle->addWidget(make_range_panel());
    middle->addStretch(1);
    middle->addLayout(make_actions_row());
    QGroupBox* found = make_hits_panel();

    // b_searchClick hands this bar to its job and sets it to 100 once the hits are listed.
    pb1 = new QProgressBar(this);
    pb1->setObjectName("pb1");
    pb1->setRange(0, 100);
    pb1->setValue(0);
    auto* columns = new QHBoxLayout;
    columns->addWidget(input, 3);
    columns->addLayout(middle, 4);
    columns->addWidget(found, 4);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(pb1);
    resize(1240, 700);
    // Both lists exist from here on: the hints count them.
    connect(m_searchcond, &QPlainTextEdit::textChanged, this, &Tf_searchcond::update_hints);
}

// The input list and its buttons.
QGroupBox* Tf_searchcond::make_input_panel() {
    auto* input = new QGroupBox(QStringLiteral("待搜索的指标"), this);
    m_searchcond = new QPlainTextEdit(input);
    m_searchcond->setObjectName("m_searchcond");
    // An indicator is one line of text, so without wrapping a visible row is also one indicator.
    m_searchcond->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* b_syszb = named_button("追加系统指标", "b_syszb", input);
    auto* b_zbps = named_button("追加派生指标", "b_zbps", input);
    auto* b_load = named_button("追加载入", "b_load", input);
    auto* b_save = named_button("保存", "b_save", input);
    auto* b_clear = named_button("清除", "b_clear", input);
    auto* input_buttons = new QGridLayout;
    input_buttons->addWidget(b_syszb, 0, 0);
    input_buttons->addWidget(b_zbps, 0, 1);
    input_buttons->addWidget(b_load, 1, 0);
    input_buttons->addWidget(b_save, 1, 1);
    input_buttons->addWidget(b_clear, 2, 0);
    auto* input_layout = new QVBoxLayout(input);
    input_layout->addWidget(m_searchcond, 1);
    input_layout->addLayout(input_buttons);
    connect(b_syszb, &QPushButton::clicked, this, &Tf_searchcond::b_syszbClick);
    connect(b_zbps, &QPushButton::clicked, this, &Tf_searchcond::b_zbpsClick);
    connect(b_load, &QPushButton::clicked, this, &Tf_searchcond::b_loadClick);
    connect(b_save, &QPushButton::clicked, this, &Tf_searchcond::b_saveClick);
    // Clearing the editor emits textChanged, which brings the count in the tooltip up to date
    // without further code.
    connect(b_clear, &QPushButton::clicked, m_searchcond, &QPlainTextEdit::clear);
    return input;
}

// The features, three a row, the divisor beside 除, and 全选 / 默认 below.
QGroupBox* Tf_searchcond::make_features_panel() {
    auto* features = new QGroupBox(QStringLiteral("依据的特性"), this);
    // Listed in the order of limit_feature: position f ties together the object name, the box in
    // cb_tx and the flag p.features[f] in params. A feature inserted in the enum needs its name at
    // the same place here, or the names after it move to the wrong boxes.
    static const std::array<const char*, limit_feature_count> feature_names{
        "cb_tx_zb",    "cb_tx_sj",    "cb_tx_jo",   "cb_tx_zh",   "cb_tx_wdzh", "cb_tx_wddx",
        "cb_tx_wddzx", "cb_tx_012",   "cb_tx_c4ys", "cb_tx_c5ys", "cb_tx_c6ys", "cb_tx_ys",
        "cb_tx_wdyy",  "cb_tx_wdlwr", "cb_tx_lgc",  "cb_tx_fgz",  "cb_tx_spj"};
    auto* feature_grid = new QGridLayout(features);
    for (int f = 0; f < limit_feature_count; ++f) {
        const auto feature = static_cast<limit_feature>(f);
        // The divisor box gets only the first word as its text, because the combo and the word for
        // remainder follow it in the same cell. The other boxes take their full name.
        const QString text = feature == limit_feature::mod_n ? QStringLiteral("除")
                                                             : QString::fromStdString(limit_feature_name(feature, 7));
        // The first two features start ticked, the same choice that Button2Click restores; change
        // both together.
        cb_tx[static_cast<std::size_t>(f)] =
            search_box(feature_names[static_cast<std::size_t>(f)], text, f < 2, features);
    }
    combo_tx_ys = editable_number_combo(features, "combo_tx_ys", 2, 20, QStringLiteral("7"));
    for (int f = 0; f < limit_feature_count; ++f) {
        // Three to a row: feature 7 lands in row 2, column 1. The 17 names above fill rows 0 to 5,
        // which is why the two buttons below go into row 6.
        const int row = f / 3, col = f % 3;
        if (static_cast<limit_feature>(f) == limit_feature::mod_n) {
            auto* mod = new QHBoxLayout;
            mod->addWidget(cb_tx[static_cast<std::size_t>(f)]);
            mod->addWidget(combo_tx_ys);
            mod->addWidget(new QLabel(QStringLiteral("余数"), features));
            mod->addStretch(1);
            feature_grid->addLayout(mod, row, col);
        } else {
            feature_grid->addWidget(cb_tx[static_cast<std::size_t>(f)], row, col);
        }
    }
    auto* Button1 = named_button("全选", "Button1", features);
    auto* Button2 = named_button("默认", "Button2", features);
    feature_grid->addWidget(Button1, 6, 0);
    feature_grid->addWidget(Button2, 6, 1);
    connect(Button1, &QPushButton::clicked, this, &Tf_searchcond::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tf_searchcond::Button2Click);
    return features;
}

// The theories and the tolerance.
QGroupBox* Tf_searchcond::make_theories_panel() {
    auto* theories = new QGroupBox(QStringLiteral("排除依据的理论"), this);
    cb_ll_xl = search_box("cb_ll_xl", QStringLiteral("序列"), false, theories);
    combo_ll_xl_from = editable_number_combo(theories, "combo_ll_xl_from", 1, 100, QStringLiteral("5"));
    combo_ll_xl_to = editable_number_combo(theories, "combo_ll_xl_to", 1, 100, QStringLiteral("15"));
    // The box starts unticked and toggled fires only on a change, so the disabled start must be
    // set by hand. params still reads both texts while they are disabled, so they need to hold
    // numbers even then.
    combo_ll_xl_from->setEnabled(false);
    combo_ll_xl_to->setEnabled(false);
    cb_ll_yclimit = search_box("cb_ll_yclimit", QStringLiteral("遗传极限"), true, theories);
    cb_rc = search_box("cb_rc", QStringLiteral("条件是否都容错"), false, theories);
    cb_zrc = search_box("cb_zrc", QStringLiteral("总容错"), false, theories);
    combo_rcnumfrom = editable_number_combo(theories, "combo_rcnumfrom", 1, 15, QStringLiteral("3"));
    combo_rcnumto = editable_number_combo(theories, "combo_rcnumto", 1, 15, QStringLiteral("3"));
    cb_ll_jdjx = search_box("cb_ll_jdjx", QStringLiteral("历史极大和极小"), true, theories);
    // These are not placed in the layout and stay invisible. Hiding does not switch a choice off:
    // cb_ll_jdjx starts ticked and params goes on reading it into history_extremes.
    for (QWidget* hidden : std::initializer_list<QWidget*>{cb_zrc, combo_rcnumfrom, combo_rcnumto, cb_ll_jdjx})
        hidden->setVisible(false);
    auto* sequence = new QHBoxLayout;
    sequence->addWidget(cb_ll_xl);
    sequence->addWidget(combo_ll_xl_from);
    sequence->addWidget(new QLabel(QStringLiteral("<=序列长度<="), theories));
    sequence->addWidget(combo_ll_xl_to);
    sequence->addStretch(1);
    auto* theory_layout = new QVBoxLayout(theories);
    theory_layout->addLayout(sequence);
    theory_layout->addWidget(cb_ll_yclimit);
    theory_layout->addWidget(cb_rc);
    connect(cb_ll_xl, &QCheckBox::toggled, this, [this](bool on) {
        combo_ll_xl_from->setEnabled(on);
        combo_ll_xl_to->setEnabled(on);
    });
    return theories;
}

// The search range: every issue, the newest n, or two issues chosen by hand.
QGroupBox* Tf_searchcond::make_range_panel() {
    auto* range = new QGroupBox(QStringLiteral("搜索区域"), this);
    // The three radio buttons share one parent, which is what makes them exclude each other; the
    // layouts they sit in play no part.
    rb_allqs = new QRadioButton(QStringLiteral("所有期"), range);
    rb_allqs->setObjectName("rb_allqs");
    rb_nearqs = new QRadioButton(QStringLiteral("近"), range);
    rb_nearqs->setObjectName("rb_nearqs");
    rb_nearqs->setChecked(true);
    e_nearqs = spin_box(range, "e_nearqs", 1, 100000, 50);
    e_nearqs->setSingleStep(10);
    rb_selfqs = new QRadioButton(QStringLiteral("自定义区域"), range);
    rb_selfqs->setObjectName("rb_selfqs");
    cb_startfrom = new QComboBox(range);
    cb_startfrom->setObjectName("cb_startfrom");
    cb_startfrom->setEditable(true);
    cb_to = new QComboBox(range);
    cb_to->setObjectName("cb_to");
    cb_to->setEditable(true);
    for (QComboBox* c : {cb_startfrom, cb_to}) c->setMinimumContentsLength(10);
    auto* near = new QHBoxLayout;
    near->addWidget(rb_allqs);
    near->addWidget(rb_nearqs);
    near->addWidget(e_nearqs);
    near->addWidget(new QLabel(QStringLiteral("期"), range));
    near->addStretch(1);
    auto* custom = new QHBoxLayout;
    custom->addWidget(rb_selfqs);
    custom->addWidget(cb_startfrom);
    custom->addWidget(new QLabel(QStringLiteral("<=搜索区域<="), range));
    custom->addWidget(cb_to);
    custom->addStretch(1);
    auto* range_layout = new QVBoxLayout(range);
    range_layout->addLayout(near);
    range_layout->addLayout(custom);
    connect(rb_allqs, &QRadioButton::clicked, this, &Tf_searchcond::rb_allqsClick);
    connect(rb_nearqs, &QRadioButton::clicked, this, &Tf_searchcond::rb_nearqsClick);
    // A new count moves the range only while the nearest-issues mode is on; in the other modes it
    // must not overwrite the chosen range.
    connect(e_nearqs, &QSpinBox::valueChanged, this, [this] {
        if (rb_nearqs->isChecked()) rb_nearqsClick();
    });
    // activated comes only from a choice by the user. The handlers that set these combos by
    // setCurrentIndex therefore do not switch the window to the custom range, as they would with
    // currentIndexChanged.
    connect(cb_startfrom, &QComboBox::activated, this, &Tf_searchcond::range_chosen_by_hand);
    connect(cb_to, &QComboBox::activated, this, &Tf_searchcond::range_chosen_by_hand);
    return range;
}

// 开始搜索, 形成条件, 历史验证 and 返回 under the middle column.
QHBoxLayout* Tf_searchcond::make_actions_row() {
    auto* b_search = named_button("开始搜索", "b_search", this);
    auto* b_gencond = named_button("形成条件", "b_gencond", this);
    auto* b_hitory = named_button("历史验证", "b_hitory", this);
    auto* b_return = named_button("返回", "b_return", this);
    auto* actions = new QHBoxLayout;
    for (QPushButton* b : {b_search, b_gencond, b_hitory, b_return}) actions->addWidget(b);
    connect(b_search, &QPushButton::clicked, this, &Tf_searchcond::b_searchClick);
    connect(b_gencond, &QPushButton::clicked, this, &Tf_searchcond::b_gencondClick);
    connect(b_hitory, &QPushButton::clicked, this, &Tf_searchcond::b_hitoryClick);
    connect(b_return, &QPushButton::clicked, this, &shared_dialog::reject);
    return actions;
}

// The hits and their buttons.
QGroupBox* Tf_searchcond::make_hits_panel() {
    auto* found = new QGroupBox(QStringLiteral("搜索结果"), this);
    m_fitcond = new QListWidget(found);
    m_fitcond->setObjectName("m_fitcond");
    auto* b_check = named_button("核对", "b_check", found);
    auto* b_fitcond_zbpx = named_button("指标剖析", "b_fitcond_zbpx", found);
    auto* b_yhzl = named_button("优化整理", "b_yhzl", found);
    auto* b_fitcond_clear = named_button("清除", "b_fitcond_clear", found);
    auto* found_buttons = new QGridLayout;
    found_buttons->addWidget(b_check, 0, 0);
    found_buttons->addWidget(b_fitcond_zbpx, 0, 1);
    found_buttons->addWidget(b_yhzl, 1, 0);
    found_buttons->addWidget(b_fitcond_clear, 1, 1);
    auto* found_layout = new QVBoxLayout(found);
    found_layout->addWidget(m_fitcond, 1);
    found_layout->addLayout(found_buttons);
    connect(b_check, &QPushButton::clicked, this, &Tf_searchcond::b_checkClick);
    connect(b_fitcond_zbpx, &QPushButton::clicked, this, &Tf_searchcond::b_fitcond_zbpxClick);
    connect(b_yhzl, &QPushButton::clicked, this, &Tf_searchcond::b_yhzlClick);
    connect(b_fitcond_clear, &QPushButton::clicked, this, &Tf_searchcond::b_fitcond_clearClick);
    return found;
}

// Nothing in the request is read. The preparation for an opening hangs on showEvent, so it happens
// however the window is shown.
void Tf_searchcond::run(const condition_search_request&) { shared_instance<Tf_searchcond>()->exec(); }

void Tf_searchcond::showEvent(QShowEvent* event) {
    shared_dialog::showEvent(event);
    FormShow();
}

// Refills both combos from work_set, so draws added since the last showing appear. Clearing loses
// the selection, hence the range is set again from the mode in force: all, nearest, or the two
// remembered issues.
void Tf_searchcond::FormShow() {
    cb_startfrom->clear();
    cb_to->clear();
    for (const int32_t issue : table_issues(work_set)) {
        cb_startfrom->addItem(QString::number(issue));
        cb_to->addItem(QString::number(issue));
    }
    if (rb_allqs->isChecked())
        rb_allqsClick();
    else if (rb_nearqs->isChecked())
        rb_nearqsClick();
    else {
        // The index comes first and the text second. An issue that is no longer in the table gives
        // index -1, which empties the edit field; setting the text afterwards still shows the
        // number. Such a range has no row and params_or_say refuses it.
        cb_startfrom->setCurrentIndex(cb_startfrom->findText(QString::number(custom_from_issue)));
        cb_to->setCurrentIndex(cb_to->findText(QString::number(custom_to_issue)));
        cb_startfrom->setCurrentText(QString::number(custom_from_issue));
        cb_to->setCurrentText(QString::number(custom_to_issue));
    }
    update_hints();
}

// Without any issue both combos end at index -1, which params_or_say later reports as a wrong
// range.
void Tf_searchcond::rb_allqsClick() {
    cb_startfrom->setCurrentIndex(0);
    cb_to->setCurrentIndex(cb_to->count() - 1);
}

void Tf_searchcond::rb_nearqsClick() {
    const int rows = cb_to->count();
    cb_to->setCurrentIndex(rows - 1);
    // near_range_start counts rows from 1 and the combo from 0, hence the - 1. An empty table is
    // handled apart, as it has no first row to compute.
    cb_startfrom->setCurrentIndex(rows == 0 ? -1 : near_range_start(rows, e_nearqs->value()) - 1);
}

void Tf_searchcond::range_chosen_by_hand() {
    if (rb_selfqs->isChecked()) return;
    // setChecked emits toggled but not clicked, so neither of the other modes' handlers runs and
    // the pair just chosen stays in the combos.
    rb_selfqs->setChecked(true);
    custom_from_issue = cb_startfrom->currentText().toInt();
    custom_to_issue = cb_to->currentText().toInt();
}

void Tf_searchcond::Button1Click() {
    for (QCheckBox* b : cb_tx) b->setChecked(true);
}

void Tf_searchcond::Button2Click() {
    for (std::size_t f = 0; f < cb_tx.size(); ++f) cb_tx[f]->setChecked(f < 2);
}

std::vector<std::string> Tf_searchcond::input_lines() const { return text_lines(m_searchcond->toPlainText()); }

// Takes the texts as displayed, which after a check are the lines b_checkClick wrote back, not
// necessarily those that limit_hit_line made.
std::vector<std::string> Tf_searchcond::hit_lines() const {
    std::vector<std::string> out;
    for (int i = 0; i < m_fitcond->count(); ++i) out.push_back(m_fitcond->item(i)->text().toStdString());
    return out;
}

// The one place where the hits change. Line i must describe hit i, because the list row is later
// used as an index into hits_. The shared list is emptied through its count and filled again, so
// other readers of limit_search_hits() see the same hits in the same order.
void Tf_searchcond::set_hits(std::vector<tselfzbnode> hits, const std::vector<std::string>& lines) {
    hits_ = std::move(hits);
    limit_search_hits().count = 0;
    for (const tselfzbnode& h : hits_) limit_search_hits().append(h);
    fill_lines(m_fitcond, lines);
    update_hints();
}

void Tf_searchcond::append_input(const std::vector<std::string>& lines) {
    for (const std::string& l : lines) m_searchcond->appendPlainText(QString::fromStdString(l));
}

void Tf_searchcond::update_hints() {
    // An empty document still has one block, so blockCount alone would report one line for an
    // empty box. Blank lines between indicators are counted here, although the search ignores
    // them.
    const QString lines = QString::number(m_searchcond->toPlainText().isEmpty() ? 0 : m_searchcond->blockCount());
    m_searchcond->setToolTip(QStringLiteral("共") + lines + QStringLiteral("条"));
    m_fitcond->setToolTip(QStringLiteral("共") + QString::number(m_fitcond->count()) + QStringLiteral("条"));
}

void Tf_searchcond::b_syszbClick() {
    // Tf_loadsyszb answers with row positions in indicator_set_rows(), which indicator_set_lines
    // turns into text. A cancelled dialog gives nothing and leaves the input as it was.
    const std::optional<std::vector<int>> ticked = Tf_loadsyszb::run(indicator_set_rows());
    if (!ticked) return;
    append_input(indicator_set_lines(*ticked));
}

void Tf_searchcond::b_zbpsClick() {
    if (const std::optional<std::vector<std::string>> lines = Tf_zbps::run()) append_input(*lines);
}

void Tf_searchcond::b_loadClick() {
    const auto chosen = messages().choose_open_file(" 载入条件", condition_load_filter, working_folder());
    if (!chosen || chosen->empty()) return;
    try {
        // The whole file is read before the first line is appended, so a failed read leaves the
        // input unchanged and ends in a message.
        append_input(read_condition_lines(*chosen));
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}

void Tf_searchcond::b_saveClick() {
    const auto chosen = messages().choose_save_file("保存条件", condition_save_filter, working_folder());
    if (!chosen || chosen->empty()) return;
    try {
        write_condition_lines(with_extension(*chosen, ".txt"), input_lines());
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}

// Collects the controls without showing any message. Gives nothing when the divisor or a sequence
// length is no number, or the divisor is below 1, since a remainder needs a positive divisor. The
// range is passed on unchecked; params_or_say judges it.
std::optional<limit_search_params> Tf_searchcond::params() const {
    limit_search_params p;
    for (std::size_t f = 0; f < cb_tx.size(); ++f) p.features[f] = cb_tx[f]->isChecked();
    const std::optional<int32_t> divisor = combo_number(combo_tx_ys);
    const std::optional<int32_t> from = combo_number(combo_ll_xl_from);
    const std::optional<int32_t> to = combo_number(combo_ll_xl_to);
    if (!divisor || *divisor < 1 || !from || !to) return std::nullopt;
    p.divisor = *divisor;
    p.sequence = cb_ll_xl->isChecked();
    p.sequence_from = *from;
    p.sequence_to = *to;
    p.inheritance = cb_ll_yclimit->isChecked();
    p.history_extremes = cb_ll_jdjx->isChecked();
    // A combo position stands for a row of work_set, so both lists must keep the order in which
    // FormShow filled them. Rows count from 1: position 0 is row 1, and no selection, -1, becomes
    // row 0.
    p.from_row = cb_startfrom->currentIndex() + 1;
    p.to_row = cb_to->currentIndex() + 1;
    return p;
}

std::optional<limit_search_params> Tf_searchcond::params_or_say() const {
    const std::optional<limit_search_params> p = params();
    if (!p) {
        show_message("除数和序列长度必须是正整数");
        return std::nullopt;
    }
    // Row 0 means that nothing is selected. A range of a single draw, with both rows equal, is
    // accepted.
    if (p->from_row < 1 || p->to_row < 1 || p->from_row > p->to_row) {
        show_message("请选择正确的搜索区域");
        return std::nullopt;
    }
    return p;
}

// The box is first rewritten without its blank lines, so what stands there afterwards is exactly
// what is searched. The checks come next, then the snapshot and the job.
void Tf_searchcond::b_searchClick() {
    const std::vector<std::string> lines = non_empty_lines(input_lines());
    QStringList kept;
    for (const std::string& l : lines) kept << QString::fromStdString(l);
    m_searchcond->setPlainText(kept.join('\n'));
    if (lines.empty()) {
        show_message(limit_search_no_indicator_text);
        return;
    }
    const std::optional<limit_search_params> p = params_or_say();
    if (!p) return;
    limit_search_outcome found;
    // The job reads this snapshot, taken here on the thread that owns work_set.
    const history_snapshot history = work_set_snapshot();
    const bool done = run_long_job_with_bar(pb1, "正在搜索极限条件...", [&](job_control& control) {
        found = search_limit_conditions(history, lines, *p, default_job_threads(), &control);
    });
    // A stopped or unfinished job returns before set_hits, so the hits of the previous search stay
    // in place.
    if (!done || !found.completed) return;
    // The texts are made before the hits are moved into set_hits; afterwards found.hits can no
    // longer be relied on.
    std::vector<std::string> hit_texts;
    for (const tselfzbnode& h : found.hits) hit_texts.push_back(limit_hit_line(h));
    set_hits(std::move(found.hits), hit_texts);
    pb1->setValue(100);
}

void Tf_searchcond::b_checkClick() {
    const std::optional<issue_pick_result> picked = Tf_qh::run({});
    if (!picked) return;
    int32_t issue = 0;
    try {
        // issue() throws when the picked text is no valid issue number, so the failure is caught
        // here and the check never starts.
        issue = picked->issue();
    } catch (const orvanta_error&) {
        show_message("期号有误");
        return;
    }
    // Lines and hits_ go in side by side, one line a hit. The rows are written back only after
    // both refusals below, so a check that fails leaves the list as it was.
    std::vector<std::string> lines = hit_lines();
    const limit_check_outcome o = check_limit_hits(lines, hits_, issue);
    if (!o.issue_found) {
        show_message("没有找到期号" + std::to_string(issue));
        return;
    }
    // bad_hit counts from 1 and 0 means none, so it goes into the message without adding one.
    if (o.bad_hit > 0) {
        show_message("第" + std::to_string(o.bad_hit) + "个指标有误");
        return;
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        m_fitcond->item(static_cast<int>(i))->setText(QString::fromStdString(lines[i]));
    show_message(limit_check_message(o));
}

void Tf_searchcond::b_fitcond_zbpxClick() {
    const int row = m_fitcond->currentRow();
    // The order of the tests matters: without a current row item(row) would be null. The selection
    // is asked as well, since a list can have a current row that is not selected.
    if (row < 0 || !m_fitcond->item(row)->isSelected() || static_cast<std::size_t>(row) >= hits_.size()) {
        show_message("请先在右边的列表框中选中要剖析的指标项目,再点击指标剖析");
        return;
    }
    const tselfzbnode& hit = hits_[static_cast<std::size_t>(row)];
    series_analysis_request request;
    request.formula = hit.formula;
    request.caption = hit.caption;
    request.series_code = hit.caption;
    request.formula_text = hit.formula;
    ask(request);
}

void Tf_searchcond::b_yhzlClick() {
    const std::optional<int> d = Tf_yhzl::run();
    if (!d) return;
    // Works on copies. balanced_hits judges the full set first, then keep_flagged_hits drops the
    // same positions from hits and lines, so the two still match when set_hits takes them over.
    std::vector<tselfzbnode> hits = hits_;
    std::vector<std::string> lines = hit_lines();
    keep_flagged_hits(hits, lines, balanced_hits(hits, *d, default_job_threads()));
    set_hits(std::move(hits), lines);
}

// Going through set_hits also empties the shared hits and resets the tooltip, which clearing the
// list widget alone would not do.
void Tf_searchcond::b_fitcond_clearClick() { set_hits({}, {}); }

void Tf_searchcond::b_gencondClick() {
    // Nothing to export is no success to report, nor a zone to ask for.
    if (hits_.empty()) {
        show_message(limit_export_nothing_text);
        return;
    }
    const tcpstyle& type = lottery_types[cur_lottery_type];
    // The main zone is the default: a lottery without extra numbers is not asked about and exports
    // straight to it.
    answer a = answer::yes;
    if (work_extra_count > 0)
        a = ask_yes_no_cancel(
            "选择\"是\"则导至" + type.main_label + "过滤，选择\"否\"则导至" + type.extra_label + "过滤", "选择");
    if (a == answer::cancel) return;
    const bool main = a == answer::yes;
    // Only the extra zone has two possible lists: with exactly one extra number the conditions go
    // to blue_indicator_conds, with two or more to extra_indicator_conds.
    tselfzb& list =
        main ? custom_indicator_conds : (work_extra_count == 1 ? blue_indicator_conds : extra_indicator_conds);
    // The tick of cb_rc is read at the moment of export, so changing it does not need a new
    // search. A false result is reported as a full list and the success message is left out.
    if (!export_limit_hits(list, hits_, cb_rc->isChecked())) {
        show_message(limit_export_full_text);
        return;
    }
    show_message("右下角列表中的条件现已成功导出到vava" + (main ? type.main_label : type.extra_label) +
                 "过滤的自定义指标条件中。如果点击vava中的过滤按钮即可得到组号结果。");
}

void Tf_searchcond::b_hitoryClick() {
    // A typed issue does not move the index that params reads, so both texts are looked up first.
    // An unknown issue gives -1 and is refused as a wrong range. Looking both up in cb_startfrom
    // works because FormShow fills the two combos with the same issues.
    cb_startfrom->setCurrentIndex(cb_startfrom->findText(cb_startfrom->currentText()));
    cb_to->setCurrentIndex(cb_startfrom->findText(cb_to->currentText()));
    // The search as it stands, run again on each draw of the chosen stretch and checked against the
    // draw after it.
    const std::vector<std::string> lines = non_empty_lines(input_lines());
    if (lines.empty()) {
        show_message(limit_history_no_indicator_text);
        return;
    }
    // Wrong settings are refused before the dialog for the stretch to verify opens.
    const std::optional<limit_search_params> p = params_or_say();
    if (!p) return;
    const std::optional<history_check_choice> chosen = Tf_history_param::run();
    if (!chosen) return;
    // The dialog's positions count from 0 and the verification's rows from 1: positions 0 and 9
    // become rows 1 and 10 in the call below. Equal positions verify a single draw.
    if (chosen->first_index < 0 || chosen->first_index > chosen->last_index) {
        show_message("请选择正确的验证区域");
        return;
    }
    std::optional<int32_t> limit;
    // The tidying limit is read from the shared Tf_yhzl without showing it, so it is whatever that
    // window currently holds. Left empty, limit tells the verification that no tidying was chosen.
    if (chosen->tidy) limit = shared_instance<Tf_yhzl>()->limit();
    limit_history_outcome o;
    // The job reads this snapshot, taken here on the thread that owns work_set.
    const history_snapshot history = work_set_snapshot();
    const bool done = run_long_job("正在进行历史验证...", [&](job_control& control) {
        o = verify_limit_search(history, lines, *p, chosen->first_index + 1, chosen->last_index + 1, limit,
                                default_job_threads(), &control);
    });
    // A stopped run shows no message, so a partial count is not taken for a result. The hits in
    // the window are untouched either way.
    if (!done || !o.completed) return;
    show_message(limit_history_message(o));
}
