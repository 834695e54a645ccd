/*
 * Shows one vertical trend chart next to a tree of chart classes and their charts, with a range of
 * draws and menu commands for editing the set. A choice in the tree or range boxes runs through
 * tree_changed and refresh_chart, which evaluates the chart into data_, and render_chart, which
 * lays it out in grid_ and paints it into the view's picture. Scrolling, zooming and resizing
 * start at render_chart and reuse data_. The first shown draw is grid_.top_row, where 0 leaves the
 * choice to the layout. Commands that change the shared grid_admin rebuild the tree with its
 * signals blocked, so they must ask for the redraw themselves.
 */
#include "trend/ui/vertical_chart_tab.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/ui/qt_text.h"
#include "shell/store_edit_guard.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/paint/grid_admin.h"
#include "store/paint/grid_on_first_use.h"
#include "store/ui/qt_canvas.h"
#include "trend/install.h"
#include "trend/ui/vertical_chart_dialogs.h"
#include "trend/ui/vertical_chart_view.h"
#include "trend/vergrid_files.h"
#include "trend/vertical_chart_layout.h"
#include "trend/vertical_chart_system.h"
#include "platform/files.h"

namespace {

constexpr int chart_role = Qt::UserRole;  // chart index of a chart node, -1 on a class node
constexpr const char* chart_note_hint = "在走势图上点击鼠标右健可进行各种设置和操作，每个子图表可转至过滤。";

// Reads the draw number back from the text of the box. An empty box or text that is not a number
// gives -1, because toInt clears ok for both.
int32_t issue_of(const QComboBox* box) {
    bool ok = false;
    const int32_t v = box->currentText().toInt(&ok);
    return ok ? v : -1;
}

// Runs a command that may fail (a file, a formula); the failure shows its error.
template <class Fn>
bool file_command(Fn fn) {
    // Only orvanta_error is turned into a message; any other exception passes through to the
    // caller. Whatever fn changed before it threw stays changed, so callers test the result before
    // they rebuild the tree.
    try {
        fn();
        return true;
    } catch (const orvanta_error& e) {
        show_message(e.what());
        return false;
    }
}

}  // namespace

vertical_chart_tab::vertical_chart_tab(QWidget* parent) : QWidget(parent) {
    setObjectName("ts_ver_zsd_content");
    // The editors are held as callable members and the commands go through them, so a different
    // dialog can be put in place without touching add_chart, modify_chart or edit_classes.
    chart_editor = run_grid_editor;
    class_editor = run_class_editor;
    build_controls();
    build_menu();
    build_chart_menu();
}

void vertical_chart_tab::build_controls() {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    // The order of the addWidget calls is the order from left to right. Only the chart panel has a
    // stretch factor, so it takes the width that is freed when the control panel is hidden.
    row->addWidget(make_control_panel());
    p_ver_zsd_ifshow_ = new QPushButton("<<", this);
    p_ver_zsd_ifshow_->setObjectName("p_ver_zsd_ifshow");
    p_ver_zsd_ifshow_->setFlat(true);
    p_ver_zsd_ifshow_->setFixedWidth(30);
    p_ver_zsd_ifshow_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    p_ver_zsd_ifshow_->setStyleSheet("QPushButton { color: red; font-weight: bold; padding: 0px; }");
    row->addWidget(p_ver_zsd_ifshow_);
    connect(p_ver_zsd_ifshow_, &QPushButton::clicked, this, &vertical_chart_tab::toggle_control_panel);
    row->addWidget(make_chart_panel(), 1);

    // The timer is set up but not started here; set_auto_scroll starts it and may replace the
    // interval of one second.
    t_ver_zsd_ = new QTimer(this);
    t_ver_zsd_->setObjectName("t_ver_zsd");
    t_ver_zsd_->setInterval(1000);
    connect(t_ver_zsd_, &QTimer::timeout, this, &vertical_chart_tab::timer_tick);
}

// The panel on the left: the buttons, the tree of charts and the range box.
QWidget* vertical_chart_tab::make_control_panel() {
    p_ver_zsd_control_ = new QWidget(this);
    p_ver_zsd_control_->setObjectName("p_ver_zsd_control");
    p_ver_zsd_control_->setFixedWidth(216);
    auto* left = new QVBoxLayout(p_ver_zsd_control_);
    left->setContentsMargins(2, 2, 2, 2);
    left->addWidget(make_buttons_box());

    tv_grid_ = new QTreeWidget(p_ver_zsd_control_);
    tv_grid_->setObjectName("tv_grid");
    tv_grid_->setHeaderHidden(true);
    tv_grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    left->addWidget(tv_grid_, 1);

    // This fires on a change of the current node by the user and by code alike. Code that rebuilds
    // the tree or moves the selection blocks the tree's signals, otherwise each step would
    // evaluate a chart.
    connect(tv_grid_, &QTreeWidget::currentItemChanged, this, [this] { tree_changed(); });
    // The menu is read through the member when the signal arrives, so it does not matter that
    // build_menu runs after this connect.
    connect(tv_grid_, &QTreeWidget::customContextMenuRequested, this,
            [this](QPoint at) { pm_ver_zsd_set_->popup(tv_grid_->viewport()->mapToGlobal(at)); });
    left->addWidget(make_range_box());
    return p_ver_zsd_control_;
}

// The buttons above the tree: settings, larger, smaller and update.
QGroupBox* vertical_chart_tab::make_buttons_box() {
    auto* buttons = new QGroupBox(p_ver_zsd_control_);
    buttons->setObjectName("GroupBox28");
    auto* bl = new QGridLayout(buttons);
    bl->setContentsMargins(4, 4, 4, 4);
    auto* refresh = new QPushButton("刷新", buttons);
    refresh->setObjectName("b_ver_zsd_refresh");
    // The button stays hidden and is left out of the grid below, but its click is still connected
    // to refresh_chart.
    refresh->hide();
    auto* set = new QPushButton("设置", buttons);
    set->setObjectName("b_ver_zsd_set");
    auto* larger = new QPushButton("放大", buttons);
    larger->setObjectName("b_ver_zsd_larger");
    auto* smaller = new QPushButton("缩小", buttons);
    smaller->setObjectName("b_ver_zsd_smaller");
    auto* update = new QPushButton("更新", buttons);
    update->setObjectName("b_tv_grid_gx");
    int place = 0;
    // Fills two columns row by row: places 0 and 1 go to row 0, places 2 and 3 to row 1.
    for (QPushButton* b : {set, larger, smaller, update}) {
        bl->addWidget(b, place / 2, place % 2);
        ++place;
    }
    connect(refresh, &QPushButton::clicked, this, &vertical_chart_tab::refresh_chart);
    connect(set, &QPushButton::clicked, this,
            [this, set] { pm_ver_zsd_set_->popup(set->mapToGlobal(QPoint(0, set->height()))); });
    connect(larger, &QPushButton::clicked, this, [this] { set_cell_size(cell_size_ + 2); });
    connect(smaller, &QPushButton::clicked, this, [this] {
        // Sizes change in steps of 2 and shrink only from 6 upwards: 6 goes to 4 and 7 to 5, and
        // both stop there. Growing has no limit here.
        if (cell_size_ > 5) set_cell_size(cell_size_ - 2);
    });
    connect(update, &QPushButton::clicked, this, [this] {
        // The boxes are filled before tab_shown, since that reads the range from them for both the
        // evaluation and the scroll bar.
        refill_range();
        tab_shown();
    });
    return buttons;
}

// The chart's note and the range of draws it shows.
QGroupBox* vertical_chart_tab::make_range_box() {
    auto* bottom = new QGroupBox(p_ver_zsd_control_);
    bottom->setObjectName("gb_ver_zsd");
    auto* gl = new QVBoxLayout(bottom);
    gl->setContentsMargins(4, 4, 4, 4);
    m_ver_zsd_help_ = new QPlainTextEdit(bottom);
    m_ver_zsd_help_->setObjectName("m_ver_zsd_help");
    m_ver_zsd_help_->setReadOnly(true);
    m_ver_zsd_help_->setFixedHeight(110);
    gl->addWidget(m_ver_zsd_help_);
    auto* range = new QGridLayout;
    cb_ver_zsd_from_ = new QComboBox(bottom);
    cb_ver_zsd_from_->setObjectName("cb_ver_zsd_from");
    cb_ver_zsd_to_ = new QComboBox(bottom);
    cb_ver_zsd_to_->setObjectName("cb_ver_zsd_to");
    for (QComboBox* b : {cb_ver_zsd_from_, cb_ver_zsd_to_}) {
        b->setMaxVisibleItems(20);
        b->setMinimumWidth(100);
    }
    range->addWidget(cb_ver_zsd_from_, 0, 0);
    range->addWidget(new QLabel("<=区域<=", bottom), 0, 1);
    range->addWidget(cb_ver_zsd_to_, 1, 0);
    gl->addLayout(range);
    // Both boxes share one handler, which compares the two ends, so it must not run while only one
    // of them is filled; refill_range blocks both for that reason.
    connect(cb_ver_zsd_from_, &QComboBox::currentIndexChanged, this, [this] { range_changed(); });
    connect(cb_ver_zsd_to_, &QComboBox::currentIndexChanged, this, [this] { range_changed(); });
    return bottom;
}

// The chart with its scroll bars.
QWidget* vertical_chart_tab::make_chart_panel() {
    auto* chart = new QWidget(this);
    chart->setObjectName("p_ver_zsd");
    auto* cl = new QGridLayout(chart);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(0);
    view_ = new vertical_chart_view(chart);
    sb_ver_zsd_v_ = new QScrollBar(Qt::Vertical, chart);
    sb_ver_zsd_v_->setObjectName("sb_ver_zsd_v");
    sb_ver_zsd_h_ = new QScrollBar(Qt::Horizontal, chart);
    sb_ver_zsd_h_->setObjectName("sb_ver_zsd_h");
    sb_ver_zsd_h_->setSingleStep(10);
    sb_ver_zsd_h_->setPageStep(30);
    cl->addWidget(view_, 0, 0);
    cl->addWidget(sb_ver_zsd_v_, 0, 1);
    cl->addWidget(sb_ver_zsd_h_, 1, 0);
    // The bar's value is a record number counted from 1, the same unit as grid_.top_row. Values
    // outside the records are ignored, so an empty set of draws never moves the grid.
    connect(sb_ver_zsd_v_, &QScrollBar::valueChanged, this, [this](int v) {
        if (v < 1 || v > active_work_set().record_count()) return;
        grid_.top_row = v;
        render_chart();
    });
    connect(sb_ver_zsd_h_, &QScrollBar::valueChanged, this, [this](int v) {
        grid_.scroll_x = v;
        render_chart();
    });
    // A new size needs only a new layout and picture, so the chart's formulas are not evaluated
    // again.
    connect(view_, &vertical_chart_view::resized, this, &vertical_chart_tab::render_chart);
    connect(view_, &vertical_chart_view::mouse_moved, this, &vertical_chart_tab::show_note_at);
    // A click moves the focus away from the tree as well, and wheel_step scrolls the chart only
    // while the tree lacks the focus.
    connect(view_, &vertical_chart_view::clicked, this, [this] { sb_ver_zsd_h_->setFocus(); });
    return chart;
}

void vertical_chart_tab::build_menu() {
    pm_ver_zsd_set_ = new QMenu(this);
    pm_ver_zsd_set_->setObjectName("pm_ver_zsd_set");
    // Adds one menu entry, names its action so that it can be found by object name, and connects
    // it with this tab as context, which ends the connection when the tab is destroyed.
    auto item = [this](const char* name, const char* text, auto fn) {
        QAction* a = pm_ver_zsd_set_->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, fn);
    };
    item("mi_addgrid", "添加图表", [this] { add_chart(); });
    item("mi_modifygrid", "修改图表", [this] { modify_chart(); });
    item("mi_deletegrid", "删除图表", [this] { delete_chart(); });
    item("n_tv_grid_up", "上移", [this] { move_chart(-1); });
    item("n_tv_grid_down", "下移", [this] { move_chart(+1); });
    pm_ver_zsd_set_->addSeparator();
    item("mi_modifygridclass", "编辑图表类别", [this] { edit_classes(); });
    item("n_savecurclass", "保存当前分类图表", [this] { save_class(); });
    item("n_loadtbclass", "加载分类图表", [this] { load_class(); });
    item("n_deleteltb", "删除当前分类图表", [this] { delete_class(); });
    item("n_ltbup", "当前分类图表上移", [this] { move_class(-1); });
    item("n_ltbdown", "当前分类图表下移", [this] { move_class(+1); });
    pm_ver_zsd_set_->addSeparator();
    item("n_savetbsys", "保存图表系统", [this] { save_system(); });
    item("n_loadtbsys", "载入图表系统", [this] { load_system(); });
    item("mi_writegridback", "保存修改并写回文件", [this] { write_back(); });
}

// ---- hooks of the page

void vertical_chart_tab::page_shown() { fill_chart_tree(); }

void vertical_chart_tab::settings_loaded() { fill_chart_tree(); }

void vertical_chart_tab::draws_changed() {
    refill_range();
    // With 0 no first draw is placed, so the next layout starts at the newest draws instead of a
    // record number from the former set. Nothing is redrawn here.
    grid_.top_row = 0;
}

void vertical_chart_tab::wheel_step(int direction) {
    // While the tree has the focus the wheel belongs to it, and the chart stays still.
    if (tv_grid_->hasFocus()) return;
    sb_ver_zsd_v_->setValue(sb_ver_zsd_v_->value() + direction);
}

void vertical_chart_tab::tab_shown() {
    // The chart is drawn first because its layout may place grid_.top_row, which the scroll bar
    // takes over below.
    tree_changed();
    sb_ver_zsd_v_->setPageStep(10);
    const int32_t current = active_work_set().rec_no();
    const int32_t first = record_of_issue(issue_of(cb_ver_zsd_from_), current);
    const int32_t last = record_of_issue(issue_of(cb_ver_zsd_to_), current);
    // setRange can clamp the old value and announce it, which would overwrite grid_.top_row and
    // draw the chart again. The block holds until the right value is set.
    const QSignalBlocker block(sb_ver_zsd_v_);
    sb_ver_zsd_v_->setRange(first, last);
    sb_ver_zsd_v_->setValue(grid_.top_row);
    if (isVisible()) sb_ver_zsd_v_->setFocus();
}

// ---- range and tree

void vertical_chart_tab::refill_range() {
    // Clearing and filling change the current index, and each change would call range_changed with
    // the boxes half filled. The caller is left to redraw.
    const QSignalBlocker b1(cb_ver_zsd_from_);
    const QSignalBlocker b2(cb_ver_zsd_to_);
    cb_ver_zsd_from_->clear();
    cb_ver_zsd_to_->clear();
    const t_s_dm& t = active_work_set();
    QStringList issues;
    // Records count from 1 and box entries from 0, so record r stands at index r - 1. The text
    // must stay a plain number, as issue_of parses it back.
    for (int32_t r = 1; r <= t.record_count(); ++r) issues << q(format_ball_number(t.row(r).fields[0]));
    cb_ver_zsd_from_->addItems(issues);
    cb_ver_zsd_to_->addItems(issues);
    cb_ver_zsd_from_->setCurrentIndex(default_range_from(static_cast<int32_t>(issues.size())));
    // The range ends at the last draw. Without draws this is index -1, which selects nothing, and
    // issue_of then gives -1.
    cb_ver_zsd_to_->setCurrentIndex(static_cast<int>(issues.size()) - 1);
}

void vertical_chart_tab::range_changed() {
    // A start after the end falls back to the first draw: with start index 40 and end index 30 the
    // range becomes 0 to 30. The block keeps this correction from calling range_changed a second
    // time.
    if (cb_ver_zsd_from_->currentIndex() > cb_ver_zsd_to_->currentIndex()) {
        const QSignalBlocker block(cb_ver_zsd_from_);
        cb_ver_zsd_from_->setCurrentIndex(0);
    }
    grid_.top_row = 0;
    tab_shown();
}

int vertical_chart_tab::absolute_index(QTreeWidgetItem* item) const {
    // Counts nodes from top to bottom, each class before its charts. With classes of 3 and 2
    // charts, the first class is 0, its charts 1 to 3, the second class 4 and its charts 5 and 6.
    // A null item is never met and gives -1.
    int index = 0;
    for (QTreeWidgetItemIterator it(tv_grid_); *it; ++it, ++index)
        if (*it == item) return index;
    return -1;
}

void vertical_chart_tab::select_absolute(int index) {
    // The reverse of absolute_index. An index past the end selects the last node, and a negative
    // one clears the selection. Signals are blocked, so the caller has to run tree_changed if the
    // chart should follow.
    int i = 0;
    QTreeWidgetItem* last = nullptr;
    for (QTreeWidgetItemIterator it(tv_grid_); *it; ++it, ++i) {
        last = *it;
        if (i == index) break;
    }
    const QSignalBlocker block(tv_grid_);
    tv_grid_->setCurrentItem(index < 0 ? nullptr : last);
}

void vertical_chart_tab::fill_chart_tree() {
    // The selection is remembered as a position, since clear() destroys the items. After charts
    // were added, removed or moved, the same position can hold another chart.
    const int keep = absolute_index(tv_grid_->currentItem());
    {
        const QSignalBlocker block(tv_grid_);
        tv_grid_->clear();
        for (const chart_tree_class& c : chart_tree()) {
            auto* top = new QTreeWidgetItem(tv_grid_, {q(c.name)});
            top->setData(0, chart_role, -1);
            for (int32_t i : c.charts) {
                auto* node = new QTreeWidgetItem(
                    top, {q(grid_admin.tgridsetting.items[static_cast<std::size_t>(i)].str_grid_mm)});
                // The node carries the chart's index in tgridsetting.items, not its place within
                // the class. These indexes are only good until the set of charts changes, so the
                // tree must be rebuilt after each such change.
                node->setData(0, chart_role, i);
            }
        }
        tv_grid_->expandAll();
    }
    if (keep >= 0) select_absolute(keep);
}

int vertical_chart_tab::selected_chart() const {
    const QTreeWidgetItem* item = tv_grid_->currentItem();
    return item != nullptr ? item->data(0, chart_role).toInt() : -1;
}

int vertical_chart_tab::selected_class() const {
    const QTreeWidgetItem* item = tv_grid_->currentItem();
    if (item == nullptr) return -1;
    // A chart node knows its class through its settings. A class node carries -1, so its class is
    // looked up by the text shown in the tree.
    const int chart = item->data(0, chart_role).toInt();
    if (chart >= 0) return grid_admin.tgridsetting.items[static_cast<std::size_t>(chart)].class_index;
    return class_named(item->text(0).toStdString(), false);
}

void vertical_chart_tab::tree_changed() {
    // Position 1 is the first chart when the first class has one; position 0 is the class node
    // itself. If the tree holds a single node, select_absolute settles on that.
    if (tv_grid_->currentItem() == nullptr && tv_grid_->topLevelItemCount() > 0) select_absolute(1);
    const int chart = selected_chart();
    if (chart < 0) {
        // A class node leaves the chart on show as it is. An index beyond the present charts is
        // dropped, and with no chart left the refresh draws an empty one.
        if (chart_index_ >= grid_admin.tgridsetting.item_count) chart_index_ = -1;
        if (chart_index_ < 0) refresh_chart();
        return;
    }
    chart_index_ = chart;
    grid_.clear_row_buffer();
    refresh_chart();
    const QSignalBlocker block(sb_ver_zsd_h_);
    // Must follow refresh_chart, which sets chart_width_ while drawing. A chart 900 wide in a view
    // of 600 scrolls from 1 to 330; one that fits gets the range 1 to 1.
    sb_ver_zsd_h_->setRange(1, std::max(chart_width_ - view_->width() + 30, 1));
    sb_ver_zsd_h_->setValue(1);
}

// ---- drawing

void vertical_chart_tab::refresh_chart() {
    // The old result is dropped first, so an invalid index or a failed evaluation draws an empty
    // chart and not the previous one.
    data_ = {};
    if (chart_index_ >= 0 && chart_index_ < grid_admin.tgridsetting.item_count) {
        const int32_t current = active_work_set().rec_no();
        const bool evaluated = file_command([&] {
            data_ = evaluate_vertical_chart(grid_admin.tgridsetting.items[static_cast<std::size_t>(chart_index_)],
                                            record_of_issue(issue_of(cb_ver_zsd_from_), current),
                                            record_of_issue(issue_of(cb_ver_zsd_to_), current));
        });
        if (!evaluated) data_ = {};
        // An evaluation can also return normally with an error text. The text is shown, and the
        // data that came with it is still drawn.
        if (!data_.error.empty()) show_message(data_.error);
    }
    render_chart();
}

void vertical_chart_tab::render_chart() {
    QImage& picture = view_->picture();
    const QSize size = view_->size();
    if (size.isEmpty()) return;
    // The picture follows the view's size and is replaced only when that changes. The painter
    // below lives inside the lambda, so it has left the image before the image can be replaced
    // again.
    if (picture.size() != size) picture = QImage(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // A formula that fails while the chart is drawn leaves the picture white with its message.
    file_command([&] {
        QPainter p(&picture);
        qt_canvas measure(p);
        // The layout measures text through the canvas on this same painter, so column widths fit
        // the fonts they are drawn with. If it throws, chart_width_ keeps its former value.
        chart_width_ = lay_vertical_chart(sized_grid(), data_, {size.width(), size.height(), cell_size_},
                                          [&measure](const std::string& text, const t_s_font& font) {
                                              measure.font = font;
                                              return measure.text_extent(text).width;
                                          });
        if (grid_.cols_drawn > 0) painter_.paint(grid_, p);
    });
    follow_shown_rows();
    view_->update();
}

void vertical_chart_tab::follow_shown_rows() {
    // The layout places the first shown draw (at the newest draws while none was placed, after a
    // zoom as the rows fit); the scroll bar stands on it, so the next step moves on from the rows
    // on show.
    if (grid_.top_row < 1 || grid_.top_row == sb_ver_zsd_v_->value()) return;
    // Without the block the new value would come back through valueChanged and start another
    // render_chart from within this one.
    const QSignalBlocker block(sb_ver_zsd_v_);
    sb_ver_zsd_v_->setValue(grid_.top_row);
}

t_s_grid& vertical_chart_tab::sized_grid() {
    // The palettes are set only when the grid has just been created; later calls return the same
    // grid with its scroll position kept.
    if (create_grid_once(grid_, vertical_grid_cols, vertical_grid_rows)) set_vertical_palettes(grid_);
    return grid_;
}

void vertical_chart_tab::set_cell_size(int size) {
    cell_size_ = size;
    render_chart();
}

void vertical_chart_tab::toggle_control_panel() {
    const bool show = !p_ver_zsd_control_->isVisible();
    p_ver_zsd_control_->setVisible(show);
    p_ver_zsd_ifshow_->setText(show ? "<<" : ">>");
}

void vertical_chart_tab::show_note_at(QPoint at) {
    const tgrid_hit hit = grid_.cell_at({at.x(), at.y()});
    if (hit.col < grid_.fixed_cols || data_.empty()) return;
    // Walks the data columns and adds up their widths in grid columns. With one fixed column and
    // widths 3 and 5, grid columns 1 to 3 belong to the first and 4 to 8 to the second. Past the
    // last column the note stays as it was.
    int32_t first = grid_.fixed_cols;
    for (const titem_data_info& c : data_.columns) {
        const int32_t w = vertical_column_width(c);
        if (hit.col < first + w) {
            m_ver_zsd_help_->setPlainText(q(c.str_note.empty() ? chart_note_hint : c.str_note));
            return;
        }
        first += w;
    }
}

void vertical_chart_tab::set_auto_scroll(bool on, bool down, int interval_ms) {
    // The direction and interval are stored even when scrolling is switched off. Starting a
    // running timer again restarts its interval.
    scroll_down_ = down;
    t_ver_zsd_->setInterval(interval_ms);
    if (on)
        t_ver_zsd_->start();
    else
        t_ver_zsd_->stop();
}

void vertical_chart_tab::timer_tick() {
    // A hidden tab stops its own scrolling and checks the stop action, so the menu agrees with the
    // timer when the tab is shown again.
    if (!isVisible()) {
        t_ver_zsd_->stop();
        chart_action("mi_ver_zsd_stop")->setChecked(true);
        return;
    }
    // The step goes through the bar's valueChanged, which moves grid_.top_row and draws. At either
    // end the bar clamps the value and sends no signal, so the chart rests while the timer runs
    // on.
    sb_ver_zsd_v_->setValue(sb_ver_zsd_v_->value() + (scroll_down_ ? 1 : -1));
}

// ---- chart and class commands

bool vertical_chart_tab::may_edit() const { return may_edit_store(vergrid_default_store); }

void vertical_chart_tab::add_chart() {
    if (!may_edit()) return;
    // The new chart goes into the class of the selected node, or into the last class when nothing
    // is selected. A negative result becomes class 0 below.
    int k = grid_admin.tgrid_class.count - 1;
    if (const QTreeWidgetItem* item = tv_grid_->currentItem()) {
        const int chart = selected_chart();
        k = chart >= 0 ? grid_admin.tgridsetting.items[static_cast<std::size_t>(chart)].class_index
                       : class_named(item->text(0).toStdString(), true);
    }
    const int keep = absolute_index(tv_grid_->currentItem());
    const int32_t chart = begin_new_chart(std::max(k, 0));
    if (chart < 0) {
        show_message("图表已有501个，不能再添加");
        return;
    }
    // The chart already exists while the editor is open, because the editor works on its index.
    // Cancelling must therefore take it out again with drop_new_chart.
    if (!chart_editor(this, 0, chart, std::max(k, 0))) {
        drop_new_chart();
        return;
    }
    fill_chart_tree();
    select_absolute(keep);
    tree_changed();
}

void vertical_chart_tab::modify_chart() {
    const int chart = selected_chart();
    if (chart < 0) {
        show_message("请先选择要修改的图表");
        return;
    }
    if (!may_edit()) return;
    // The second argument tells the editor what it is doing: 1 for changing a chart, 0 for a new
    // one in add_chart. A cancelled edit leaves the tree and the picture alone.
    if (!chart_editor(this, 1, chart, grid_admin.tgridsetting.items[static_cast<std::size_t>(chart)].class_index))
        return;
    fill_chart_tree();
    tree_changed();
}

void vertical_chart_tab::delete_chart() {
    const int chart = selected_chart();
    if (chart < 0) {
        show_message("请先选择要删除的图表");
        return;
    }
    if (!may_edit()) return;
    // A reference into the settings, good for the question only; it must not be used after the
    // chart is deleted.
    const std::string& name = grid_admin.tgridsetting.items[static_cast<std::size_t>(chart)].str_grid_mm;
    if (!ask_yes_no("是否删除图表：" + name, "退出提示")) return;
    const int keep = absolute_index(tv_grid_->currentItem());
    ::delete_chart(chart);
    fill_chart_tree();
    int count = 0;
    for (QTreeWidgetItemIterator it(tv_grid_); *it; ++it) ++count;
    // The same position now holds the node that followed. If the last of 7 nodes was deleted,
    // position 6 no longer exists and 5 is taken.
    select_absolute(keep < count ? keep : keep - 1);
    // The selection may land on a class node, where tree_changed keeps a valid index. Resetting it
    // makes the chart go blank there instead of showing whichever chart took over the old index.
    chart_index_ = -1;
    tree_changed();
}

void vertical_chart_tab::move_chart(int direction) {
    int32_t chart = selected_chart();
    if (chart < 0) {
        show_message("请先选择要修改的图表");
        return;
    }
    // The permission is asked first, so a refusal leaves the order untouched. The :: prefix is
    // needed because the member of the same name hides the free function.
    if (!may_edit() || !::move_chart(chart, direction)) return;
    fill_chart_tree();
    // The rebuild restored the old position, so the selection is set again on the node that
    // carries the index in chart.
    for (QTreeWidgetItemIterator it(tv_grid_); *it; ++it)
        if ((*it)->data(0, chart_role).toInt() == chart) {
            const QSignalBlocker block(tv_grid_);
            tv_grid_->setCurrentItem(*it);
        }
    tree_changed();
}

void vertical_chart_tab::edit_classes() {
    if (!may_edit() || !class_editor(this)) return;
    fill_chart_tree();
    // Draws by chart_index_ and not by the selection, so the chart on show is evaluated anew even
    // when a class node is selected.
    refresh_chart();
}

void vertical_chart_tab::save_class() {
    const int k = selected_class();
    if (k < 0) {
        show_message("请先选中要保存的分类或该分类的某个图，再进行保存．");
        return;
    }
    // A cancelled dialog gives no file and ends the command without a message. Saving does not ask
    // may_edit, unlike the commands that change the charts.
    const auto file = messages().choose_save_file("保存分类图表", "分类图表文件(*.ltb)|*.ltb", app_dir() + "save/");
    if (!file) return;
    file_command([&] { save_vergrid_class(with_extension(*file, ".ltb"), k); });
}

void vertical_chart_tab::load_class() {
    if (!may_edit()) return;
    const auto file =
        messages().choose_open_file(" 加载分类图表文件", "分类图表文件(*.ltb)|*.ltb", app_dir() + "save/");
    // A cancelled dialog and a failed load both end here with the tree not rebuilt; the failure
    // has already been shown by file_command.
    if (!file || !file_command([&] { load_vergrid_class(*file); })) return;
    fill_chart_tree();
    refresh_chart();
}

void vertical_chart_tab::delete_class() {
    const int k = selected_class();
    if (k < 0) {
        show_message("请先选中要删除的分类或该分类的某个图，再进行删除．");
        return;
    }
    if (!may_edit() || !ask_yes_no("是否删除当前分类的所有图表？", "退出提示")) return;
    ::delete_class(k);
    fill_chart_tree();
    // As in delete_chart, the old index may now belong to another chart, so it is reset before
    // tree_changed decides what to show.
    chart_index_ = -1;
    tree_changed();
}

void vertical_chart_tab::move_class(int direction) {
    const int k = selected_class();
    if (k < 0) {
        show_message(direction < 0 ? "请先选中要上移的分类或该分类的某个图，再进行上移．"
                                   : "请先选中要下移的分类或该分类的某个图，再进行下移．");
        return;
    }
    if (!may_edit()) return;
    ::move_class(k, direction);
    fill_chart_tree();
    refresh_chart();
}

void vertical_chart_tab::save_system() {
    const auto file = messages().choose_save_file("保存图表系统", "图表系统文件(*.tbx)|*.tbx", app_dir() + "save/");
    if (!file) return;
    file_command([&] { save_vergrid(with_extension(*file, ".tbx")); });
}

void vertical_chart_tab::load_system() {
    if (!may_edit()) return;
    const auto file = messages().choose_open_file("载入图表系统", "图表系统文件(*.tbx)|*.tbx", app_dir() + "open/");
    if (!file || !file_command([&] { load_vergrid(with_extension(*file, ".tbx")); })) return;
    fill_chart_tree();
    {
        const QSignalBlocker block(tv_grid_);
        // The rebuild restored a position from the former system. With no current node and no
        // chart index, tree_changed starts at position 1 of the new one; the block keeps it from
        // running before chart_index_ is reset.
        tv_grid_->setCurrentItem(nullptr);
    }
    chart_index_ = -1;
    tree_changed();
}

void vertical_chart_tab::write_back() {
    if (!may_edit()) return;
    // A failure to write is shown as a message, and the charts in memory keep their changes, so
    // the command can be repeated.
    file_command([] { save_vergrid_default(); });
}
