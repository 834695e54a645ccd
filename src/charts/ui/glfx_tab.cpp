/*
 * Finds the draws that meet the conditions set in the lower boxes and shows them beside their next
 * draws. A rebuild reads the combos and indicator texts, compiles the indicators in use, has the
 * grid built from the working set and hands it to the model; the export and the double-click
 * analysis then work on that grid. Ticking an indicator only unlocks its fields: it counts from
 * the moment 确定 copies the ticks into the shared state. Accepted values are kept in that state
 * too, with the text field as their display.
 */
#include "charts/ui/glfx_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <exception>
#include <string>
#include <vector>

#include "charts/association_grid.h"
#include "charts/moredb_state.h"
#include "charts/ui/association_grid_model.h"
#include "charts/ui/tf_gltj.h"
#include "formula/lent_work_set.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/typed_requests.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "shell/dialog_requests.h"
#include "shell/ui/tf_zbchoose.h"
#include "stats/stats_ranges.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/tdm_record.h"

namespace {

// The condition strip keeps this height in pixels; the grid above takes all the remaining space.
constexpr int glfx_condition_height = 233;
constexpr const char* glfx_combo_refused = "请输入all或数字。";
// Indexed by the indicator's number from 0, so k = 1 is shown as 指标二 in its tick box and in the
// error message.
constexpr std::array<const char*, 3> glfx_numerals{"一", "二", "三"};

// Removes inner blanks as well, "a + b" becoming "a+b", but only the plain space character;
// glfx_trimmed() cuts white space at the two ends alone.
std::string glfx_without_blanks(std::string text) {
    std::erase_if(text, [](char c) { return c == ' '; });
    return text;
}

std::string glfx_trimmed(const QString& text) { return text.trimmed().toStdString(); }

// A compile whose number conversion fails counts as one that does not compile.
tnode_cell glfx_compile(const std::string& text) {
    // An empty text never reaches the compiler. Callers see it, like a failed conversion, as a
    // cell whose is_nil() they test.
    if (text.empty()) return {};
    try {
        return formula_compiler.compile(text);
    } catch (const conversion_error&) {
        return {};
    }
}

}  // namespace

glfx_tab::glfx_tab(QWidget* parent, moredb_tab_context& context)
    : QWidget(parent), context_(context), sg_glfx(new QTableView(this)) {
    setObjectName("glfx_tab");
    // The model has to exist before set_up_grid(), which gives it to the view. The connections at
    // the end of the constructor need the combos made by make_conditions_box().
    model_ = new association_grid_model(this);
    set_up_grid();
    QGroupBox* conditions = make_conditions_box();
    QGroupBox* next_ops = make_next_period_box();

    auto* bottom = new QWidget(this);
    bottom->setFixedHeight(glfx_condition_height);
    auto* bottom_layout = new QHBoxLayout(bottom);
    bottom_layout->setContentsMargins(2, 2, 2, 2);
    bottom_layout->addWidget(conditions, 1);
    bottom_layout->addWidget(next_ops);
    next_ops->setFixedWidth(260);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sg_glfx, 1);
    layout->addWidget(bottom);

    // activated comes only from a choice by the user, and editingFinished covers typed text on
    // Enter or loss of focus. An uneditable combo has no line edit, so each one passed here must
    // have been made editable before.
    const auto rebuild_on_choice = [this](QComboBox* combo) {
        connect(combo, &QComboBox::activated, this, [this] { rebuild_glfx(); });
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this] { rebuild_glfx(); });
    };
    for (QComboBox* combo : positions_) rebuild_on_choice(combo);
    rebuild_on_choice(cb_glfx_qhw);
    // clicked, unlike toggled, is not sent when the box is set by code.
    connect(cb_glfx_bdw, &QCheckBox::clicked, this, [this] { rebuild_glfx(); });
    connect(b_glfx_tj, &QPushButton::clicked, this, &glfx_tab::b_glfx_tjClick);
}

void glfx_tab::set_up_grid() {
    sg_glfx->setObjectName("sg_glfx");
    sg_glfx->setModel(model_);
    sg_glfx->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg_glfx->setSelectionMode(QAbstractItemView::SingleSelection);
    sg_glfx->verticalHeader()->hide();
    sg_glfx->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
    sg_glfx->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(255,203,179); color: black; padding: 0px; }"));
    // Only the column is passed on, since the analysis covers a whole column, whichever row was
    // hit.
    connect(sg_glfx, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { sg_glfxDblClick(i.column()); });
}

// "本期系列的关联条件": the position combos, 主号不对位, 期号尾 and 关联统计 in the first row,
// then one row per indicator, and 确定.
QGroupBox* glfx_tab::make_conditions_box() {
    auto* conditions = new QGroupBox(QStringLiteral("本期系列的关联条件"), this);
    conditions->setObjectName("GroupBox2");
    auto* cgrid = new QGridLayout(conditions);
    auto* position_row = new QHBoxLayout;
    // "all" is entry 0, followed by the numbers 0 to 49, which makes 51 entries. The combos are
    // editable, so other texts can arrive and are judged in association_group_of_combos().
    QStringList items{"all"};
    for (int n = 0; n <= 49; ++n) items << QString::fromStdString(format_ball_number(n));
    for (std::size_t p = 0; p < positions_.size(); ++p) {
        auto* combo = new QComboBox(conditions);
        combo->setObjectName(QStringLiteral("cb_glfx_%1").arg(p + 1));
        combo->setEditable(true);
        combo->addItems(items);
        combo->setCurrentIndex(0);
        combo->setMinimumContentsLength(3);
        positions_[p] = combo;
        position_row->addWidget(combo);
    }
    cb_glfx_bdw = new QCheckBox(QStringLiteral("主号不对位"), conditions);
    cb_glfx_bdw->setObjectName("cb_glfx_bdw");
    position_row->addWidget(cb_glfx_bdw);
    position_row->addWidget(new QLabel(QStringLiteral("期号尾"), conditions));
    cb_glfx_qhw = new QComboBox(conditions);
    cb_glfx_qhw->setObjectName("cb_glfx_qhw");
    cb_glfx_qhw->setEditable(true);
    cb_glfx_qhw->addItem("all");
    add_numbers(cb_glfx_qhw, 0, 9);
    cb_glfx_qhw->setMinimumContentsLength(3);
    position_row->addWidget(cb_glfx_qhw);
    b_glfx_tj = named_button("关联统计", "b_glfx_tj", conditions);
    position_row->addWidget(b_glfx_tj);
    position_row->addStretch(1);
    // Spans the five columns used by the indicator rows beneath: box, indicator, 选择, values and
    // 取值.
    cgrid->addLayout(position_row, 0, 0, 1, 5);

    for (int k = 0; k < 3; ++k) add_indicator_row(k, conditions, cgrid);
    cgrid->setColumnStretch(1, 1);
    cgrid->setColumnStretch(3, 2);
    auto* b_glfx_ok = named_button("确定", "b_glfx_ok", conditions);
    cgrid->addWidget(b_glfx_ok, 4, 4);
    connect(b_glfx_ok, &QPushButton::clicked, this, &glfx_tab::b_glfx_okClick);
    return conditions;
}

// Indicator k's row: its box, the chosen indicator with 选择, the values with 取值; off until ticked.
void glfx_tab::add_indicator_row(int k, QGroupBox* conditions, QGridLayout* cgrid) {
    // Object names count from 1: k = 0 gives "cb_glfx_zb1", "e_glfx_zb1_choice" and
    // "b_glfx_zb1_qz".
    const std::string n = std::to_string(k + 1);
    const auto i = static_cast<std::size_t>(k);
    ticks_[i] = new QCheckBox(QStringLiteral("指标") + QString::fromUtf8(glfx_numerals[i]), conditions);
    ticks_[i]->setObjectName(q("cb_glfx_zb" + n));
    choices_[i] = new QLineEdit(conditions);
    choices_[i]->setObjectName(q("e_glfx_zb" + n + "_choice"));
    choice_buttons_[i] = named_button("选择", ("b_glfx_zb" + n + "_choice").c_str(), conditions);
    values_[i] = new QLineEdit(conditions);
    values_[i]->setObjectName(q("e_glfx_zb" + n + "_qz"));
    // Read-only because the values used in a rebuild come from the shared state; text typed here
    // would not change them.
    values_[i]->setReadOnly(true);
    value_buttons_[i] = named_button("取值", ("b_glfx_zb" + n + "_qz").c_str(), conditions);
    for (QWidget* w : std::initializer_list<QWidget*>{choices_[i], choice_buttons_[i], values_[i], value_buttons_[i]})
        w->setEnabled(false);
    cgrid->addWidget(ticks_[i], k + 1, 0);
    cgrid->addWidget(choices_[i], k + 1, 1);
    cgrid->addWidget(choice_buttons_[i], k + 1, 2);
    cgrid->addWidget(values_[i], k + 1, 3);
    cgrid->addWidget(value_buttons_[i], k + 1, 4);
    // k is captured by value, as the parameter is gone by the time a signal arrives.
    connect(ticks_[i], &QCheckBox::toggled, this, [this, k] { indicator_ticked(k); });
    connect(choice_buttons_[i], &QPushButton::clicked, this, [this, k] { choose_indicator(k); });
    connect(value_buttons_[i], &QPushButton::clicked, this, [this, k] { choose_values(k); });
}

// "下期系列的操作": the export of the next draws and the hint to double-click a column.
QGroupBox* glfx_tab::make_next_period_box() {
    auto* next_ops = new QGroupBox(QStringLiteral("下期系列的操作"), this);
    next_ops->setObjectName("GroupBox3");
    auto* next_layout = new QVBoxLayout(next_ops);
    auto* b_glfx_next_dc = named_button("导出下期系列开奖数据", "b_glfx_next_dc", next_ops);
    next_layout->addWidget(b_glfx_next_dc);
    // The next-period indicator controls stay hidden and do nothing.
    auto* Label2 = new QLabel(QStringLiteral("下期系列的指标"), next_ops);
    Label2->setObjectName("Label2");
    auto* e_glfx_next_choice = new QLineEdit(next_ops);
    e_glfx_next_choice->setObjectName("e_glfx_next_choice");
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, e_glfx_next_choice,
                                                      named_button("选择", "b_glfx_next_choice", next_ops),
                                                      named_button("剖析", "b_glfx_next_px", next_ops)})
        w->hide();
    auto* Label1 = new QLabel(QStringLiteral("双击图表的某一列，进入详细分析"), next_ops);
    Label1->setObjectName("Label1");
    QFont red_font = Label1->font();
    red_font.setPointSize(10);
    Label1->setFont(red_font);
    Label1->setStyleSheet(QStringLiteral("color: rgb(255,0,0);"));
    Label1->setWordWrap(true);
    next_layout->addWidget(Label1);
    // Stays empty until a rebuild writes the counts of the grid into it.
    l_glfx = new QLabel(next_ops);
    l_glfx->setObjectName("l_glfx");
    l_glfx->setWordWrap(true);
    next_layout->addWidget(l_glfx);
    next_layout->addStretch(1);
    connect(b_glfx_next_dc, &QPushButton::clicked, this, &glfx_tab::b_glfx_next_dcClick);
    return next_ops;
}

// The value field itself stays disabled, since choose_values() fills it. No rebuild happens here
// and the shared state keeps its old flags until 确定 is pressed.
void glfx_tab::indicator_ticked(int k) {
    const bool on = ticks_[static_cast<std::size_t>(k)]->isChecked();
    choices_[static_cast<std::size_t>(k)]->setEnabled(on);
    choice_buttons_[static_cast<std::size_t>(k)]->setEnabled(on);
    value_buttons_[static_cast<std::size_t>(k)]->setEnabled(on);
}

// One unacceptable combo refuses the whole group. Slots count from 1, so the first combo goes to
// numbers[1]; a combo that is accepted but holds no number, becomes association_any.
std::optional<association_group> glfx_tab::association_group_of_combos() const {
    association_group g;
    for (std::size_t p = 0; p < positions_.size(); ++p) {
        const association_combo c = association_combo_value(glfx_trimmed(positions_[p]->currentText()));
        if (!c.acceptable) return std::nullopt;
        g.numbers[p + 1] = c.number.value_or(association_any);
    }
    const association_combo tail = association_combo_value(glfx_trimmed(cb_glfx_qhw->currentText()));
    if (!tail.acceptable) return std::nullopt;
    g.unpositioned = cb_glfx_bdw->isChecked();
    g.issue_tail = tail.number.value_or(association_any);
    return g;
}

// Checks come before the grid is touched: a bad indicator, a refused combo or an exception while
// building shows a message, puts the cursor back and leaves the former grid on display.
void glfx_tab::rebuild_glfx() {
    moredb_state& state = context_.state;
    const auto cursor = work_set.save_cursor();
    if (work_set.record_count() > 0) work_set.last();
    // The indicators keep pointers into this array, so it must live until the grid is built. Being
    // of fixed size, it never moves its elements, as a growing vector could.
    std::array<tnode_cell, 3> trees;
    std::vector<association_indicator> indicators;
    for (std::size_t k = 0; k < 3; ++k) {
        // Asks the confirmed flags, not the tick boxes: a box ticked without 确定 has no effect when
        // a combo triggers the rebuild.
        if (!state.glfx_in_use[k]) continue;
        trees[k] = glfx_compile(glfx_trimmed(choices_[k]->text()));
        if (trees[k].is_nil()) {
            work_set.restore_cursor(cursor);
            show_message(std::string("指标") + glfx_numerals[k] + "输入有误或为空");
            return;
        }
        association_indicator in_use{&trees[k], {}};
        // The field decides whether the stored values count: if it is blank, accepted stays empty
        // even when the shared state still holds a list. That list is read from 1 to count().
        if (!glfx_trimmed(values_[k]->text()).empty())
            for (int32_t i = 1; i <= state.glfx_values[k].count(); ++i)
                in_use.accepted.push_back(state.glfx_values[k].get(i));
        indicators.push_back(std::move(in_use));
    }
    const auto group = association_group_of_combos();
    if (!group) {
        work_set.restore_cursor(cursor);
        show_message(glfx_combo_refused);
        return;
    }
    association_conditions conditions;
    // Goes from slots counted from 1 back to positions counted from 0: numbers[3] becomes
    // positions[2]. An association_any slot leaves its position unset.
    for (std::size_t p = 0; p < positions_.size(); ++p)
        if (group->numbers[p + 1] != association_any) conditions.positions[p] = group->numbers[p + 1];
    conditions.unpositioned = group->unpositioned;
    if (group->issue_tail != association_any) conditions.issue_tail = group->issue_tail;
    try {
        model_->set_grid(build_association_grid(work_set, conditions, indicators, work_main_count, work_extra_count));
    } catch (const std::exception& e) {
        work_set.restore_cursor(cursor);
        show_message(e.what());
        return;
    }
    const association_grid& grid = model_->grid();
    const QFontMetrics metrics(sg_glfx->font());
    // Widths are measured on sample texts, so they follow the view's font; the wider one serves
    // the issue column that opens each half.
    const int issue_width = metrics.horizontalAdvance(QStringLiteral("  2008001  "));
    const int other_width = metrics.horizontalAdvance(QStringLiteral(" 红号一 "));
    for (int c = 0; c < grid.column_count(); ++c)
        sg_glfx->setColumnWidth(c, c == 0 || c == grid.half_width() ? issue_width : other_width);
    l_glfx->setText(q(grid.counts_text()));
    // Selects the newest end of the list, the last matching row, in the column next to the issue.
    // Without a match the row would be -1, hence the test.
    if (grid.match_count() >= 1) {
        const QModelIndex last = model_->index(grid.match_count() - 1, 1);
        sg_glfx->setCurrentIndex(last);
        sg_glfx->scrollTo(last);
    }
}

void glfx_tab::b_glfx_okClick() {
    // Unticking every indicator that was in use is a change to show; nothing ticked before or now is none.
    bool ticked = false, in_use = false;
    for (std::size_t k = 0; k < 3; ++k) {
        ticked = ticked || ticks_[k]->isChecked();
        in_use = in_use || context_.state.glfx_in_use[k];
    }
    if (!ticked && !in_use) {
        show_message(association_no_indicator_text);
        return;
    }
    // These flags are what rebuild_glfx() goes by, so they are set first. With no box ticked but
    // one flag still on, all flags go off and the grid is rebuilt without indicators.
    for (std::size_t k = 0; k < 3; ++k) context_.state.glfx_in_use[k] = ticks_[k]->isChecked();
    rebuild_glfx();
}

// A cancelled choice keeps the present text. A new one is only put in the field and is compiled at
// the next rebuild.
void glfx_tab::choose_indicator(int k) {
    const auto picked = Tf_zbchoose::run({.caption = "指标选择", .choose_mode = 0});
    if (picked) choices_[static_cast<std::size_t>(k)]->setText(q(picked->code));
}

// Compiles the indicator, works out limits for its values over all rows of the working set, and
// offers them in the value dialog. Cancelling leaves both the stored list and the field as they
// were.
void glfx_tab::choose_values(int k) {
    const auto i = static_cast<std::size_t>(k);
    const std::string formula = glfx_without_blanks(choices_[i]->text().toStdString());
    if (formula.empty()) {
        show_message("请先选择指标");
        return;
    }
    // Wide bounds that still fit an int32_t; they reach the dialog unchanged if the range call
    // does not set them.
    int32_t low = -999999999;
    int32_t high = 999999999;
    {
        const auto cursor = work_set.save_cursor();
        if (work_set.record_count() > 0) work_set.last();
        const tnode_cell tree = glfx_compile(formula);
        if (tree.is_nil()) {
            work_set.restore_cursor(cursor);
            show_message("公式有误");
            return;
        }
        formula_range_min_max(tree, 1, work_set.record_count(), low, high);
        // The cursor is back in place before the dialog opens, as it is before the message of a
        // formula that does not compile.
        work_set.restore_cursor(cursor);
    }
    const auto chosen = ask(value_choice_request{.formula = formula,
                                                 .name = formula,
                                                 .caption = formula + "(取值选择)",
                                                 .value_min = low,
                                                 .value_max = high,
                                                 .tolerance_shown = false});
    if (!chosen) return;
    // List and field are rewritten together, because rebuild_glfx() tests the field and then reads
    // the list. Values 3 and 5 are shown as "3  5  "; choosing none leaves the field empty.
    tseqlist& list = context_.state.glfx_values[i];
    list.clear();
    std::string shown;
    for (int32_t v : chosen->values) {
        list.add(v);
        shown += std::to_string(v) + "  ";
    }
    values_[i]->setText(q(shown));
}

void glfx_tab::b_glfx_tjClick() {
    // The statistics get the combos as they stand now; the indicators and the displayed grid play
    // no part.
    const auto group = association_group_of_combos();
    if (!group) {
        show_message(glfx_combo_refused);
        return;
    }
    Tf_gltj::run(*group);
}

void glfx_tab::sg_glfxDblClick(int column) {
    const association_grid& grid = model_->grid();
    const auto series = association_column_series(grid, column);
    // Some columns may have no series to analyse; a double-click there does nothing.
    if (!series) return;
    series_analysis_request request{.values = series->values,
                                    .caption = grid.header(column),
                                    .formula_text = std::string(),
                                    .range = series_range{series->value_min, series->value_max}};
    // The rows stay in scope until ask() has returned, so the analysis can use them for its whole
    // run. finish() follows the last append and comes before the request is made.
    lent_work_set rows;
    for (const association_draw& d : series->draws) rows.append(d.issue, d.numbers, tdm_field_count);
    rows.finish();
    ask(request);
}

// Writes from the grid on display, so conditions edited since the last rebuild do not show in the
// file. A cancelled dialog or an empty name writes nothing.
void glfx_tab::b_glfx_next_dcClick() {
    const auto chosen = messages().choose_save_file("导出到文本文件", "文本文件(*.txt)|*.txt", "");
    if (!chosen || chosen->empty()) return;
    const std::string path = with_extension(*chosen, ".txt");
    // Yes, the preset answer, exports with 7 as the count of numbers, and no with 6.
    const bool seven = ask_yes_no("是否有蓝号，如果有蓝号请选yes,如果没有请选no.", "确认", answer::yes);
    try {
        write_file_atomic(path, association_next_export(model_->grid(), seven ? 7 : 6));
    } catch (const io_error& e) {
        show_message(e.what());
    }
}

void register_glfx_tab() {
    moredb_tab_contents().set(
        moredb_sheet::glfx, [](QWidget* parent, moredb_tab_context& context) { return new glfx_tab(parent, context); });
}
