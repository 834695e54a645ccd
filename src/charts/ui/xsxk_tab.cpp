/*
 * Counts how often pairs of main numbers fall together in a window of draws and shows the result
 * as a grid and two lists. Each control leads to rebuild_xsxk, which reads the controls afresh,
 * derives the window, counts, classifies and then hands the counts to the grid model. The
 * recent-draws combo and the scroll bar hold the same number, and signal blockers keep one from
 * echoing back to the other. The constructor builds the widgets, then connects them, then fills
 * the issue combos; the first count waits for tab_shown or a user's change.
 */
#include "charts/ui/xsxk_tab.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include "charts/combo_number.h"
#include "charts/moredb_state.h"
#include "charts/pair_cooccurrence.h"
#include "charts/ui/pair_grid_model.h"
#include "combination/zh_inbox.h"
#include "platform/messages.h"
#include "platform/ui/named_widgets.h"
#include "store/draw_tables.h"
#include "store/issue_row.h"
#include "store/lottery_types.h"

namespace {

constexpr int xsxk_panel_width = 297;
constexpr const char* xsxk_not_a_number = "请输入数字。";

// The colour is set as the palette's Window role, which a label paints only with
// autoFillBackground on; without that call the square would stay invisible.
QLabel* xsxk_swatch(const char* name, const QColor& color, QWidget* parent) {
    auto* swatch = new QLabel(parent);
    swatch->setObjectName(name);
    swatch->setFixedSize(14, 14);
    swatch->setAutoFillBackground(true);
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, color);
    swatch->setPalette(p);
    return swatch;
}

}  // namespace

xsxk_tab::xsxk_tab(QWidget* parent, moredb_tab_context& context)
    : QWidget(parent), context_(context), sg_xsxk(new QTableView(this)) {
    setObjectName("xsxk_tab");
    // The model must exist before set_up_grid attaches it to the view, and the panel's widgets
    // must exist before connect_controls, which uses their pointers.
    model_ = new pair_grid_model(this);
    set_up_grid();
    QWidget* panel = make_side_panel();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sg_xsxk, 1);
    layout->addWidget(panel);
    connect_controls();
    // Runs after the signals are connected, yet starts no count, because draws_changed blocks both
    // issue combos while it fills them.
    draws_changed();
}

void xsxk_tab::set_up_grid() {
    sg_xsxk->setObjectName("sg_xsxk");
    sg_xsxk->setModel(model_);
    sg_xsxk->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg_xsxk->setSelectionMode(QAbstractItemView::SingleSelection);
    const QString header_style =
        QStringLiteral("QHeaderView::section { background-color: rgb(255,203,179); color: black; padding: 0px; }");
    sg_xsxk->horizontalHeader()->setStyleSheet(header_style);
    sg_xsxk->verticalHeader()->setStyleSheet(header_style);
    // The low minimum and the zero padding of the header style leave room for rebuild_xsxk to
    // shrink the sections to the width of a two-digit number.
    sg_xsxk->horizontalHeader()->setMinimumSectionSize(8);
    sg_xsxk->verticalHeader()->setMinimumSectionSize(8);
}

// The panel right of the grid: the range, the thresholds, the two lists and "过滤条件".
QWidget* xsxk_tab::make_side_panel() {
    auto* panel = new QWidget(this);
    panel->setObjectName("p_xsxk");
    panel->setFixedWidth(xsxk_panel_width);
    auto* side = new QVBoxLayout(panel);
    side->setContentsMargins(6, 6, 6, 6);

    add_range_rows(panel, side);
    add_threshold_rows(panel, side);
    // The stretch of 1 gives the lists the panel's spare height; the rows above and the button
    // below keep their own.
    side->addWidget(make_lists_box(panel), 1);

    b_moredb_xsxk = new QPushButton(QStringLiteral("过滤条件"), panel);
    b_moredb_xsxk->setObjectName("b_moredb_xsxk");
    side->addWidget(b_moredb_xsxk);
    return panel;
}

// "近" n draws with its scroll bar, or 自定义 from .. to, and the size of the range.
void xsxk_tab::add_range_rows(QWidget* panel, QVBoxLayout* side) {
    auto* near_row = new QHBoxLayout;
    rb_xsxk_nearqs = new QRadioButton(QStringLiteral("近"), panel);
    rb_xsxk_nearqs->setObjectName("rb_xsxk_nearqs");
    rb_xsxk_nearqs->setChecked(true);
    combo_xsxk_nearqs = new QComboBox(panel);
    combo_xsxk_nearqs->setObjectName("combo_xsxk_nearqs");
    combo_xsxk_nearqs->setEditable(true);
    combo_xsxk_nearqs->addItems({"5", "10", "15", "20", "25", "30", "40", "50", "60", "70", "80", "90", "100", "150",
                                 "200", "250", "300", QStringLiteral("所有")});
    // The combo is editable, so this sets the text itself. No signal is connected yet, so neither
    // this nor the checked radio button starts a rebuild.
    combo_xsxk_nearqs->setCurrentText("100");
    Label26 = caption_label("期统计", panel);
    Label26->setObjectName("Label26");
    // A QLabel has no double-click signal, so the tab watches this label's events in eventFilter.
    Label26->installEventFilter(this);
    near_row->addWidget(rb_xsxk_nearqs);
    near_row->addWidget(combo_xsxk_nearqs, 1);
    near_row->addWidget(Label26);
    side->addLayout(near_row);

    sb_xsxk = new QScrollBar(Qt::Horizontal, panel);
    sb_xsxk->setObjectName("sb_xsxk");
    // A provisional range: tab_shown replaces the upper end with the number of draws and moves the
    // bar to the combo's value.
    sb_xsxk->setRange(1, 100);
    sb_xsxk->setPageStep(10);
    sb_xsxk->setValue(1);
    side->addWidget(sb_xsxk);

    rb_xsxk_self = new QRadioButton(QStringLiteral("自定义"), panel);
    rb_xsxk_self->setObjectName("rb_xsxk_self");
    side->addWidget(rb_xsxk_self);
    auto* range_row = new QHBoxLayout;
    cb_xsxk_from = new QComboBox(panel);
    cb_xsxk_from->setObjectName("cb_xsxk_from");
    cb_xsxk_to = new QComboBox(panel);
    cb_xsxk_to->setObjectName("cb_xsxk_to");
    // Matches the initial choice of the recent-draws button; rb_xsxk_selfClick and
    // rb_xsxk_nearqsClick switch these two combos and the other pair in opposite directions.
    cb_xsxk_from->setEnabled(false);
    cb_xsxk_to->setEnabled(false);
    range_row->addWidget(cb_xsxk_from, 1);
    range_row->addWidget(caption_label("<=统计区域<=", panel));
    range_row->addWidget(cb_xsxk_to, 1);
    side->addLayout(range_row);
    l_xsxk = new QLabel(panel);
    l_xsxk->setObjectName("l_xsxk");
    side->addWidget(l_xsxk);
}

void xsxk_tab::add_threshold_rows(QWidget* panel, QVBoxLayout* side) {
    auto* thresholds = new QGridLayout;
    cb_xsxk_xs = new QComboBox(panel);
    cb_xsxk_xs->setObjectName("cb_xsxk_xs");
    cb_xsxk_xk = new QComboBox(panel);
    cb_xsxk_xk->setObjectName("cb_xsxk_xk");
    QStringList counts;
    // Item i carries the text i, from 0 to 1000. The combos are not editable, so setCurrentText
    // below picks the matching item and a user can't type another value.
    for (int i = 0; i <= 1000; ++i) counts << QString::number(i);
    cb_xsxk_xs->addItems(counts);
    cb_xsxk_xk->addItems(counts);
    cb_xsxk_xs->setCurrentText("6");
    cb_xsxk_xk->setCurrentText("1");
    thresholds->addWidget(caption_label("相生：次数大于", panel), 0, 0);
    thresholds->addWidget(cb_xsxk_xs, 0, 1);
    thresholds->addWidget(caption_label("相克：次数小于", panel), 1, 0);
    thresholds->addWidget(cb_xsxk_xk, 1, 1);
    side->addLayout(thresholds);
}

// "生克列表": the 相生 and 相克 lists under their colour swatches and counts.
QGroupBox* xsxk_tab::make_lists_box(QWidget* panel) {
    auto* lists = new QGroupBox(QStringLiteral("生克列表"), panel);
    lists->setObjectName("gb_xsxk_list");
    auto* list_grid = new QGridLayout(lists);
    l_xsxk_xs = caption_label("相生[0]", lists);
    l_xsxk_xs->setObjectName("l_xsxk_xs");
    l_xsxk_xk = caption_label("相克[0]", lists);
    l_xsxk_xk->setObjectName("l_xsxk_xk");
    auto* xs_head = new QHBoxLayout;
    xs_head->addWidget(xsxk_swatch("Label6", QColor(255, 0, 0), lists));
    xs_head->addWidget(l_xsxk_xs, 1);
    auto* xk_head = new QHBoxLayout;
    xk_head->addWidget(xsxk_swatch("Label7", QColor(0, 128, 0), lists));
    xk_head->addWidget(l_xsxk_xk, 1);
    lb_xsxk_xs = new QListWidget(lists);
    lb_xsxk_xs->setObjectName("lb_xsxk_xs");
    lb_xsxk_xk = new QListWidget(lists);
    lb_xsxk_xk->setObjectName("lb_xsxk_xk");
    list_grid->addLayout(xs_head, 0, 0);
    list_grid->addLayout(xk_head, 0, 1);
    list_grid->addWidget(lb_xsxk_xs, 1, 0);
    list_grid->addWidget(lb_xsxk_xk, 1, 1);
    return lists;
}

void xsxk_tab::connect_controls() {
    // The scroll bar's handler runs for changes by code as well; the combos' handlers only for the
    // user's changes, so code that sets them holds their signals.
    connect(sb_xsxk, &QScrollBar::valueChanged, this, &xsxk_tab::sb_xsxkChange);
    // Moving the bar may already rebuild through sb_xsxkChange, but a bar that stands at that
    // value sends no signal, so the rebuild here is needed too. With the bar at 100, picking 50
    // rebuilds twice; with the bar at 50 it rebuilds once.
    connect(combo_xsxk_nearqs, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (text.trimmed().isEmpty()) return;  // half-typed: the next key completes it
        set_window_position_from_combo();
        rebuild_xsxk();
    });
    // Switching between the two buttons makes both emit toggled, one with false; testing on runs
    // just the handler of the button that became checked.
    connect(rb_xsxk_nearqs, &QRadioButton::toggled, this, [this](bool on) {
        if (on) rb_xsxk_nearqsClick();
    });
    connect(rb_xsxk_self, &QRadioButton::toggled, this, [this](bool on) {
        if (on) rb_xsxk_selfClick();
    });
    for (QComboBox* range : {cb_xsxk_from, cb_xsxk_to})
        connect(range, &QComboBox::currentIndexChanged, this, [this] {
            show_range_size();
            rebuild_xsxk();
        });
    for (QComboBox* threshold : {cb_xsxk_xs, cb_xsxk_xk})
        connect(threshold, &QComboBox::currentIndexChanged, this, [this] { rebuild_xsxk(); });
    // Needs nothing from this tab's counts or lists, so the lambda captures nothing.
    connect(b_moredb_xsxk, &QPushButton::clicked, this, [] { combination_inbox().add_number_group(); });
}

// The event is passed on to the base class after the double click has been handled, so the label
// still gets its normal treatment.
bool xsxk_tab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label26 && event->type() == QEvent::MouseButtonDblClick) context_.show_association_button();
    return QWidget::eventFilter(watched, event);
}

void xsxk_tab::draws_changed() {
    const std::vector<std::string> issues = issue_texts(work_set);
    QStringList items;
    items.reserve(static_cast<qsizetype>(issues.size()));
    for (const std::string& issue : issues) items << QString::fromStdString(issue);
    // Clearing and refilling change the current index several times. Unblocked, each change would
    // run show_range_size and rebuild_xsxk while one combo is filled and the other is not. Both
    // blockers last to the end of the method, so the final selections are silent as well and the
    // caller gets no new counts from here.
    const QSignalBlocker quiet_from(cb_xsxk_from);
    const QSignalBlocker quiet_to(cb_xsxk_to);
    cb_xsxk_from->clear();
    cb_xsxk_to->clear();
    cb_xsxk_from->addItems(items);
    cb_xsxk_to->addItems(items);
    cb_xsxk_from->setCurrentIndex(default_from_item(static_cast<int32_t>(items.size())));
    // Without draws this is index -1, which leaves the combo with no selection.
    cb_xsxk_to->setCurrentIndex(static_cast<int>(items.size()) - 1);
}

// The limit handed to the parser is the bar's maximum, so it follows the draw count last set by
// tab_shown.
void xsxk_tab::set_window_position_from_combo() {
    const std::optional<int32_t> n =
        parse_recent_window(combo_xsxk_nearqs->currentText().toStdString(), sb_xsxk->maximum());
    if (n) sb_xsxk->setValue(*n);  // refused texts are told by the rebuild
}

// The draw count may have changed since the tab was last seen, so the bar's range is renewed
// before the combo's text is read against it.
void xsxk_tab::tab_shown() {
    const int32_t draws = work_set.record_count();
    {
        // A shrinking range moves the position only through the line below.
        const QSignalBlocker quiet(sb_xsxk);
        // The lower end stays at 1, so with no draws the range is 1 to 1 instead of an inverted
        // one. With the bar at 300 and 120 draws left, setRange moves it to 120; unblocked, that
        // would write 120 over the combo's text before it is parsed below.
        sb_xsxk->setRange(1, std::max<int32_t>(1, draws));
    }
    const std::optional<int32_t> n = parse_recent_window(combo_xsxk_nearqs->currentText().toStdString(), draws);
    if (n) sb_xsxk->setValue(*n);
    // Still needed after setValue, which emits nothing when the bar already stands at n or the
    // text was refused.
    rebuild_xsxk();
}

void xsxk_tab::sb_xsxkChange(int position) {
    {
        // Keeps the combo's change from calling set_window_position_from_combo and rebuilding
        // again. The inner scope ends the block before the rebuild, so later typing is heard.
        const QSignalBlocker quiet(combo_xsxk_nearqs);
        combo_xsxk_nearqs->setCurrentText(QString::number(position));
    }
    rebuild_xsxk();
}

void xsxk_tab::rb_xsxk_nearqsClick() {
    // The size label belongs to the custom range, so it is emptied here and filled again by
    // rb_xsxk_selfClick.
    l_xsxk->clear();
    cb_xsxk_from->setEnabled(false);
    cb_xsxk_to->setEnabled(false);
    combo_xsxk_nearqs->setEnabled(true);
    sb_xsxk->setEnabled(true);
    rebuild_xsxk();
}

void xsxk_tab::rb_xsxk_selfClick() {
    cb_xsxk_from->setEnabled(true);
    cb_xsxk_to->setEnabled(true);
    combo_xsxk_nearqs->setEnabled(false);
    sb_xsxk->setEnabled(false);
    show_range_size();
    rebuild_xsxk();
}

// Both ends count: rows 20 and 119 give 119 - 20 + 1 = 100 draws. The combos hold issue texts, so
// each is turned into a row of work_set first.
void xsxk_tab::show_range_size() {
    const int32_t from = row_of_issue(work_set, cb_xsxk_from->currentText().toInt());
    const int32_t to = row_of_issue(work_set, cb_xsxk_to->currentText().toInt());
    l_xsxk->setText(QStringLiteral("共") + QString::number(to - from + 1) + QStringLiteral("期"));
}

// All input is parsed before anything is changed, so a refused text returns with the model, the
// lists and the rebuild counter untouched.
void xsxk_tab::rebuild_xsxk() {
    const int32_t draws = work_set.record_count();
    const std::optional<int32_t> xs = parse_pair_threshold(cb_xsxk_xs->currentText().toStdString());
    const std::optional<int32_t> xk = parse_pair_threshold(cb_xsxk_xk->currentText().toStdString());
    pair_window window;
    // With the custom range chosen, the recent-draws text is not parsed, so an unfinished number
    // in that disabled combo can't cause a refusal.
    if (rb_xsxk_self->isChecked()) {
        const int32_t from = row_of_issue(work_set, cb_xsxk_from->currentText().toInt());
        const int32_t to = row_of_issue(work_set, cb_xsxk_to->currentText().toInt());
        window = custom_pair_window(from, to);
    } else {
        const std::optional<int32_t> n = parse_recent_window(combo_xsxk_nearqs->currentText().toStdString(), draws);
        if (!n) {
            show_message(xsxk_not_a_number);
            return;
        }
        window = recent_pair_window(draws, *n);
    }
    if (!xs || !xk) {
        show_message(xsxk_not_a_number);
        return;
    }
    ++rebuilds_;
    pair_counts counts = count_pairs(work_set, work_main_count, main_min, main_max, window);
    // Classifying must come before set_counts, because the counts are moved into the model there
    // and can't be relied on afterwards.
    const pair_lists lists = classify_pairs(counts, *xs, *xk);
    model_->set_counts(std::move(counts), *xs, *xk);

    lb_xsxk_xs->clear();
    lb_xsxk_xk->clear();
    for (const std::string& line : lists.sheng) lb_xsxk_xs->addItem(QString::fromStdString(line));
    for (const std::string& line : lists.ke) lb_xsxk_xk->addItem(QString::fromStdString(line));
    l_xsxk_xs->setText(QStringLiteral("相生[") + QString::number(lists.sheng.size()) + "]");
    l_xsxk_xk->setText(QStringLiteral("相克[") + QString::number(lists.ke.size()) + "]");

    // Square cells as wide as " 01 ".
    const int side = sg_xsxk->fontMetrics().horizontalAdvance(QStringLiteral(" 01 "));
    sg_xsxk->horizontalHeader()->setDefaultSectionSize(side);
    sg_xsxk->verticalHeader()->setDefaultSectionSize(side);
    // Puts the current cell on the first one; a model without rows has no such index.
    if (model_->rowCount() > 0) sg_xsxk->setCurrentIndex(model_->index(0, 0));
}

// The stored function makes a new tab whenever it is called; the given parent then owns it as a Qt
// child.
void register_xsxk_tab() {
    moredb_tab_contents().set(moredb_sheet::xsxk, [](QWidget* parent, moredb_tab_context& context) -> moredb_tab* {
        return new xsxk_tab(parent, context);
    });
}
