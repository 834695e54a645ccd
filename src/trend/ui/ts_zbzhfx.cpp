/*
 * A chart tab for a combination of up to seven indicators joined by one of seven functions.
 * params() gathers the state of all controls, and the formula and the title are both built from
 * it, so the controls are the only store of the combination. Changes to them end in fill_chart().
 * The common combinations come from a file chosen by work_main_count; a line picked from that list
 * overwrites the seven edits.
 */
#include "trend/ui/ts_zbzhfx.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringListModel>

#include <algorithm>

#include "indicators/indicator_page_request.h"
#include "platform/ui/named_widgets.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/typed_requests.h"
#include "shell/dialog_requests.h"
#include "store/formula_text.h"
#include "store/lottery_types.h"
#include "trend/extension_series.h"
#include "trend/pattern_series.h"
#include "trend/trend_page_files.h"
#include "trend/combination_dialogs.h"
#include "trend/ui/edit_click_filter.h"
#include "trend/ui/indicator_edit_pick.h"
#include "trend/ui/tf_regularzbzhset.h"
#include "trend/ui/tf_zbzh_set.h"

namespace {

// Position i in both arrays is cast to combination_function, so names, captions and that enum must
// keep one common order. The seventh entry, index 6, is the one e_ztjClick() tests for.
constexpr std::array<const char*, 7> combination_function_names{"rb_tzfunc",  "rb_bdwylfunc", "rb_csfunc", "rb_lwrfunc",
                                                                "rb_ztjfunc", "rb_wzxtfunc",  "rb_ztj"};
constexpr std::array<const char*, 7> combination_function_captions{"特征",     "不定位遗漏", "次数相关", "冷温热",
                                                                   "范围统计", "尾值形态",   "值统计"};

}  // namespace

ts_zbzhfx::ts_zbzhfx(QWidget* parent) : series_chart_tab("zbzhfx", "", QColor(206, 206, 255), false, parent) {
    auto* grid = new QGridLayout(group_);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);

    auto* indicators = new QHBoxLayout;
    indicators->addWidget(new QLabel("指标组：", group_));
    for (int i = 0; i < 7; ++i) {
        auto* e = new QLineEdit(group_);
        e->setObjectName(QString("e_zbzhfx_%1").arg(i + 1));
        // Read-only, so the text changes only through the picker or a line of the common
        // combinations. A click on edit i opens the picker for that same index.
        e->setReadOnly(true);
        e->setMinimumWidth(96);
        edits_[static_cast<std::size_t>(i)] = e;
        indicators->addWidget(e);
        new edit_click_filter(e, [this, i] { pick_indicator(i); });
    }
    auto* refresh = new QPushButton("刷新", group_);
    refresh->setObjectName("b_zbzhfx_refresh");
    indicators->addWidget(refresh);
    grid->addLayout(indicators, 0, 0, 1, 3);

    auto* styles = new QGroupBox("常用指标组合", group_);
    styles->setObjectName("GroupBox25");
    auto* sv = new QGridLayout(styles);
    lb_zbzhfx_style = new QListWidget(styles);
    lb_zbzhfx_style->setObjectName("lb_zbzhfx_style");
    lb_zbzhfx_style->setFixedHeight(64);
    sv->addWidget(lb_zbzhfx_style, 0, 0, 1, 3);
    cb_zbzhfx_qs = new QComboBox(styles);
    cb_zbzhfx_qs->setObjectName("cb_zbzhfx_qs");
    cb_zbzhfx_qs->addItems({"显示36期", "显示45期", "显示54期", "显示60期", "显示66期"});
    auto* set = new QPushButton("设置", styles);
    set->setObjectName("b_zbzhfx_set");
    sv->addWidget(set, 1, 2);
    connect(set, &QPushButton::clicked, this, &ts_zbzhfx::b_zbzhfx_setClick);
    sv->addWidget(cb_zbzhfx_qs, 1, 0);
    auto* filter = new QPushButton("过滤设置", styles);
    filter->setObjectName("Button11");
    sv->addWidget(filter, 1, 1);
    auto* list_editor = new QPushButton("指标组合设置", styles);
    list_editor->setObjectName("b_zbzh_set");
    sv->addWidget(list_editor, 2, 0, 1, 3);
    connect(list_editor, &QPushButton::clicked, this, &ts_zbzhfx::b_zbzh_setClick);
    grid->addWidget(styles, 1, 0);

    gb_zbzh_tz = new QGroupBox("要分析的特征", group_);
    gb_zbzh_tz->setObjectName("gb_zbzh_tz");
    auto* tv = new QHBoxLayout(gb_zbzh_tz);
    lb_zbzhfx = new QListWidget(gb_zbzh_tz);
    lb_zbzhfx->setObjectName("lb_zbzhfx");
    for (const char* f : combination_features) lb_zbzhfx->addItem(f);
    lb_zbzhfx->setFlow(QListView::TopToBottom);
    lb_zbzhfx->setWrapping(true);
    lb_zbzhfx->setFixedHeight(96);
    tv->addWidget(lb_zbzhfx);
    grid->addWidget(gb_zbzh_tz, 1, 1);

    gb_zbzh_param = new QGroupBox("参数（取值范围请参照帮助）", group_);
    gb_zbzh_param->setObjectName("gb_zbzh_param");
    auto* pv = new QGridLayout(gb_zbzh_param);
    QStringList values;
    for (int v = 0; v <= 2000; ++v) values << QString::number(v);
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(gb_zbzh_param);
        l->setObjectName(QString("l_zbzh_param%1").arg(i + 1));
        auto* c = new QComboBox(gb_zbzh_param);
        c->setObjectName(QString("cb_zbzh_param%1").arg(i + 1));
        // A string list model shares the strings of `values` with the other boxes; the box's own
        // item model would make an item object for each of the 2,001 values in each box.
        c->setModel(new QStringListModel(values, c));
        c->setEditable(true);
        param_labels_[static_cast<std::size_t>(i)] = l;
        param_boxes_[static_cast<std::size_t>(i)] = c;
        // Three pairs of label and box to a row, each pair two columns wide: i = 4 lands in row 1,
        // with its label in column 2 and its box in column 3.
        pv->addWidget(l, i / 3, (i % 3) * 2);
        pv->addWidget(c, i / 3, (i % 3) * 2 + 1);
        // Connected after the model is set, since that changes the current text. fill_chart()
        // would otherwise run while the function buttons and e_ztj, which params() reads, do not
        // exist yet.
        connect(c, &QComboBox::currentTextChanged, this, [this] { fill_chart(); });
    }
    // Shares grid cell (1, 1) with gb_zbzh_tz. It starts hidden to match the first function, and
    // set_function() decides afterwards which of the two shows.
    gb_zbzh_param->hide();
    grid->addWidget(gb_zbzh_param, 1, 1);

    auto* kinds = new QGroupBox("组合的函数类型", group_);
    kinds->setObjectName("GroupBox23");
    auto* kv = new QGridLayout(kinds);
    auto* kind_group = new QButtonGroup(this);
    for (std::size_t i = 0; i < functions_.size(); ++i) {
        auto* r = new QRadioButton(combination_function_captions[i], kinds);
        r->setObjectName(combination_function_names[i]);
        functions_[i] = r;
        kind_group->addButton(r);
        // Four to a row: i = 6 goes to row 1, column 2, which leaves column 3 beside it for e_ztj.
        kv->addWidget(r, static_cast<int>(i / 4), static_cast<int>(i % 4));
        // clicked comes from the user and not from setChecked(), so checking the first button
        // below does not run set_function() in a half-built tab.
        connect(r, &QRadioButton::clicked, this, [this, i] { set_function(static_cast<combination_function>(i)); });
    }
    functions_[0]->setChecked(true);
    e_ztj = new QLineEdit("1,2", kinds);
    e_ztj->setObjectName("e_ztj");
    e_ztj->setReadOnly(true);
    kv->addWidget(e_ztj, 1, 3);
    new edit_click_filter(e_ztj, [this] { e_ztjClick(); });
    grid->addWidget(kinds, 1, 2);

    auto* tools = new QHBoxLayout;
    add_tool_buttons(tools, false);
    tools->addStretch();
    grid->addLayout(tools, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    connect(refresh, &QPushButton::clicked, this, [this] { fill_chart(); });
    connect(filter, &QPushButton::clicked, this, &series_chart_tab::tofilter_click);
    connect(cb_zbzhfx_qs, &QComboBox::currentIndexChanged, this, [this] { fill_chart(); });
    connect(lb_zbzhfx, &QListWidget::itemClicked, this, [this] { fill_chart(); });
    connect(lb_zbzhfx_style, &QListWidget::itemClicked, this, [this] { lb_zbzhfx_styleClick(); });
}

// Fits the parameter area to the function: as many boxes as it has parameters are labelled and
// given their starting values, and the rest are hidden. Values typed for the previous function are
// overwritten in the boxes that stay in use.
void ts_zbzhfx::set_function(combination_function f) {
    const std::vector<combination_param_box> boxes = combination_param_boxes(f);
    for (std::size_t i = 0; i < 5; ++i) {
        const bool shown = i < boxes.size();
        param_labels_[i]->setVisible(shown);
        param_boxes_[i]->setVisible(shown);
        if (!shown) continue;
        param_labels_[i]->setText(boxes[i].label);
        // Each new text would otherwise redraw the chart, up to five times and with parameters
        // partly of the old function. The single fill_chart() at the end draws the finished state.
        const QSignalBlocker block(param_boxes_[i]);
        param_boxes_[i]->setCurrentText(boxes[i].value);
    }
    // Either group needs its own reason to show, so a function that is not `feature` and has no
    // parameters leaves the cell empty.
    gb_zbzh_tz->setVisible(f == combination_function::feature);
    gb_zbzh_param->setVisible(!boxes.empty());
    fill_chart();
}

// Takes a fresh snapshot of the controls on each call. Everything is read whatever the function,
// including boxes that are hidden and still hold older text.
combination_params ts_zbzhfx::params() const {
    combination_params p;
    for (std::size_t i = 0; i < 7; ++i) p.edits[i] = edits_[i]->text().toStdString();
    for (std::size_t i = 0; i < functions_.size(); ++i)
        if (functions_[i]->isChecked()) p.function = static_cast<combination_function>(i);
    // currentRow() is -1 with no row chosen; that counts as the first feature, index 0.
    p.feature = std::max(0, lb_zbzhfx->currentRow());
    for (std::size_t i = 0; i < 5; ++i) p.params[i] = param_boxes_[i]->currentText().toStdString();
    p.value_list = e_ztj->text().toStdString();
    return p;
}

std::string ts_zbzhfx::build_formula() const { return build_combination_formula(params()); }

std::string ts_zbzhfx::chart_title(const std::string& formula) const { return combination_title(params(), formula); }

// Marks the first feature when none is chosen, so the list shows the one params() falls back to.
// The blocker keeps the list's own signals from going out for this selection.
void ts_zbzhfx::fill_chart() {
    if (lb_zbzhfx->currentRow() < 0) {
        const QSignalBlocker block(lb_zbzhfx);
        lb_zbzhfx->setCurrentRow(0);
    }
    series_chart_tab::fill_chart();
}

// With a current line in the list, its indicators are put into the edits again, so ones picked by
// hand since then are replaced. Without a line but with edits filled, the edits stay and only the
// chart is drawn.
void ts_zbzhfx::tab_shown() {
    // An empty list of common combinations (a fresh install) opens the tab empty: no indicator
    // chosen yet is no faulty one.
    const bool none_chosen =
        std::all_of(edits_.begin(), edits_.end(), [](const QLineEdit* e) { return e->text().isEmpty(); });
    if (lb_zbzhfx_style->currentItem() == nullptr && none_chosen) {
        show_empty_chart();
        return;
    }
    lb_zbzhfx_styleClick();
}

// Loads the common combinations that belong to the current work_main_count. If loading fails, the
// message is shown and `lines` stays empty, so the list does not keep lines of the previous
// lottery. Selecting the first row sends no itemClicked: edits and chart stay as they are until
// the tab is shown or a line is clicked.
void ts_zbzhfx::lottery_changed() {
    std::vector<std::string> lines;
    try {
        lines = load_style_lines(combination_style_file_name(work_main_count));
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
    fill_lines(lb_zbzhfx_style, lines);
    if (!lines.empty()) lb_zbzhfx_style->setCurrentRow(0);
}

// Also called when no line is current; the edits are then kept and the chart is simply drawn from
// them.
void ts_zbzhfx::lb_zbzhfx_styleClick() {
    if (QListWidgetItem* item = lb_zbzhfx_style->currentItem()) {
        // One text for each of the seven edits, so every edit is overwritten and nothing of the
        // previous combination remains.
        const std::array<std::string, 7> texts = combination_edits_of_line(item->text().toStdString());
        for (std::size_t i = 0; i < 7; ++i) edits_[i]->setText(QString::fromStdString(texts[i]));
    }
    fill_chart();
}

void ts_zbzhfx::pick_indicator(int index) {
    pick_indicator_into(edits_[static_cast<std::size_t>(index)]);
    fill_chart();
}

// Lets the user choose among the values 0 to 200 and writes them into e_ztj as a list. Cancel
// leaves the text as it was.
void ts_zbzhfx::e_ztjClick() {
    const auto chosen = ask(value_choice_request{.formula = {},
                                                 .name = {},
                                                 .caption = "(取值选择)",
                                                 .value_min = 0,
                                                 .value_max = 200,
                                                 .tolerance_shown = false,
                                                 .tolerance = false});
    if (chosen) {
        std::string text;
        // The comma goes before each value but the first: 1, 5 and 12 become "1,5,12". Choosing no
        // value gives an empty text.
        for (const int32_t v : chosen->values) text += (text.empty() ? "" : ",") + std::to_string(v);
        e_ztj->setText(QString::fromStdString(text));
    }
    // The list is used by the function at index 6, so with another one checked the chart need not
    // be drawn again.
    if (functions_[6]->isChecked()) fill_chart();
}

// Asks for an analysis of the formula as the controls give it now, which may be newer than the
// chart; its name is the formula put through extend_trim().
void ts_zbzhfx::zbpx_click() {
    const std::string formula = build_formula();
    ask(indicator_page_analysis_request{.formula = formula, .name = extend_trim(formula)});
}

void ts_zbzhfx::b_zbzh_setClick() {
    // OK has written the list to the file; cancel leaves file and page as they were.
    if (Tf_zbzh_set::run()) emit combination_list_changed();
}

// The editor starts from the lines on the page, not from the file, so it also works on lines that
// an earlier save could not write.
void ts_zbzhfx::b_zbzhfx_setClick() {
    std::vector<std::string> current;
    for (int i = 0; i < lb_zbzhfx_style->count(); ++i)
        current.push_back(lb_zbzhfx_style->item(i)->text().toStdString());
    const auto lines = Tf_regularzbzhset::run(current);
    if (!lines) return;
    // The page takes the new lines before they are saved. If saving fails they stay in the list,
    // but the next lottery_changed() loads the file again and replaces them.
    fill_lines(lb_zbzhfx_style, *lines);
    try {
        save_style_lines(combination_style_file_name(work_main_count), *lines);
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}
