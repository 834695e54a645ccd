/*
 * Shows the distribution chart and turns the user's input into changes of it. The chart itself,
 * the auto-scroll state and the omission display mode live in trend_grids(), not in the tab. Most
 * controls end in draw(), which has the chart build its grid for the current image size, then fits
 * the scroll bars to the result and asks for a repaint; the paint event merely puts the finished
 * grid on the screen. Horizontal scrolling skips the rebuild and only repaints.
 */
#include "trend/ui/distribution_tab.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "store/draw_tables.h"
#include "store/indicators/cold_hot.h"
#include "store/ui/grid_painter.h"
#include "store/ui/qt_canvas.h"
#include "shell/ui/tf_coldhotset.h"
#include "combination/zh_inbox.h"
#include "indicators/ui/scroll_menu.h"
#include "indicators/ui/tab_controls.h"
#include "trend/trend_grid_state.h"

// The image the grid is painted on.
class trend_distribution_image final : public QWidget {
public:
    explicit trend_distribution_image(trend_distribution_tab& owner) : QWidget(&owner), owner_(owner) {
        setObjectName("i_fbd");
        setMinimumSize(200, 120);
    }

protected:
    // Paints the grid as draw() last left it and computes nothing, so a change of data or view
    // shows only after draw() has run.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        painter_.paint(owner_.chart().grid(), p);
    }
    // The grid is built for the image's width and height, so a new size needs a new grid, not just
    // a repaint.
    void resizeEvent(QResizeEvent*) override { owner_.draw(); }
    void mousePressEvent(QMouseEvent* e) override {
        owner_.image_pressed(e->position().toPoint(), e->button(), e->globalPosition().toPoint());
    }

private:
    trend_distribution_tab& owner_;
    grid_painter painter_;
};

namespace {

// The per-user values of the cold/hot settings, as the chart writes them (nothing reads them).
void remember_cold_hot(const tlwr_rule& rule) {
    QSettings user(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("vareridirad"));
    user.setValue("qs", rule.window);
    user.setValue("coldcs", rule.cold_limit);
    user.setValue("hotcs", rule.hot_limit);
}

}  // namespace

trend_distribution_tab::trend_distribution_tab(QWidget* parent) : QWidget(parent) {
    i_fbd = new trend_distribution_image(*this);
    sb_fbd_v = named(new QScrollBar(Qt::Vertical, this), "sb_fbd_v");
    sb_fbd_h = named(new QScrollBar(Qt::Horizontal, this), "sb_fbd_h");
    sb_fbd_v->setPageStep(10);
    sb_fbd_h->setSingleStep(10);
    sb_fbd_h->setPageStep(50);
    auto* gb_fbd = named(new QGroupBox(this), "gb_fbd");
    rb_fbd_gl = named(new QRadioButton(QStringLiteral("关联分布"), gb_fbd), "rb_fbd_gl");
    rb_fbd_gl->setChecked(true);
    rb_fbd_lwr = named(new QRadioButton(QStringLiteral("冷温热分布"), gb_fbd), "rb_fbd_lwr");
    cb_fbd =
        item_combo(gb_fbd, "cb_fbd", {distribution_marks.begin(), distribution_marks.end()}, distribution_marks[0]);
    cb_fbd->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    b_fbd_lwr = named(new QPushButton(QStringLiteral("冷热设置   "), gb_fbd), "b_fbd_lwr");
    // Disabled because the pattern view is checked at the start; the radio handlers below keep
    // this button and the marking combo in opposite states.
    b_fbd_lwr->setEnabled(false);
    b_fbd_refresh = named(new QPushButton(QStringLiteral("更新"), gb_fbd), "b_fbd_refresh");
    t_redfbd_scroll = named(new QTimer(this), "t_redfbd_scroll");
    t_redfbd_scroll->setInterval(initial_scroll_interval);

    // The menu gets the same shared scroll state and display mode that scroll_tick() and draw()
    // read from trend_grids().
    trend_grid_state& shared = trend_grids();
    pm1 = new scroll_menu(scroll_menu::kind::grid, shared.scroll, *t_redfbd_scroll, this);
    pm1->use_display_mode(shared.omission_display_mode, [this] { draw(); });
    pm1->addSeparator();
    connect(named(pm1->addAction(QStringLiteral("过滤条件")), "n_selfcond"), &QAction::triggered, this,
            [] { combination_inbox().add_number_group(); });
    pm2 = named(new QMenu(this), "pm2");
    connect(named(pm2->addAction(QStringLiteral("清除选号区")), "n_clearxh"), &QAction::triggered, this, [this] {
        chart().clear_picks();
        draw();
    });
    connect(named(pm2->addAction(QStringLiteral("将选号导入到预测区")), "n_xhtoyc"), &QAction::triggered, this,
            [this] { picks_to_forecast(); });
    connect(named(pm2->addAction(QStringLiteral("清除预测区")), "n_clearyc"), &QAction::triggered, this, [this] {
        if (remove_selection_forecast()) draw();
    });

    auto* controls = new QHBoxLayout(gb_fbd);
    controls->addWidget(rb_fbd_gl);
    controls->addWidget(rb_fbd_lwr);
    controls->addWidget(cb_fbd);
    controls->addWidget(b_fbd_lwr);
    controls->addWidget(b_fbd_refresh);
    auto* picture = new QHBoxLayout;
    picture->setSpacing(0);
    picture->addWidget(i_fbd, 1);
    picture->addWidget(sb_fbd_v);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);
    layout->addLayout(picture, 1);
    layout->addWidget(sb_fbd_h);
    layout->addSpacing(10);
    layout->addWidget(gb_fbd, 0, Qt::AlignHCenter);

    connect(b_fbd_refresh, &QPushButton::clicked, this, [this] { draw(); });
    connect(cb_fbd, &QComboBox::currentIndexChanged, this, [this] { draw(); });
    // clicked comes only from the user, not from setChecked(), so code that checks a radio button
    // must set the enabling and draw by itself.
    connect(rb_fbd_gl, &QRadioButton::clicked, this, [this] {
        b_fbd_lwr->setEnabled(false);
        cb_fbd->setEnabled(true);
        draw();
    });
    connect(rb_fbd_lwr, &QRadioButton::clicked, this, [this] {
        b_fbd_lwr->setEnabled(true);
        cb_fbd->setEnabled(false);
        draw();
    });
    connect(b_fbd_lwr, &QPushButton::clicked, this, [this] { cold_hot_settings(); });
    connect(sb_fbd_v, &QScrollBar::valueChanged, this, [this](int position) {
        // With no records the bar still has the range 1 to 1, and its position 1 exceeds the count
        // 0, so the chart is never given a draw that does not exist.
        if (position < 1 || position > work_set.record_count()) return;
        chart().set_first_draw(position);
        draw();
    });
    connect(sb_fbd_h, &QScrollBar::valueChanged, this, [this](int position) {
        // The grid already exists at its full width, so moving the offset and repainting is
        // enough.
        chart().set_scroll_x(position);
        i_fbd->update();
    });
    connect(t_redfbd_scroll, &QTimer::timeout, this, [this] { scroll_tick(); });
}

distribution_chart& trend_distribution_tab::chart() const { return trend_grids().distribution; }

void trend_distribution_tab::page_shown() {}

void trend_distribution_tab::tab_shown() {
    active_ = true;
    draw();
}

void trend_distribution_tab::draw() {
    // Building the grid needs a canvas to measure with, but a widget can be painted on only inside
    // its paint event. A one-pixel image supplies that canvas.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter p(&scratch);
    qt_canvas measure(p);
    const auto v = rb_fbd_lwr->isChecked() ? distribution_chart::view::cold_hot : distribution_chart::view::patterns;
    // currentIndex() is -1 while the combo has no choice, hence the lower bound of 0.
    guarded([&] {
        chart().draw(work_set, measure, {i_fbd->width(), i_fbd->height()}, v, std::max(0, cb_fbd->currentIndex()),
                     trend_grids().omission_display_mode);
    });
    // Must follow the chart's draw, since it reads the first draw and the total width found there.
    update_scroll_bars();
    i_fbd->update();
}

void trend_distribution_tab::update_scroll_bars() {
    {
        // Without the blocker setValue() would emit valueChanged, whose handler calls draw(),
        // which leads back here.
        const QSignalBlocker quiet(sb_fbd_v);
        sb_fbd_v->setRange(1, std::max(1, work_set.record_count()));
        sb_fbd_v->setValue(chart().first_draw());
    }
    // A grid 900 wide in an image 600 wide gives 300 beyond and a range of 1 to 330; a grid that
    // fits gives 1 to 1. Setting the range may clamp the position while signals are blocked, so
    // the value is handed to the chart explicitly afterwards.
    const int32_t beyond = chart().grid().total_width - i_fbd->width();
    const QSignalBlocker quiet(sb_fbd_h);
    sb_fbd_h->setRange(1, beyond > 0 ? beyond + 30 : 1);
    chart().set_scroll_x(sb_fbd_h->value());
}

// The chart decides what a click means and changes its own state; the tab only carries out the
// effect it reports.
void trend_distribution_tab::image_pressed(QPoint at, Qt::MouseButton button, QPoint global) {
    switch (chart().click({at.x(), at.y()}, button == Qt::RightButton)) {
    case distribution_chart::click_effect::redraw: draw(); break;
    case distribution_chart::click_effect::draw_menu: pm1->popup_at(global); break;
    case distribution_chart::click_effect::selection_menu: pm2->popup(global + QPoint(5, 0)); break;
    case distribution_chart::click_effect::none: break;
    }
}

// setValue() clamps to the range and emits only on a real change, so a step past either end does
// nothing.
void trend_distribution_tab::wheel_step(int direction) { sb_fbd_v->setValue(sb_fbd_v->value() + direction); }

void trend_distribution_tab::scroll_tick() {
    // The timer can still fire after the tab is hidden; the menu is then told that scrolling has
    // ended, and the chart does not move.
    if (!active_) {
        pm1->stopped_elsewhere();
        return;
    }
    // Goes through the scroll bar, so its handler sets the first draw and redraws just as for a
    // manual scroll.
    sb_fbd_v->setValue(sb_fbd_v->value() + (trend_grids().scroll.forward ? 1 : -1));
}

void trend_distribution_tab::picks_to_forecast() {
    // The picks are copied into a freshly reset selection, the form selection_to_forecast() takes;
    // a false result leaves the chart undrawn.
    omission_selection picks;
    picks.reset();
    for (int32_t n : chart().picked_numbers()) picks.toggle_main(n);
    if (selection_to_forecast(picks, "选号区号码个数应为")) draw();
}

void trend_distribution_tab::cold_hot_settings() {
    guarded([&] {
        const std::optional<tlwr_rule> rule = Tf_coldhotset::run({.rule = lwr_main_set});
        // Leaving the dialog without a rule keeps the old one and draws nothing. Otherwise the
        // shared rule is replaced before the redraw.
        if (!rule) return;
        lwr_main_set = *rule;
        remember_cold_hot(*rule);
        draw();
    });
}
