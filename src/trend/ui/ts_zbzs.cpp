/*
 * Builds a tab with an indicator tree and a feature box on the left and, on the right, a picture
 * of two charts over a statistics box. Most choices end in refresh(), which evaluates the chosen
 * indicator when needed, applies the feature and calls draw() to paint both charts into one image.
 * Scrolling runs through the scroll bar: wheel, timer and zoom set its value, and its change
 * signal moves the model and redraws. The model therefore holds the position, while the bar
 * mirrors it and is brought in line after a reload. The popup menu steers the timer, opens the
 * chart properties and hands the indicator or its feature over as a filter condition.
 */
#include "trend/ui/ts_zbzs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "combination/zh_inbox.h"
#include "indicators/indicator_page_request.h"
#include "platform/messages.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "platform/typed_requests.h"
#include "shell/dialog_requests.h"
#include "shell/ui/program_pictures.h"
#include "shell/ui/tf_xtqz.h"
#include "store/condition_records.h"
#include "store/draw_tables.h"
#include "store/formula_text.h"
#include "store/lottery_types.h"
#include "trend/ui/qt_zsd_surface.h"
#include "trend/ui/tf_zsdset.h"
#include "trend/ui/zsd_picture.h"

namespace {

constexpr const char* middle_refused_text = "中间值必须是1以上的整数";
constexpr const char* divisor_refused_text = "除数必须是1以上的整数";
// Both arrays are read with the same index, and make_menu() casts that index to scroll_speed.
// Their order must therefore match each other and the enumeration.
constexpr std::array<const char*, 4> speed_captions{"慢速", "中速", "快速", "特快"};
constexpr std::array<const char*, 4> speed_names{"pm_zbzs_item_slow", "pm_zbzs_item_mid", "pm_zbzs_item_quick",
                                                 "pm_zbzs_item_veryquick"};

}  // namespace

// tree_ is built from tv_zbzs, which works because the class declares tv_zbzs first: members are
// initialised in declaration order. Moving the declarations apart the other way would hand tree_
// an unset pointer.
ts_zbzs::ts_zbzs(QWidget* parent) : QWidget(parent), tv_zbzs(new QTreeWidget), tree_(tv_zbzs) {
    setObjectName("ts_zbzs_content");
    make_control_panel();
    p_zbzs_ifshow = new QToolButton(this);
    p_zbzs_ifshow->setObjectName("p_zbzs_ifshow");
    p_zbzs_ifshow->setText("<<");
    p_zbzs_ifshow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    connect(p_zbzs_ifshow, &QToolButton::clicked, this, &ts_zbzs::p_zbzs_ifshowClick);
    QWidget* p_zbzs_main = make_main_panel();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(p_zbzs_control);
    row->addWidget(p_zbzs_ifshow);
    row->addWidget(p_zbzs_main, 1);

    make_menu();
}

// The panel on the left: the buttons, the indicator tree and the feature box.
void ts_zbzs::make_control_panel() {
    p_zbzs_control = new QWidget(this);
    p_zbzs_control->setObjectName("p_zbzs_control");
    auto* b_zbzs_refresh = button("刷新", "b_zbzs_refresh", p_zbzs_control);
    auto* Button6 = button("缩小", "Button6", p_zbzs_control);
    auto* b_zbzs_small = button("放大", "b_zbzs_small", p_zbzs_control);
    auto* b_zbzs_px = button("剖析", "b_zbzs_px", p_zbzs_control);
    auto* b_zbzs_extendto = button("扩至", "b_zbzs_extendto", p_zbzs_control);
    b_zbzs_extendto->hide();
    // The tree was created without a parent in the constructor's initialiser list. From here on
    // the panel owns it and deletes it.
    tv_zbzs->setParent(p_zbzs_control);
    tv_zbzs->setObjectName("tv_zbzs");
    tv_zbzs->setHeaderHidden(true);

    QGroupBox* gb_zbzs_tz = make_feature_box();

    auto* buttons = new QGridLayout;
    buttons->addWidget(b_zbzs_refresh, 0, 0);
    buttons->addWidget(b_zbzs_px, 0, 1);
    buttons->addWidget(Button6, 1, 0);
    buttons->addWidget(b_zbzs_small, 1, 1);
    auto* control = new QVBoxLayout(p_zbzs_control);
    control->setContentsMargins(2, 2, 2, 2);
    control->addLayout(buttons);
    control->addWidget(tv_zbzs, 1);
    control->addWidget(gb_zbzs_tz);
    p_zbzs_control->setFixedWidth(230);
    connect(b_zbzs_refresh, &QPushButton::clicked, this, &ts_zbzs::b_zbzs_refreshClick);
    connect(Button6, &QPushButton::clicked, this, &ts_zbzs::Button6Click);
    connect(b_zbzs_small, &QPushButton::clicked, this, &ts_zbzs::b_zbzs_smallClick);
    connect(b_zbzs_px, &QPushButton::clicked, this, &ts_zbzs::b_zbzs_pxClick);
    connect(b_zbzs_extendto, &QPushButton::clicked, this, &ts_zbzs::b_zbzs_extendtoClick);
    // A click on a node draws it (another indicator is evaluated; the same one is only drawn).
    connect(tv_zbzs, &QTreeWidget::itemClicked, this, [this] { refresh(); });
}

// The feature shown under the indicator: the feature itself, big and small around a middle value,
// or the remainder by a divisor.
QGroupBox* ts_zbzs::make_feature_box() {
    // p_zbzs_control must already exist here, since it becomes the parent, so make_control_panel()
    // creates the panel before it calls this method.
    auto* gb_zbzs_tz = new QGroupBox(QString::fromUtf8("特征"), p_zbzs_control);
    gb_zbzs_tz->setObjectName("gb_zbzs_tz");
    cb_zbzs_showzbtz = new QComboBox(gb_zbzs_tz);
    cb_zbzs_showzbtz->setObjectName("cb_zbzs_showzbtz");
    // The position in this list is cast to trend_show_mode in cb_zbzs_showzbtzChange(), and
    // position 1 (indicator alone) also disables the feature controls. Reordering the texts
    // changes what they do.
    for (const char* t : {"显示指标及特征图", "只显示指标走势图", "只显示特征走势图"})
        cb_zbzs_showzbtz->addItem(QString::fromUtf8(t));
    gb_zbzs_tzxx = new QGroupBox(gb_zbzs_tz);
    gb_zbzs_tzxx->setObjectName("gb_zbzs_tzxx");
    rb_zbzs_tz = new QRadioButton(gb_zbzs_tzxx);
    rb_zbzs_tz->setObjectName("rb_zbzs_tz");
    rb_zbzs_tz->setChecked(true);
    rb_zbzs_dx = new QRadioButton(QString::fromUtf8("大小"), gb_zbzs_tzxx);
    rb_zbzs_dx->setObjectName("rb_zbzs_dx");
    rb_zbzs_ys = new QRadioButton(QString::fromUtf8("除"), gb_zbzs_tzxx);
    rb_zbzs_ys->setObjectName("rb_zbzs_ys");
    cb_zbzs_tz = new QComboBox(gb_zbzs_tzxx);
    cb_zbzs_tz->setObjectName("cb_zbzs_tz");
    // read_choice() passes on the index of the chosen entry, not its text, so the items have to
    // stay in the order of trend_feature_names.
    for (const char* t : trend_feature_names) cb_zbzs_tz->addItem(QString::fromUtf8(t));
    cb_zbzs_zjz = editable_number_combo(gb_zbzs_tzxx, "cb_zbzs_zjz", 1, 1000, QStringLiteral("17"));
    cb_zbzs_ys = editable_number_combo(gb_zbzs_tzxx, "cb_zbzs_ys", 4, 20, QStringLiteral("4"));
    auto* tzxx = new QGridLayout(gb_zbzs_tzxx);
    tzxx->addWidget(rb_zbzs_tz, 0, 0);
    tzxx->addWidget(cb_zbzs_tz, 0, 1, 1, 2);
    tzxx->addWidget(rb_zbzs_dx, 1, 0);
    tzxx->addWidget(new QLabel(QString::fromUtf8("中间值"), gb_zbzs_tzxx), 1, 1);
    tzxx->addWidget(cb_zbzs_zjz, 1, 2);
    tzxx->addWidget(rb_zbzs_ys, 2, 0);
    tzxx->addWidget(cb_zbzs_ys, 2, 1);
    tzxx->addWidget(new QLabel(QString::fromUtf8("余数"), gb_zbzs_tzxx), 2, 2);
    auto* tz = new QVBoxLayout(gb_zbzs_tz);
    tz->addWidget(cb_zbzs_showzbtz);
    tz->addWidget(gb_zbzs_tzxx);
    // These connections come after the boxes are filled. Adding the first item to a combo box
    // already changes its current text, and refresh() would then run while the picture and its
    // scroll bar do not exist yet.
    for (QRadioButton* rb : {rb_zbzs_tz, rb_zbzs_dx, rb_zbzs_ys})
        connect(rb, &QRadioButton::clicked, this, &ts_zbzs::refresh);
    // The text signal is used because two of these boxes are editable: a typed number that matches
    // no list entry changes the text but not the index.
    for (QComboBox* c : {cb_zbzs_tz, cb_zbzs_zjz, cb_zbzs_ys})
        connect(c, &QComboBox::currentTextChanged, this, &ts_zbzs::refresh);
    connect(cb_zbzs_showzbtz, &QComboBox::currentIndexChanged, this, &ts_zbzs::cb_zbzs_showzbtzChange);
    return gb_zbzs_tz;
}

// The picture with its scroll bar and the statistics below.
QWidget* ts_zbzs::make_main_panel() {
    auto* p_zbzs_main = new QWidget(this);
    p_zbzs_main->setObjectName("p_zbzs_main");
    i_zbzs = new zsd_picture(p_zbzs_main);
    i_zbzs->setObjectName("i_zbzs");
    sb_zbzs_h = new QScrollBar(Qt::Horizontal, p_zbzs_main);
    sb_zbzs_h->setObjectName("sb_zbzs_h");
    // Raising the minimum moves the bar from 0 to 1 and emits valueChanged, which goes nowhere
    // because the slot is connected further down.
    sb_zbzs_h->setMinimum(1);
    auto* gb_zbzs_info = new QGroupBox(QString::fromUtf8("统计信息"), p_zbzs_main);
    gb_zbzs_info->setObjectName("gb_zbzs_info");
    m_zbzs_tj = new QPlainTextEdit(gb_zbzs_info);
    m_zbzs_tj->setObjectName("m_zbzs_tj");
    m_zbzs_tj->setReadOnly(true);
    // Room for five lines of text plus 12 pixels: with a line spacing of 15 the box is 15 * 5 + 12
    // = 87 pixels high.
    m_zbzs_tj->setFixedHeight(QFontMetrics(m_zbzs_tj->font()).lineSpacing() * 5 + 12);
    auto* info = new QVBoxLayout(gb_zbzs_info);
    info->setContentsMargins(4, 2, 4, 2);
    info->addWidget(m_zbzs_tj);
    auto* main = new QVBoxLayout(p_zbzs_main);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(i_zbzs, 1);
    main->addWidget(sb_zbzs_h);
    main->addWidget(gb_zbzs_info);
    connect(sb_zbzs_h, &QScrollBar::valueChanged, this, &ts_zbzs::sb_zbzs_hChange);
    i_zbzs->clicked = [this] { sb_zbzs_h->setFocus(); };
    // The image is painted at the exact size of the widget, so a new size needs a new image.
    // Before an indicator is loaded there is nothing to draw.
    i_zbzs->resized = [this] {
        if (model_.loaded()) draw();
    };
    // pm4 is created later, in make_menu(). That is fine because the lambda captures this and
    // reads the pointer when the menu is asked for.
    i_zbzs->context_menu = [this](QPoint global) { pm4->popup(global + QPoint(5, 0)); };
    return p_zbzs_main;
}

// The picture's menu, its scrolling and the timer that scrolls.
void ts_zbzs::make_menu() {
    pm4 = new QMenu(this);
    pm4->setObjectName("pm4");
    const auto menu_item = [](QMenu* menu, const char* name, const char* caption) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(name);
        return a;
    };
    connect(menu_item(pm4, "m_zbzs_zbtozq", "指标转至过滤"), &QAction::triggered, this, &ts_zbzs::m_zbzs_zbtozqClick);
    connect(menu_item(pm4, "m_zbzs_tztozq", "特征转至过滤"), &QAction::triggered, this, &ts_zbzs::m_zbzs_tztozqClick);
    pm4->addSeparator();
    n_zbzs_start = menu_item(pm4, "n_zbzs_start", "开始滚动");
    n_zbzs_stop = menu_item(pm4, "n_zbzs_stop", "停止滚动");
    QMenu* direction = pm4->addMenu(QString::fromUtf8("滚动方向"));
    n_zbzs_scroll_down = menu_item(direction, "n_zbzs_scroll_down", "向下滚动");
    n_zbzs_scroll_up = menu_item(direction, "n_zbzs_scroll_up", "向上滚动");
    QMenu* speed = pm4->addMenu(QString::fromUtf8("滚动速度"));
    for (std::size_t i = 0; i < speed_items_.size(); ++i) {
        speed_items_[i] = menu_item(speed, speed_names[i], speed_captions[i]);
        speed_items_[i]->setCheckable(true);
        connect(speed_items_[i], &QAction::triggered, this,
                [this, i] { set_scroll_speed(static_cast<scroll_speed>(i)); });
    }
    // These items are in no action group, so Qt would let a click untick the active one. The
    // handlers call set_scroll_running(), which sets all four ticks again from scroll_. Setting a
    // tick emits toggled, not triggered, so this does not loop.
    for (QAction* a : {n_zbzs_start, n_zbzs_stop, n_zbzs_scroll_down, n_zbzs_scroll_up}) a->setCheckable(true);
    pm4->addSeparator();
    connect(menu_item(pm4, "N3", "指标剖析"), &QAction::triggered, this, &ts_zbzs::b_zbzs_pxClick);
    pm4->addSeparator();
    connect(menu_item(pm4, "m_zbzs_db_property", "图表属性"), &QAction::triggered, this,
            &ts_zbzs::m_zbzs_db_propertyClick);
    pm4->addSeparator();
    connect(menu_item(pm4, "m_zbzs_refresh", "更新"), &QAction::triggered, this, &ts_zbzs::refresh);
    connect(n_zbzs_start, &QAction::triggered, this, [this] { set_scroll_running(true); });
    connect(n_zbzs_stop, &QAction::triggered, this, [this] { set_scroll_running(false); });
    // A new direction passes the present running state back in. That updates the ticks without
    // starting a scroll that was stopped.
    connect(n_zbzs_scroll_down, &QAction::triggered, this, [this] {
        scroll_.forward = true;
        set_scroll_running(scroll_.running);
    });
    connect(n_zbzs_scroll_up, &QAction::triggered, this, [this] {
        scroll_.forward = false;
        set_scroll_running(scroll_.running);
    });
    set_scroll_running(false);
    set_scroll_speed(scroll_speed::slow);
    // The timer is a member and also gets a parent. This does not delete it twice: members are
    // destroyed before the QWidget base deletes its children, and the timer's destructor takes it
    // off the parent's list.
    t_zbzs_scroll.setParent(this);
    t_zbzs_scroll.setObjectName("t_zbzs_scroll");
    t_zbzs_scroll.setInterval(initial_scroll_interval);
    connect(&t_zbzs_scroll, &QTimer::timeout, this, &ts_zbzs::t_zbzs_scrollTimer);
}

const QImage& ts_zbzs::picture() const { return i_zbzs->image; }

// The nearest QTabWidget above this widget decides. Without one, for instance when the widget
// stands alone in a window, its own visibility is the answer.
bool ts_zbzs::tab_active() const {
    // The page's tab row holds this tab's sheet: active while the sheet is the current page.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            return tabs->currentWidget() && tabs->currentWidget()->isAncestorOf(this);
    return isVisible();
}

// Nothing is evaluated or drawn here. The flag makes the next refresh() load the indicator again
// even if the same one is still selected.
void ts_zbzs::draws_changed() {
    model_.indicator.first_visible = 0;
    series_stale_ = true;
}

// While the tree has the focus the wheel is left to it. Otherwise the bar takes the step and
// limits it to its range; at either end the value stays the same, no signal is sent and nothing is
// redrawn.
void ts_zbzs::wheel_step(int direction) {
    if (tv_zbzs->hasFocus()) return;
    sb_zbzs_h->setValue(sb_zbzs_h->value() + direction);
}

void ts_zbzs::sync_scroll_bar() {
    // Changing range and value would emit valueChanged and so scroll and redraw the model that is
    // only being copied here. The bar runs from 1 to the number of draws, with 1 as the lowest
    // maximum when there are none; a first_visible of 0 is shown as 1.
    const QSignalBlocker quiet(sb_zbzs_h);
    sb_zbzs_h->setPageStep(10);
    sb_zbzs_h->setMinimum(1);
    sb_zbzs_h->setMaximum(std::max(work_set.record_count(), 1));
    sb_zbzs_h->setValue(model_.indicator.first_visible);
}

void ts_zbzs::ts_zbzsShow() {
    // The tree is filled on the first showing and kept afterwards, so coming back to the tab keeps
    // the selection. refresh() runs before sync_scroll_bar() so that the bar copies the position
    // that is then in force.
    if (tree_.empty()) tree_.fill();
    refresh();
    sync_scroll_bar();
    if (window()->isVisible()) sb_zbzs_h->setFocus();
}

void ts_zbzs::b_zbzs_refreshClick() {
    {
        // The tree's signals are held back for the refill alone. The block ends before refresh(),
        // which reads the new selection.
        const QSignalBlocker quiet(tv_zbzs);
        tree_.fill();
    }
    series_stale_ = true;
    refresh();
    sync_scroll_bar();
    if (window()->isVisible()) sb_zbzs_h->setFocus();
}

bool ts_zbzs::read_choice(trend_feature_choice& choice) {
    // Both numbers are checked whichever source is selected, so a bad divisor also stops a plain
    // feature. choice is written after both have passed, which leaves it untouched on refusal.
    const auto middle = whole_number_at_least(cb_zbzs_zjz->currentText().trimmed().toStdString(), 1);
    if (!middle) {
        show_message(middle_refused_text);
        return false;
    }
    const auto divisor = whole_number_at_least(cb_zbzs_ys->currentText().trimmed().toStdString(), 1);
    if (!divisor) {
        show_message(divisor_refused_text);
        return false;
    }
    choice.middle = *middle;
    choice.divisor = *divisor;
    // A combo box without a selection has index -1, which counts here as the first feature.
    choice.feature = std::max(cb_zbzs_tz->currentIndex(), 0);
    choice.source = rb_zbzs_dx->isChecked()   ? trend_feature_source::big_small
                    : rb_zbzs_ys->isChecked() ? trend_feature_source::remainder
                                              : trend_feature_source::feature;
    return true;
}

// With no explicit selection the first indicator of the tree is used. Each early return leaves the
// last picture standing: an empty tree, a refused number or an indicator that could not be loaded.
void ts_zbzs::refresh() {
    const std::optional<picker_indicator> chosen = tree_.selected_or_first();
    if (!chosen) return;
    trend_feature_choice choice;
    if (!read_choice(choice)) return;
    // Evaluation is skipped when the same indicator is loaded and not stale, so changing just the
    // feature only applies it and redraws. The flag is cleared after a successful load; a failed
    // one is tried again at the next refresh.
    if (series_stale_ || chosen->code != model_.code() || !model_.loaded()) {
        if (!model_.load_indicator(chosen->code, chosen->caption)) return;
        series_stale_ = false;
    }
    model_.apply_feature(choice);
    draw();
    // In mode 1 draw() writes the statistics itself, so they also follow scrolling and zooming.
    // The other modes need them here alone.
    if (model_.indicator.stat_mode != 1) show_statistics();
}

void ts_zbzs::draw() {
    const QSize size = i_zbzs->size();
    QImage image(size.width(), size.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // The painter lives in its own block because an image can have one active painter at a time;
    // it must be gone before paint_zsd() paints on the same image.
    if (!zbzs_background().isNull()) {
        QPainter p(&image);
        p.drawTiledPixmap(image.rect(), QPixmap::fromImage(zbzs_background()));
    }
    // Colours and point radius are set on each draw, ahead of layout() and prepare_draw(), so
    // values put there elsewhere do not last.
    model_.feature.point_colour = model_.feature.line_colour = clr_red;
    model_.indicator.line_colour = clr_blue;
    model_.indicator.point_radius = model_.feature.point_radius = 3;
    const QFontMetrics metrics(font());
    model_.layout(size.width(), size.height(), metrics.height());
    model_.prepare_draw();
    qt_text_cache cache;
    paint_zsd(model_.indicator, image, &cache);
    paint_zsd(model_.feature, image, &cache);
    // The image is moved into the picture widget, so it must not be used after this line.
    i_zbzs->new_image(std::move(image));
    if (model_.indicator.stat_mode == 1) show_statistics();
}

void ts_zbzs::show_statistics() {
    m_zbzs_tj->clear();
    QStringList lines;
    for (const std::string& line : model_.statistics_lines()) lines << QString::fromStdString(line);
    m_zbzs_tj->setPlainText(lines.join('\n'));
}

void ts_zbzs::cb_zbzs_showzbtzChange(int index) {
    // The clamp maps the index -1 of an empty selection to mode 0. A new mode needs no evaluation,
    // just a redraw of what is loaded.
    model_.show_mode = static_cast<trend_show_mode>(std::clamp(index, 0, 2));
    gb_zbzs_tzxx->setEnabled(index != 1);
    if (model_.loaded()) draw();
}

void ts_zbzs::sb_zbzs_hChange(int position) {
    if (!model_.loaded()) return;
    model_.scroll_to(position);
    draw();
}

void ts_zbzs::Button6Click() {
    // Setting the bar to the model's new position scrolls and redraws through sb_zbzs_hChange(),
    // but only if the value differs. The draw() below covers a zoom that leaves the first visible
    // draw where it was.
    if (model_.zoom_out()) sb_zbzs_h->setValue(model_.indicator.first_visible);
    if (model_.loaded()) draw();
}

void ts_zbzs::b_zbzs_smallClick() {
    if (model_.zoom_in()) sb_zbzs_h->setValue(model_.indicator.first_visible);
    if (model_.loaded()) draw();
}

void ts_zbzs::b_zbzs_extendtoClick() {
    const std::optional<int> n = Tf_largerset::run();
    if (!n || !model_.extend_to(*n)) return;
    sb_zbzs_h->setValue(model_.indicator.first_visible);
    draw();
}

void ts_zbzs::p_zbzs_ifshowClick() {
    const bool hide = p_zbzs_control->isVisible();
    p_zbzs_control->setVisible(!hide);
    p_zbzs_ifshow->setText(hide ? ">>" : "<<");
    // Hiding or showing the panel changes the width left for the picture.
    refresh();
}

void ts_zbzs::m_zbzs_db_propertyClick() {
    zsd_properties_request request;
    const int32_t n = work_set.record_count();
    for (int32_t r = 1; r <= n; ++r) request.issues.push_back(std::to_string(work_set.row(r).fields[0]));
    const t_s_zsd& z = model_.indicator;
    zsd_properties& p = request.properties;
    p.show_grid = z.show_grid;
    p.mouse_track = z.mouse_track;
    p.show_values = z.show_values;
    if (z.stat_mode != 2) {
        // Outside mode 2 the dialog is offered the last 100 draws as zero-based indexes: 250 draws
        // give 150 to 249, 40 draws give 0 to 39.
        p.from_index = std::max(n - 100, 0);
        p.to_index = n - 1;
    } else {
        // The model counts draws from 1 and the dialog from 0, so a range of 1 to 30 is shown as 0
        // to 29 and turned back on the way out.
        p.from_index = z.stat_from - 1;
        p.to_index = z.stat_to - 1;
    }
    request.show_y_max = z.y_range_mode == 2;
    p.y_fixed_max = z.y_fixed_max;
    const std::optional<zsd_properties> r = Tf_zsdset::run(request);
    if (!r) return;
    // Grid, mouse tracking, values and the y range go to both charts, whereas the statistics
    // settings below go to the indicator alone. A fixed maximum is taken over in range mode 2
    // only, otherwise the old one is kept.
    for (t_s_zsd* chart : {&model_.indicator, &model_.feature}) {
        chart->show_grid = r->show_grid;
        chart->mouse_track = r->mouse_track;
        chart->show_values = r->show_values;
        chart->y_range_mode = static_cast<uint8_t>(r->y_range_mode);
        if (r->y_range_mode == 2) chart->y_fixed_max = r->y_fixed_max;
    }
    model_.indicator.stat_mode = static_cast<uint8_t>(r->stat_mode);
    if (r->stat_mode == 2) {
        model_.indicator.stat_from = r->from_index + 1;
        model_.indicator.stat_to = r->to_index + 1;
    }
    // draw() would not be enough: outside mode 1 the statistics are rewritten by refresh().
    refresh();
}

void ts_zbzs::m_zbzs_zbtozqClick() {
    if (const auto chosen = tree_.selected()) indicator_to_filter(*chosen);
}

void ts_zbzs::m_zbzs_tztozqClick() {
    // selected() is used rather than selected_or_first(), so nothing is handed over for an
    // indicator the user did not pick.
    const auto chosen = tree_.selected();
    if (!chosen) return;
    trend_feature_choice choice;
    if (!read_choice(choice)) return;
    const feature_filter f = feature_filter_of(chosen->code, chosen->caption, choice);
    // Without values to pick from, the formula goes over directly as a condition. Otherwise the
    // user ticks values first, and a cancelled dialog adds nothing.
    if (f.picker_items.empty()) {
        combination_inbox().add_indicator_condition(f.formula, f.caption);
        return;
    }
    const auto picked = Tf_xtqz::run({.values = f.picker_items, .formula = f.formula, .name = f.caption});
    if (!picked) return;
    tselfzbnode e;
    e.caption = f.caption;
    e.formula = f.formula;
    e.tolerance = picked->tolerance ? 1 : 0;
    std::vector<int32_t> values(picked->ticked.begin(), picked->ticked.end());
    e.values.assign(values);
    // A main zone formula goes to the custom list. Other formulas go to the blue list when the
    // lottery draws one extra number and to the extra list when it draws more or none.
    const bool main_zone = is_main_zone_formula(f.formula);
    const indicator_condition_list list = main_zone               ? indicator_condition_list::custom
                                          : work_extra_count == 1 ? indicator_condition_list::blue
                                                                  : indicator_condition_list::extra;
    if (!combination_inbox().add_indicator_condition_line(list, e,
                                                          picked_condition_line(f.caption, values, picked->tolerance)))
        return;
    show_message(picked_condition_message(f.caption, main_zone, lottery_types[cur_lottery_type].extra_label));
}

void ts_zbzs::b_zbzs_pxClick() {
    const auto chosen = tree_.selected();
    if (!chosen) return;
    // Through the indicator management page, which keeps the indicator in its fields afterwards.
    ask(indicator_page_analysis_request{.formula = chosen->code, .name = chosen->caption});
}

void ts_zbzs::set_scroll_running(bool running) {
    scroll_.running = running;
    n_zbzs_start->setChecked(running);
    n_zbzs_stop->setChecked(!running);
    n_zbzs_scroll_down->setChecked(scroll_.forward);
    n_zbzs_scroll_up->setChecked(!scroll_.forward);
    // State and ticks are updated in any case, but the timer is touched only while the tab is the
    // current one. This also keeps the calls made during construction from starting it.
    if (!tab_active()) return;
    if (running)
        t_zbzs_scroll.start();
    else
        t_zbzs_scroll.stop();
}

void ts_zbzs::set_scroll_speed(scroll_speed speed) {
    scroll_.speed = speed;
    for (std::size_t i = 0; i < speed_items_.size(); ++i)
        speed_items_[i]->setChecked(i == static_cast<std::size_t>(speed));
    if (tab_active()) t_zbzs_scroll.setInterval(interval_of(grid_scroll_intervals, speed));
}

// Each tick checks the tab, so scrolling ends by itself once the user has moved to another one.
// The timer is stopped by hand because set_scroll_running(false) leaves it alone when the tab is
// not active.
void ts_zbzs::t_zbzs_scrollTimer() {
    if (!tab_active()) {
        t_zbzs_scroll.stop();
        scroll_.running = false;
        n_zbzs_stop->setChecked(true);
        n_zbzs_start->setChecked(false);
        return;
    }
    sb_zbzs_h->setValue(sb_zbzs_h->value() + (scroll_.forward ? 1 : -1));
}

void register_indicator_trend_tab() {
    // A factory is stored, not a tab: the widget is built when the factory is called, and the
    // parent given then owns it.
    trend_tab_contents().set(trend_sheet::zbzs, [](QWidget* parent) -> trend_tab* { return new ts_zbzs(parent); });
}
