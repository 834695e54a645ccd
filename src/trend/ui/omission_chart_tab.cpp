/*
 * Runs one omission table tab for the main, extra or tail numbers, with differences between the
 * three held in a table of control names and in checks of kind_. A changed control leads to
 * fill(), which reads the controls into settings, rebuilds table_ and has the grid lay itself out
 * and scroll down. The grid then asks this widget for sizes and cells, which come from table_.
 * Picks, display mode and scroll state live in trend_grids(), outside the widget, so they are read
 * afresh at each paint, press or tick and not copied here.
 */
#include "trend/ui/omission_chart_tab.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "store/draw_tables.h"
#include "store/tdm_record.h"
#include "combination/zh_inbox.h"
#include "indicators/omission_table.h"
#include "indicators/ui/scroll_menu.h"
#include "indicators/ui/tab_controls.h"
#include "trend/trend_grid_state.h"

namespace {

// Object names and captions for one kind of table. A null entry means that the kind lacks the
// control; build_controls then skips it and the matching member stays null, which settings() has
// to allow for.
struct omission_tab_names {
    const char* grid;
    const char* box;
    const char* specshow;
    const char* sort;  // none for the extra table
    const char* zones;
    const char* zones_caption;
    const char* zones_default;
    const char* show_main;
    const char* show_extra;  // none for the extra and tail tables
    const char* show_both;
    const char* from;
    const char* to;
    const char* refresh;
    const char* timer;
};

// The tables are static, so the returned reference stays valid for the whole run. Any kind other
// than main and extra gets the tail names.
const omission_tab_names& names_of(omission_kind kind) {
    static const omission_tab_names main{"sg_zhyltb",
                                         "gb_zhyltb",
                                         "cb_specshow",
                                         "cb_sortaccofq",
                                         "cb_fq",
                                         "常规顺序分区",
                                         "3",
                                         "rb_show_zh",
                                         "rb_show_spec",
                                         "rb_show_zhspec",
                                         "cb_zhyltb_startfrom",
                                         "cb_zhyltb_to",
                                         "b_zhyltb",
                                         "t_zhyltb_scroll"};
    static const omission_tab_names extra{
        "sg_fqyltb", "gb_fqyltb", "cb_f_specshow",       nullptr,        "cb_f_fq",  "分区",           "2", nullptr,
        nullptr,     nullptr,     "cb_fqyltb_startfrom", "cb_fqyltb_to", "b_fqyltb", "t_fqyltb_scroll"};
    static const omission_tab_names tail{"sg_ws_zqyltb",
                                         "gb_ws_zqyltb",
                                         "cb_ws_specshow",
                                         "cb_ws_sortaccofq",
                                         "cb_ws_fq",
                                         "分区",
                                         "2",
                                         "rb_ws_show_zh",
                                         nullptr,
                                         "rb_ws_show_zhspec",
                                         "cb_ws_startfrom",
                                         "cb_ws_to",
                                         "b_ws_zqyltb",
                                         "t_ws_zqyltb_scroll"};
    return kind == omission_kind::main ? main : kind == omission_kind::extra ? extra : tail;
}

std::vector<std::string> zone_counts() {
    std::vector<std::string> items;
    // Both ends are included: "2" to "15", fourteen entries.
    for (int k = 2; k <= 15; ++k) items.push_back(std::to_string(k));
    return items;
}

// Gives the fallback when the text is not a number or is below 1: "7" gives 7, while "0" and an
// empty text give the fallback.
int32_t combo_number(const QComboBox* combo, int32_t fallback) {
    bool ok = false;
    const int n = combo->currentText().toInt(&ok);
    return ok && n >= 1 ? n : fallback;
}

}  // namespace

omission_chart_tab::omission_chart_tab(omission_kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    const omission_tab_names& n = names_of(kind);
    grid_ = named(new lazy_grid_view(this), n.grid);
    // From here on the grid takes its sizes and cells from this object through the private
    // grid_source base.
    grid_->set_source(this);
    box_ = named(new QGroupBox(this), n.box);
    scroll_timer_ = named(new QTimer(this), n.timer);
    scroll_timer_->setInterval(initial_scroll_interval);
    trend_grid_state& shared = trend_grids();
    // The scroll state is the shared one, while the timer belongs to this tab; scroll_tick brings
    // the two together.
    pm1_ = new scroll_menu(scroll_menu::kind::grid, shared.scroll, *scroll_timer_, this);
    pm1_->use_display_mode(shared.omission_display_mode, [this] { fill(); });
    pm1_->addSeparator();
    QAction* selfcond = pm1_->addAction(QStringLiteral("过滤条件"));
    selfcond->setObjectName("n_selfcond");
    connect(selfcond, &QAction::triggered, this, [] { combination_inbox().add_number_group(); });
    // Only the main table gets the second menu. For the other kinds pm2_ stays null, and
    // cell_pressed opens it in its main branch alone.
    if (kind == omission_kind::main) {
        pm2_ = named(new QMenu(this), "pm2");
        connect(named(pm2_->addAction(QStringLiteral("清除选号区")), "n_clearxh"), &QAction::triggered, this, [this] {
            trend_grids().selection.clear_main();  // the tail picks stay
            grid_->viewport()->update();
        });
        connect(named(pm2_->addAction(QStringLiteral("将选号导入到预测区")), "n_xhtoyc"), &QAction::triggered, this,
                [this] { selection_to_forecast_row(); });
        connect(named(pm2_->addAction(QStringLiteral("清除预测区")), "n_clearyc"), &QAction::triggered, this,
                [this] { clear_forecast_row(); });
    }
    // Needs box_ as the parent of the controls, and has to come before the extra table fills its
    // range, because it creates from_ and to_.
    build_controls();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(grid_, 1);
    layout->addWidget(box_, 0, Qt::AlignHCenter);
    connect(grid_, &lazy_grid_view::cell_pressed, this, &omission_chart_tab::cell_pressed);
    // The extra table's range is filled with the draws, not when its tab shows.
    if (kind_ == omission_kind::extra) refill_range();
    // Only the main and tail tables scroll by themselves.
    if (kind_ != omission_kind::extra) connect(scroll_timer_, &QTimer::timeout, this, [this] { scroll_tick(); });
}

// Creates the controls that names_of lists for this kind and connects them last, so giving them
// their first values does not run fill() on a half-built tab.
void omission_chart_tab::build_controls() {
    const omission_tab_names& n = names_of(kind_);
    auto* row = new QHBoxLayout(box_);
    specshow_ = item_combo(box_, n.specshow, {omission_filters.begin(), omission_filters.end()}, omission_filters[0]);
    row->addWidget(caption_label("按类型显示", box_));
    row->addWidget(specshow_);
    if (n.sort != nullptr) {
        sort_ = item_combo(box_, n.sort, omission_class_orders(), "常规顺序");
        row->addWidget(caption_label("按类型排序", box_));
        row->addWidget(sort_);
    }
    zones_ = item_combo(box_, n.zones, zone_counts(), n.zones_default);
    row->addWidget(caption_label(n.zones_caption, box_));
    row->addWidget(zones_);
    if (n.show_main != nullptr) {
        show_main_ = named(new QRadioButton(QStringLiteral("主号"), box_), n.show_main);
        show_main_->setChecked(true);
        row->addWidget(show_main_);
    }
    if (n.show_extra != nullptr) {
        show_extra_ = named(new QRadioButton(QStringLiteral("特码"), box_), n.show_extra);
        row->addWidget(show_extra_);
    }
    if (n.show_both != nullptr) {
        show_both_ = named(new QRadioButton(QStringLiteral("主号和特码"), box_), n.show_both);
        row->addWidget(show_both_);
    }
    from_ = named(new QComboBox(box_), n.from);
    to_ = named(new QComboBox(box_), n.to);
    from_->setMinimumContentsLength(10);
    to_->setMinimumContentsLength(10);
    refresh_ = named(new QPushButton(QStringLiteral("刷新"), box_), n.refresh);
    row->addSpacing(8);
    row->addWidget(from_);
    row->addWidget(caption_label("<=分析区域<=", box_));
    row->addWidget(to_);
    row->addWidget(refresh_);

    for (QComboBox* c : {specshow_, sort_, zones_, from_, to_})
        if (c != nullptr) connect(c, &QComboBox::currentIndexChanged, this, [this] { fill(); });
    // clicked, unlike toggled, is sent for the button the user pressed and not also for the one
    // that loses its check, so a change of choice fills the table once.
    for (QRadioButton* r : {show_main_, show_extra_, show_both_})
        if (r != nullptr) connect(r, &QRadioButton::clicked, this, [this] { fill(); });
    connect(refresh_, &QPushButton::clicked, this, [this] { fill(); });
}

// Lists the issues of work_set in both boxes and resets the choice: the end goes to the last
// issue, the start to default_range_start. With no draws the end index is -1, which means no
// choice.
void omission_chart_tab::refill_range() {
    const std::vector<std::string> items = issue_items(work_set);
    const int count = static_cast<int>(items.size());
    fill_combo(from_, items, default_range_start(count));
    fill_combo(to_, items, count - 1);
}

// Drops the shared picks when the page opens; switching between tabs goes through tab_shown, which
// keeps them.
void omission_chart_tab::page_shown() { trend_grids().selection.reset(); }

// For the main and tail tables the range goes back to its default at each showing. The extra table
// keeps the range the user chose until draws_changed refills it. active_ lets scroll_tick move the
// grid.
void omission_chart_tab::tab_shown() {
    active_ = true;
    if (kind_ != omission_kind::extra) refill_range();
    fill();
}

void omission_chart_tab::draws_changed() {
    if (kind_ == omission_kind::extra) refill_range();
}

omission_table_settings omission_chart_tab::settings() const {
    omission_table_settings s;
    s.kind = kind_;
    // When neither test holds, numbers keeps the default of omission_table_settings. The null
    // checks are needed because the extra table has none of these buttons and the tail table lacks
    // show_extra_.
    if (show_both_ != nullptr && show_both_->isChecked())
        s.numbers = omission_numbers::main_and_extra;
    else if (show_extra_ != nullptr && show_extra_->isChecked())
        s.numbers = omission_numbers::extra;
    s.from_index = from_->currentIndex();
    s.to_index = to_->currentIndex();
    s.from_issue = ss(from_->currentText());
    s.to_issue = ss(to_->currentText());
    // A combo without a choice reports -1, which is raised to 0, the first entry; a missing sort
    // box also gives 0.
    s.class_order = sort_ != nullptr ? static_cast<uint8_t>(std::max(0, sort_->currentIndex())) : 0;
    s.filter = std::max(0, specshow_->currentIndex());
    s.zone_count = combo_number(zones_, 2);
    return s;
}

// The order matters: relayout takes the row count and widths from the rebuilt table_, and
// scrolling to the bottom needs that new row count. The last rows are therefore in view after each
// fill.
void omission_chart_tab::fill() {
    guarded([&] { table_.build(work_set, settings()); });
    grid_->relayout();
    grid_->scroll_to_bottom();
    grid_->viewport()->update();
}

int32_t omission_chart_tab::column_width(int32_t column, tcanvas& canvas) const {
    return table_.column_width(column, canvas, grid_->viewport()->width());
}

// Picks and display mode are read at paint time, which is why a changed pick needs a viewport
// update and no rebuild.
void omission_chart_tab::paint_cell(tcanvas& canvas, int32_t column, int32_t row, const trect& rect) const {
    const trend_grid_state& shared = trend_grids();
    table_.paint_cell(canvas, column, row, rect, shared.omission_display_mode, shared.selection);
}

// In the selection row a left press toggles a main number or cycles a tail, while a right press
// opens pm2_ or clears the tail picks. Elsewhere, and anywhere in the extra table, a right press
// opens the general menu and a left press does nothing.
void omission_chart_tab::cell_pressed(grid_cell cell, Qt::MouseButton button, QPoint global) {
    const bool right = button == Qt::RightButton;
    // Columns count from 1 because column 0 is the fixed one: with 33 numbers, columns 1 to 33 can
    // be picked and column 34 cannot. The row test comes first so that an empty table has no pick
    // row.
    const bool in_selection_row = table_.row_count() > 0 && cell.row == table_.pick_row() && cell.column >= 1 &&
                                  cell.column <= table_.number_count();
    if (in_selection_row && kind_ != omission_kind::extra) {
        omission_selection& selection = trend_grids().selection;
        const int32_t n = table_.number_of_column(cell.column);
        if (kind_ == omission_kind::main) {
            if (right) {
                pm2_->popup(global + QPoint(5, 0));
                return;
            }
            selection.toggle_main(n);
        } else if (right) {
            selection.clear_tail();
        } else {
            selection.cycle_tail(n);
        }
        grid_->viewport()->update();
        return;
    }
    if (right) pm1_->popup_at(global);
}

// Stops with nothing changed when selection_to_forecast refuses the picks. Otherwise the range is
// made to end at the forecast issue, so that the refilled table includes that row.
void omission_chart_tab::selection_to_forecast_row() {
    if (!selection_to_forecast(trend_grids().selection, "选号区主号个数应为")) return;
    const QString forecast = QString::number(forecast_issue);
    // The forecast issue is added once: a second import finds it as the last entry and adds
    // nothing.
    if (to_->count() == 0 || to_->itemText(to_->count() - 1) != forecast) {
        const QSignalBlocker quiet(to_);
        to_->addItem(forecast);
    }
    // Without the blocker the index change would run fill() through its signal, and the call below
    // would build the table a second time.
    const QSignalBlocker quiet(to_);
    to_->setCurrentIndex(to_->count() - 1);
    fill();
}

void omission_chart_tab::clear_forecast_row() {
    if (!remove_selection_forecast()) return;
    const QString forecast = QString::number(forecast_issue);
    {
        // Removing the entry and choosing the new last one could both send index changes. The
        // blocker ends with this block, before the single fill(). On an emptied list the index
        // becomes -1.
        const QSignalBlocker quiet(to_);
        if (to_->count() > 0 && to_->itemText(to_->count() - 1) == forecast) to_->removeItem(to_->count() - 1);
        to_->setCurrentIndex(to_->count() - 1);
    }
    fill();
}

// tab_hidden only clears active_, so the timer may still tick once the tab is hidden; that tick
// tells the menu that scrolling has stopped and leaves the grid where it is.
void omission_chart_tab::scroll_tick() {
    if (!active_) {
        pm1_->stopped_elsewhere();
        return;
    }
    grid_->set_top_row(grid_top_after_tick(grid_->top_row(), table_.row_count(), trend_grids().scroll.forward, 2));
}
