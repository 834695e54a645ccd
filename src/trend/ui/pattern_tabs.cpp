/*
 * Shows how two or three indicators combine into patterns, once as a chart and once as a table,
 * and turns a pattern into a filter condition. Both tabs work on the shared pattern_group(), which
 * holds the three indicator texts and the list of styles, so a choice made in one appears in the
 * other when that is shown. A style line or a picked indicator goes to the shared group and the
 * edits, and the chart or table is then built from the edits. The styles have to be loaded through
 * lottery_changed, because the file depends on the number of main numbers.
 */
#include "trend/ui/pattern_tabs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "combination/zh_inbox.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/ui/grid_header_fill.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/value_table_model.h"
#include "shell/dialog_requests.h"
#include "shell/ui/tf_xtqz.h"
#include "store/condition_records.h"
#include "store/draw_tables.h"
#include "store/formula_text.h"
#include "store/lottery_types.h"
#include "trend/extension_series.h"
#include "trend/trend_page_files.h"
#include "trend/combination_dialogs.h"
#include "trend/ui/edit_click_filter.h"
#include "trend/ui/indicator_edit_pick.h"
#include "trend/ui/tf_regularzbzhset.h"

namespace {

// A row of controls in a grid whose rows stand closer than its columns. Such a grid has no one
// spacing to hand down, and a row without its own would put its controls edge to edge.
class row_layout final : public QHBoxLayout {
public:
    row_layout() { setSpacing(6); }
};

struct pattern_radio {
    const char* name;
    const char* caption;
};
// In pattern_type order.
constexpr std::array<pattern_radio, pattern_kind_count> pattern_radios{{
    {"rb_dxjo", "单选奇偶"},          {"rb_zxjo", "组选奇偶"},          {"rb_dxzh", "单选质合"},
    {"rb_zxzh", "组选质合"},          {"rb_wddxdx", "尾的单选大小"},    {"rb_wdzxdx", "尾的组选大小"},
    {"rb_wddxdzx", "尾的单选大中小"}, {"rb_wdzxdzx", "尾的组选大中小"}, {"rb_dx012", "单选012路"},
    {"rb_zx012", "组选012路"},        {"rb_dxfgz", "单选复隔中"},       {"rb_zxfgz", "组选复隔中"},
    {"rb_dxlgc", "单选邻孤传"},       {"rb_zxlgc", "组选邻孤传"},       {"rb_dxyy", "单选阴阳"},
    {"rb_zxyy", "组选阴阳"},          {"rb_dxsj", "单选升降"},          {"rb_zxsj", "组选升降"},
    {"rb_dxspj", "单选升平降"},       {"rb_zxspj", "组选升平降"},       {"rb_wddxlwr", "单选上下平"},
    {"rb_wdzxlwr", "组选上下平"},
}};

// The order is part of the meaning: entry i stands for kind pattern_kind_count + i. With 22 kinds
// before it, "和值" at index 10 is kind 32, so an entry inserted in the middle would shift the kinds
// after it.
const QStringList more_pattern_items{
    "负1D",         "位积和",       "AC值",          "遗传值",           "码距值",      "跨度值",
    "平均值",       "最大数",       "中间数",        "最小数",           "和值",        "和尾",
    "同位奇偶遗传", "同位质合遗传", "同位012路遗传", "同位尾数大小遗传", "同位重号个数"};

QLineEdit* pattern_edit(QWidget* parent, const QString& name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    // Text arrives through the picker or a style line and never by typing, which keeps it in the
    // "name code" form that indicator_edit_code takes apart.
    e->setReadOnly(true);
    e->setMinimumWidth(110);
    return e;
}

// Returns three codes in edit order even when two indicators are in use; the separate flag three
// tells the receiver how many count.
std::vector<std::string> pattern_codes_of(const std::array<QLineEdit*, 3>& edits) {
    std::vector<std::string> codes;
    for (QLineEdit* e : edits) codes.push_back(indicator_edit_code(e->text().toStdString()));
    return codes;
}

// The style list of the file into a combo, item 0 selected; a file that cannot be read is said.
void fill_pattern_styles(QComboBox* combo) {
    std::vector<std::string> lines;
    // A failed load leaves lines empty, so the shared list is emptied and the combo ends with no
    // choice (-1) instead of keeping the styles of the lottery before.
    try {
        lines = load_style_lines(pattern_style_file_name(work_main_count));
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
    pattern_group().styles = lines;
    // Quiet, because the change handler would write the style's indicators into the shared group
    // and fill the chart or table; tab_shown does that when the tab comes up.
    const QSignalBlocker block(combo);
    combo->clear();
    for (const std::string& l : lines) combo->addItem(QString::fromStdString(l));
    combo->setCurrentIndex(lines.empty() ? -1 : 0);
}

// A combo holding the shared style list (refilled only when it differs, so a choice stays).
void show_pattern_styles(QComboBox* combo) {
    const std::vector<std::string>& styles = pattern_group().styles;
    // Counts are compared first, so the loop runs over lists of equal length and stops at the
    // first difference.
    bool same = combo->count() == static_cast<int>(styles.size());
    for (int i = 0; same && i < combo->count(); ++i)
        same = combo->itemText(i).toStdString() == styles[static_cast<std::size_t>(i)];
    if (same) return;
    const QSignalBlocker block(combo);
    combo->clear();
    for (const std::string& l : styles) combo->addItem(QString::fromStdString(l));
    combo->setCurrentIndex(-1);
}

// "设置": the list dialog over the shared styles; on OK the list and the file take its lines.
void edit_pattern_styles(QComboBox* combo) {
    const auto lines = Tf_regularzbzhset::run(pattern_group().styles);
    if (!lines) return;
    pattern_group().styles = *lines;
    // The list and this tab's combo change before the file is written, so a failed save is
    // reported but the new styles stay in use for this run. The other tab's combo catches up in
    // its tab_shown.
    show_pattern_styles(combo);
    try {
        save_style_lines(pattern_style_file_name(work_main_count), *lines);
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}

// Whether the shared group holds an indicator; with an empty style list (a fresh install) the tabs
// open empty until one is picked, instead of refusing the formula of no indicator.
bool pattern_group_chosen() {
    const auto& edits = pattern_group().edits;
    return std::any_of(edits.begin(), edits.end(), [](const std::string& e) { return !e.empty(); });
}

// The columns of the pattern table: its header, each cell the text of its place in the row (a
// row shorter than the header leaves the rest empty). The delegate below gives them their colours.
std::vector<table_column<std::vector<std::string>>> pattern_table_columns(const std::vector<std::string>& header) {
    std::vector<table_column<std::vector<std::string>>> columns;
    // c is captured by value because the function outlives the loop. The bounds check there gives
    // an empty cell when a row is shorter than the header.
    for (std::size_t c = 0; c < header.size(); ++c)
        columns.push_back({q(header[c]), [c](const std::vector<std::string>& row, int role) -> QVariant {
                               if (role != Qt::DisplayRole || c >= row.size()) return {};
                               return q(row[c]);
                           }});
    return columns;
}

// Draws the pattern labels one character at a time in the colours of their letters.
class pattern_cell_delegate final : public QStyledItemDelegate {
public:
    pattern_cell_delegate(int first_pattern_column, QObject* parent)
        : QStyledItemDelegate(parent), first_(first_pattern_column) {}
    // The number of plain columns depends on the table built last, so fill_pattern_table passes it
    // on before it sets the new rows.
    void set_first(int first) { first_ = first; }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The base class paint is not called, so the background, with its selection colour, has to
        // be drawn here.
        p->fillRect(option.rect, option.state & QStyle::State_Selected ? QColor(220, 230, 255) : QColor(Qt::white));
        const QString text = index.data().toString();
        const QFontMetrics fm(option.font);
        // Plain columns are drawn as one centred text: the first in blue, the second in red, the
        // rest in black.
        if (index.column() < first_) {
            p->setPen(index.column() == 0 ? Qt::blue : index.column() == 1 ? Qt::red : Qt::black);
            p->drawText(option.rect, Qt::AlignCenter, text);
            return;
        }
        // The text is split into whole characters and not bytes, since a Chinese character takes
        // several bytes in UTF-8.
        const std::vector<std::string> chars = label_characters(text.toStdString());
        const int step = fm.horizontalAdvance("邻");
        // Every character gets the width of one Chinese character, and the whole is centred: in a
        // cell 100 wide with step 14, three characters take 42 and start 29 from the left edge.
        int x = option.rect.left() + (option.rect.width() - step * static_cast<int>(chars.size())) / 2;
        for (const std::string& c : chars) {
            const pattern_char_colour colour = pattern_colour_of(c);
            p->setPen(colour == pattern_char_colour::green ? QColor(Qt::darkGreen)
                      : colour == pattern_char_colour::red ? QColor(Qt::red)
                                                           : QColor(Qt::blue));
            p->drawText(QRect(x, option.rect.top(), step, option.rect.height()), Qt::AlignCenter,
                        QString::fromStdString(c));
            x += step;
        }
    }

private:
    int first_;
};

}  // namespace

// Sends a pattern to the combination window in one of two ways. Kinds with a fixed set of labels
// open a dialog where the user ticks the wanted values; the kinds from pattern_kind_count up go
// straight over as plain indicator conditions, with the formula as their caption too.
void pattern_filter(int32_t kind, bool three, const std::vector<std::string>& codes) {
    const std::string formula = pattern_formula(codes, three, kind);
    if (kind >= pattern_kind_count) {
        combination_inbox().add_indicator_condition(formula, formula);
        return;
    }
    const auto picked =
        Tf_xtqz::run({.values = pattern_picker_items(kind, three), .formula = formula, .name = formula});
    // Cancel ends here, before anything reaches the combination window.
    if (!picked) return;
    tselfzbnode e;
    e.caption = picked->name;
    e.formula = formula;
    e.tolerance = picked->tolerance ? 1 : 0;
    const std::vector<int32_t> values(picked->ticked.begin(), picked->ticked.end());
    e.values.assign(values);
    // The record and its readable line go in together. When the list refuses them the method ends
    // without the message below, which would report a success.
    if (!combination_inbox().add_indicator_condition_line(indicator_condition_list::custom, e,
                                                          pattern_condition_line(e.caption, picked->tolerance, values)))
        return;
    show_message(pattern_filter_done_text);
}

// ---- 形态走势 ----

ts_zbzhxt::ts_zbzhxt(QWidget* parent)
    : series_chart_tab("zbzhxt", "当前指标组合形态：", QColor(206, 206, 255), false, parent) {
    // Eight columns wide: the choice of indicators in row 0, the pattern kinds in rows 1 to 3, the
    // legend in row 4 and the buttons in row 5.
    auto* grid = new QGridLayout(group_);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    auto* top = new row_layout;
    rb_zbzhxt_2 = new QRadioButton("两个指标组合", group_);
    rb_zbzhxt_2->setObjectName("rb_zbzhxt_2");
    rb_zbzhxt_3 = new QRadioButton("三个指标组合", group_);
    rb_zbzhxt_3->setObjectName("rb_zbzhxt_3");
    rb_zbzhxt_3->setChecked(true);
    // All these radio buttons share one parent, where they would exclude each other. Two button
    // groups keep the number of indicators and the kind of pattern as separate choices.
    auto* counts = new QButtonGroup(this);
    counts->addButton(rb_zbzhxt_2);
    counts->addButton(rb_zbzhxt_3);
    auto* kinds = new QButtonGroup(this);
    top->addWidget(rb_zbzhxt_2);
    top->addWidget(rb_zbzhxt_3);
    top->addWidget(new QLabel("指标组：", group_));
    const std::array<const char*, 3> names{"e_zbzhxt_zb1", "e_zbzhxt_zb2", "e_zbzhxt_zb3"};
    for (int i = 0; i < 3; ++i) {
        edits_[static_cast<std::size_t>(i)] = pattern_edit(group_, names[static_cast<std::size_t>(i)]);
        top->addWidget(edits_[static_cast<std::size_t>(i)]);
        new edit_click_filter(edits_[static_cast<std::size_t>(i)], [this, i] { pick_indicator(i); });
    }
    auto* refresh = new QPushButton("刷新", group_);
    refresh->setObjectName("b_zbzhxt_refresh");
    top->addWidget(refresh);
    top->addWidget(new QLabel("常用指标组合", group_));
    cb_zbzhxt_style = new QComboBox(group_);
    cb_zbzhxt_style->setObjectName("cb_zbzhxt_style");
    cb_zbzhxt_style->setMinimumWidth(200);
    top->addWidget(cb_zbzhxt_style, 1);
    auto* set = new QPushButton("设置", group_);
    set->setObjectName("b_zbzhxt_set");
    top->addWidget(set);
    connect(set, &QPushButton::clicked, this, [this] { edit_pattern_styles(cb_zbzhxt_style); });
    grid->addLayout(top, 0, 0, 1, 8);

    for (std::size_t k = 0; k < pattern_radios.size(); ++k) {
        auto* r = new QRadioButton(pattern_radios[k].caption, group_);
        r->setObjectName(pattern_radios[k].name);
        // The position in kinds_ is the pattern kind that pattern_kind() returns, so the order of
        // pattern_radios must be kept.
        kinds_.push_back(r);
        kinds->addButton(r);
        // Even kinds go to row 1 and odd ones to row 2, in pairs: k = 5 lands in row 2, column 2.
        // From k = 16 the column wraps to 0 and the place is already taken; the loop below moves
        // those buttons.
        grid->addWidget(r, 1 + static_cast<int>(k % 2), static_cast<int>(k / 2) % 8 + (k >= 16 ? 0 : 0));
        // toggled reaches both the button switched on and the one switched off; the test for on
        // leaves the fill to the new one.
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) fill_chart();
        });
    }
    // Twenty-two kinds in two rows of eight and a third row of six with "更多组合指标".
    for (std::size_t k = 16; k < pattern_radios.size(); ++k) {
        // Taking the button out of the layout does not delete it; kinds 16 to 21 move to row 3,
        // columns 0 to 5.
        grid->removeWidget(kinds_[k]);
        grid->addWidget(kinds_[k], 3, static_cast<int>(k - 16));
    }
    {
        // The toggled handler is already connected, and fill_chart writes to m_zbzhxt, which is
        // created further down, so the signal must not get through here.
        const QSignalBlocker block(kinds_[0]);
        kinds_[0]->setChecked(true);
    }
    rb_morezhzb = new QRadioButton("更多组合指标", group_);
    rb_morezhzb->setObjectName("rb_morezhzb");
    // Joins the same group as the other kinds, so checking it clears them; it is left out of
    // kinds_, which is how pattern_kind() tells it apart.
    kinds->addButton(rb_morezhzb);
    cb_morezhzb = new QComboBox(group_);
    cb_morezhzb->setObjectName("cb_morezhzb");
    cb_morezhzb->addItems(more_pattern_items);
    cb_morezhzb->setEnabled(false);
    grid->addWidget(rb_morezhzb, 3, 6);
    grid->addWidget(cb_morezhzb, 3, 7);

    m_zbzhxt = new QPlainTextEdit(group_);
    m_zbzhxt->setObjectName("m_zbzhxt");
    m_zbzhxt->setReadOnly(true);
    m_zbzhxt->setFixedHeight(44);
    grid->addWidget(m_zbzhxt, 4, 0, 1, 8);
    auto* tools = new row_layout;
    add_tool_buttons(tools, false);
    auto* filterset = new QPushButton("过滤设置", group_);
    filterset->setObjectName("b_zbzhxt_filterset");
    tools->addWidget(filterset);
    tools->addStretch();
    grid->addLayout(tools, 5, 0, 1, 8);

    connect(refresh, &QPushButton::clicked, this, [this] { fill_chart(); });
    connect(rb_zbzhxt_2, &QRadioButton::clicked, this, &ts_zbzhxt::rb_zbzhxt_2Click);
    connect(rb_zbzhxt_3, &QRadioButton::clicked, this, &ts_zbzhxt::rb_zbzhxt_3Click);
    // Sent when the button is switched on and when it is switched off, so the list is usable just
    // while its button is checked.
    connect(rb_morezhzb, &QRadioButton::toggled, this, [this](bool on) {
        cb_morezhzb->setEnabled(on);
        fill_chart();
    });
    connect(cb_morezhzb, &QComboBox::currentIndexChanged, this, [this] { fill_chart(); });
    connect(cb_zbzhxt_style, &QComboBox::currentIndexChanged, this, [this] { cb_zbzhxt_styleChange(); });
    connect(filterset, &QPushButton::clicked, this, &ts_zbzhxt::b_zbzhxt_filtersetClick);
    show_group();
}

// Copies the shared texts into the edits and draws nothing, so callers fill the chart afterwards.
void ts_zbzhxt::show_group() {
    for (std::size_t i = 0; i < 3; ++i) edits_[i]->setText(QString::fromStdString(pattern_group().edits[i]));
}

bool ts_zbzhxt::three() const { return rb_zbzhxt_3->isChecked(); }

std::vector<std::string> ts_zbzhxt::codes() const { return pattern_codes_of(edits_); }

// Returns the position of the checked button, 0 to 21, or for the longer list 22 plus its index:
// entry 10 gives 32. A list without a choice reports -1, which counts as entry 0.
int32_t ts_zbzhxt::pattern_kind() const {
    for (std::size_t k = 0; k < kinds_.size(); ++k)
        if (kinds_[k]->isChecked()) return static_cast<int32_t>(k);
    return pattern_kind_count + std::max(0, cb_morezhzb->currentIndex());
}

std::string ts_zbzhxt::build_formula() const { return pattern_formula(codes(), three(), pattern_kind()); }

// The legend is set first and the base class then draws the chart, so both follow the same kind.
// tab_shown sets the legend alone when there is no indicator to draw.
void ts_zbzhxt::fill_chart() {
    m_zbzhxt->setPlainText(QString::fromStdString(pattern_legend(pattern_kind(), three())));
    series_chart_tab::fill_chart();
}

// Takes over what the other tab may have changed in the shared styles and indicators. With styles
// in the list, the current line replaces the shared indicators and the chart is filled. Without
// styles the group is used as it stands, and an empty group gives the legend over an empty chart.
void ts_zbzhxt::tab_shown() {
    show_pattern_styles(cb_zbzhxt_style);
    if (cb_zbzhxt_style->count() == 0) {
        show_group();
        if (pattern_group_chosen()) {
            fill_chart();
        } else {
            m_zbzhxt->setPlainText(QString::fromStdString(pattern_legend(pattern_kind(), three())));
            show_empty_chart();
        }
        return;
    }
    show_group();
    cb_zbzhxt_styleChange();
}

// Loads the styles for the new number of main numbers and checks the matching button, but fills no
// chart; that waits for tab_shown.
void ts_zbzhxt::lottery_changed() {
    fill_pattern_styles(cb_zbzhxt_style);
    // Two main numbers take two indicators, more take three; the enabling is not redone.
    const QSignalBlocker b2(rb_zbzhxt_2);
    const QSignalBlocker b3(rb_zbzhxt_3);
    (work_main_count == 2 ? rb_zbzhxt_2 : rb_zbzhxt_3)->setChecked(true);
}

// The longer list of kinds is not offered for two indicators. If one of them is in use the choice
// moves to kind 0 before the controls are disabled; in the other order a disabled button would
// stay checked and still decide the kind.
void ts_zbzhxt::rb_zbzhxt_2Click() {
    edits_[2]->setEnabled(false);
    if (rb_morezhzb->isChecked()) {
        // Keeps the handler of kinds_[0] quiet, as the chart is filled at the end of the method.
        const QSignalBlocker block(kinds_[0]);
        kinds_[0]->setChecked(true);
    }
    rb_morezhzb->setEnabled(false);
    cb_morezhzb->setEnabled(false);
    fill_chart();
}

void ts_zbzhxt::rb_zbzhxt_3Click() {
    edits_[2]->setEnabled(true);
    rb_morezhzb->setEnabled(true);
    // The list follows its button and not the click: it stays disabled while one of the 22 kinds
    // is checked.
    cb_morezhzb->setEnabled(rb_morezhzb->isChecked());
    fill_chart();
}

// The order counts: the line goes into the shared group, from there into the edits, and the chart
// comes last because codes() reads the edits.
void ts_zbzhxt::cb_zbzhxt_styleChange() {
    const QString line = cb_zbzhxt_style->currentText();
    pattern_group().edits = pattern_edits_of_line(line.toStdString());
    show_group();
    fill_chart();
}

// The picker writes to the edit alone, so its text is copied to the shared group for the other
// tab. After Cancel the edit is unchanged, and the same text is stored and drawn again.
void ts_zbzhxt::pick_indicator(int index) {
    pick_indicator_into(edits_[static_cast<std::size_t>(index)]);
    pattern_group().edits[static_cast<std::size_t>(index)] =
        edits_[static_cast<std::size_t>(index)]->text().toStdString();
    fill_chart();
}

void ts_zbzhxt::b_zbzhxt_filtersetClick() { pattern_filter(pattern_kind(), three(), codes()); }

// ---- 形态图表 ----

ts_zhxtdb::ts_zhxtdb(QWidget* parent) : QWidget(parent) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    sg_zhxtdb = new QTableView(this);
    sg_zhxtdb->setObjectName("sg_zhxtdb");
    table_model_ = new value_table_model<std::vector<std::string>>({}, sg_zhxtdb);
    sg_zhxtdb->setModel(table_model_);
    sg_zhxtdb->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg_zhxtdb->verticalHeader()->hide();
    sg_zhxtdb->verticalHeader()->setDefaultSectionSize(sg_zhxtdb->fontMetrics().height() + 8);
    sg_zhxtdb->setContextMenuPolicy(Qt::CustomContextMenu);
    // Five plain columns is the starting value for three indicators; fill_pattern_table sets the
    // real number with each table it shows.
    sg_zhxtdb->setItemDelegate(new pattern_cell_delegate(5, sg_zhxtdb));
    fill_grid_header(sg_zhxtdb->horizontalHeader());
    v->addWidget(sg_zhxtdb, 1);

    auto* group = new QGroupBox(this);
    group->setObjectName("gb_zhxtdb");
    auto* g = new QGridLayout(group);
    g->setVerticalSpacing(2);
    auto* row = new row_layout;
    cb_zhxtdb_startfrom = new QComboBox(group);
    cb_zhxtdb_startfrom->setObjectName("cb_zhxtdb_startfrom");
    cb_zhxtdb_to = new QComboBox(group);
    cb_zhxtdb_to->setObjectName("cb_zhxtdb_to");
    row->addWidget(cb_zhxtdb_startfrom);
    row->addWidget(new QLabel("<=分析区域<=", group));
    row->addWidget(cb_zhxtdb_to);
    rb_zhxtdb_2zb = new QRadioButton("两个指标组合", group);
    rb_zhxtdb_2zb->setObjectName("rb_zhxtdb_2zb");
    rb_zhxtdb_3zb = new QRadioButton("三个指标组合", group);
    rb_zhxtdb_3zb->setObjectName("rb_zhxtdb_3zb");
    rb_zhxtdb_3zb->setChecked(true);
    // The parent group box holds no other radio buttons, and this group keeps the pair exclusive.
    auto* counts = new QButtonGroup(this);
    counts->addButton(rb_zhxtdb_2zb);
    counts->addButton(rb_zhxtdb_3zb);
    row->addWidget(rb_zhxtdb_2zb);
    row->addWidget(rb_zhxtdb_3zb);
    row->addWidget(new QLabel("指标组：", group));
    const std::array<const char*, 3> names{"e_zhxtdb_zb1", "e_zhxtdb_zb2", "e_zhxtdb_zb3"};
    for (int i = 0; i < 3; ++i) {
        edits_[static_cast<std::size_t>(i)] = pattern_edit(group, names[static_cast<std::size_t>(i)]);
        row->addWidget(edits_[static_cast<std::size_t>(i)]);
        new edit_click_filter(edits_[static_cast<std::size_t>(i)], [this, i] {
            pick_indicator_into(edits_[static_cast<std::size_t>(i)]);
            // The shared group takes the text before the table is filled, so the other tab finds
            // the same indicator when it is shown.
            pattern_group().edits[static_cast<std::size_t>(i)] =
                edits_[static_cast<std::size_t>(i)]->text().toStdString();
            fill_pattern_table();
        });
    }
    auto* refresh = new QPushButton("更新", group);
    refresh->setObjectName("b_zhxtdb_refresh");
    row->addWidget(refresh);
    g->addLayout(row, 0, 0);
    auto* row2 = new row_layout;
    row2->addWidget(new QLabel("常用指标组合", group));
    cb_zhxtdb_style = new QComboBox(group);
    cb_zhxtdb_style->setObjectName("cb_zhxtdb_style");
    cb_zhxtdb_style->setMinimumWidth(240);
    row2->addWidget(cb_zhxtdb_style);
    auto* set = new QPushButton("设置", group);
    set->setObjectName("b_zhxtdb_set");
    row2->addWidget(set);
    connect(set, &QPushButton::clicked, this, [this] { edit_pattern_styles(cb_zhxtdb_style); });
    row2->addWidget(new QLabel("如需转至过滤，请在要过滤的形态所在列上右击鼠标弹出菜单，进入过滤设置", group));
    row2->addStretch();
    g->addLayout(row2, 1, 0);
    v->addWidget(group);

    connect(refresh, &QPushButton::clicked, this, &ts_zhxtdb::fill_pattern_table);
    // A change at either end of the range rebuilds the whole table, which is why tab_shown blocks
    // both boxes while it refills them.
    connect(cb_zhxtdb_startfrom, &QComboBox::currentIndexChanged, this, &ts_zhxtdb::fill_pattern_table);
    connect(cb_zhxtdb_to, &QComboBox::currentIndexChanged, this, &ts_zhxtdb::fill_pattern_table);
    connect(rb_zhxtdb_2zb, &QRadioButton::clicked, this, [this] {
        edits_[2]->setEnabled(false);
        fill_pattern_table();
    });
    connect(rb_zhxtdb_3zb, &QRadioButton::clicked, this, [this] {
        edits_[2]->setEnabled(true);
        fill_pattern_table();
    });
    connect(cb_zhxtdb_style, &QComboBox::currentIndexChanged, this, &ts_zhxtdb::cb_zhxtdb_styleChange);
    connect(sg_zhxtdb, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The position is relative to the viewport, as it is for scroll areas, so it fits columnAt
        // directly and is mapped through the viewport below. To the right of the last column the
        // result is -1, which n_xtdb_filterClick passes on to the column lookup.
        const int column = sg_zhxtdb->columnAt(at.x());
        QMenu menu(this);
        menu.addAction("过滤设置", this, [this, column] { n_xtdb_filterClick(column); });
        // exec returns after the menu has closed, so the menu can live on the stack.
        menu.exec(sg_zhxtdb->viewport()->mapToGlobal(at));
    });
    for (std::size_t i = 0; i < 3; ++i) edits_[i]->setText(QString::fromStdString(pattern_group().edits[i]));
}

bool ts_zhxtdb::three() const { return rb_zhxtdb_3zb->isChecked(); }

void ts_zhxtdb::show_group() {
    for (std::size_t i = 0; i < 3; ++i) edits_[i]->setText(QString::fromStdString(pattern_group().edits[i]));
}

// Leaves the table as it is; tab_shown rebuilds the issue lists and fills it for the new lottery.
void ts_zhxtdb::lottery_changed() {
    fill_pattern_styles(cb_zhxtdb_style);
    const QSignalBlocker b2(rb_zhxtdb_2zb);
    const QSignalBlocker b3(rb_zhxtdb_3zb);
    (work_main_count == 2 ? rb_zhxtdb_2zb : rb_zhxtdb_3zb)->setChecked(true);
}

// Refills the issue lists at each showing, so new draws appear but a range chosen earlier is lost.
// The table is then filled from the current style or, when there are no styles, from the shared
// indicators; with neither, its rows are cleared.
void ts_zhxtdb::tab_shown() {
    show_pattern_styles(cb_zhxtdb_style);
    {
        // The first entry added to an empty box already changes its index, and each such signal
        // would build the table over a half-filled range. The blockers end with this block, before
        // the one fill that follows.
        const QSignalBlocker b1(cb_zhxtdb_startfrom);
        const QSignalBlocker b2(cb_zhxtdb_to);
        cb_zhxtdb_startfrom->clear();
        cb_zhxtdb_to->clear();
        const t_s_dm& rows = work_set;
        // Draw rows count from 1 and combo entries from 0, so entry i stands for row i + 1;
        // fill_pattern_table relies on this.
        for (int32_t r = 1; r <= rows.record_count(); ++r) {
            const QString issue = QString::fromStdString(format_ball_number(rows.row(r).fields[0]));
            cb_zhxtdb_startfrom->addItem(issue);
            cb_zhxtdb_to->addItem(issue);
        }
        cb_zhxtdb_startfrom->setCurrentIndex(issue_list_start_index(cb_zhxtdb_startfrom->count()));
        cb_zhxtdb_to->setCurrentIndex(cb_zhxtdb_to->count() - 1);
    }
    if (cb_zhxtdb_style->count() == 0) {
        show_group();
        if (pattern_group_chosen())
            fill_pattern_table();
        else
            table_model_->set_rows({});
        return;
    }
    cb_zhxtdb_styleChange();
}

// The edits have to be refreshed before the table is filled, since the codes are read from them
// and not from the shared group.
void ts_zhxtdb::cb_zhxtdb_styleChange() {
    pattern_group().edits = pattern_edits_of_line(cb_zhxtdb_style->currentText().toStdString());
    show_group();
    fill_pattern_table();
}

void ts_zhxtdb::fill_pattern_table() {
    const int from = cb_zhxtdb_startfrom->currentIndex();
    const int to = cb_zhxtdb_to->currentIndex();
    // Before tab_shown has listed the issues, or when there are no draws, there is no index to
    // turn into a row.
    if (from < 0 || to < 0) return;
    const int32_t rows = std::abs(to - from + 1);
    // Back from combo entry to draw row: entry 0 is row 1, and field 0 is the issue.
    const int32_t start_issue = work_set.row(from + 1).fields[0];
    // When the build refuses, the method ends before the view is touched, so the rows already
    // shown stay.
    if (!build_pattern_table(pattern_codes_of(edits_), three(), start_issue, rows, table_)) return;
    static_cast<pattern_cell_delegate*>(sg_zhxtdb->itemDelegate())->set_first(table_.fixed_columns);
    table_model_->set_table(pattern_table_columns(table_.header), table_.rows);
    const QFontMetrics fm(sg_zhxtdb->font());
    // Widths are measured from sample texts in the table's own font, with 8 pixels to spare, so
    // they follow the font size.
    sg_zhxtdb->setColumnWidth(1, fm.horizontalAdvance(" 01 02 03 04 05 06 07 | 08 ") + 8);
    for (int c = 2; c < table_.fixed_columns; ++c) sg_zhxtdb->setColumnWidth(c, fm.horizontalAdvance(" 指标一 ") + 8);
    // Eleven pattern columns follow the plain ones: with five plain columns these are columns 5 to
    // 15.
    for (int c = table_.fixed_columns; c < table_.fixed_columns + 11; ++c)
        sg_zhxtdb->setColumnWidth(c, fm.horizontalAdvance(" 尾数大中小 ") + 8);
    // An empty table has no last row to select. Otherwise the last row becomes current, at its
    // first pattern column, and is scrolled into view.
    if (!table_.rows.empty()) {
        sg_zhxtdb->setCurrentIndex(table_model_->index(static_cast<int>(table_.rows.size()) - 1, table_.fixed_columns));
        sg_zhxtdb->scrollToBottom();
    }
}

// Three indicators put five plain columns before the patterns and two put four, so the same column
// can mean different kinds. A column that stands for no kind ends the method without opening a
// dialog.
void ts_zhxtdb::n_xtdb_filterClick(int column) {
    const std::optional<int32_t> kind = pattern_kind_of_column(column, three() ? 5 : 4);
    if (!kind) return;
    pattern_filter(*kind, three(), pattern_codes_of(edits_));
}
