/*
 * Holds what the trend tabs share: the period choice, the picture and a scroll bar whose value is
 * the first row handed to draw. Moving the bar also moves the series table's record and redraws,
 * and the optional timer works by moving the bar, so automatic steps take the same path as the
 * user's.
 */
#include "indicators/ui/view_trend_tab.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "store/paint/tcoordinate.h"
#include "indicators/trend_charts.h"
#include "indicators/ui/scroll_menu.h"
#include "indicators/ui/tab_controls.h"
#include "indicators/ui/tf_zbpxz.h"

view_trend_tab::view_trend_tab(Tf_zbpxz& window, const names& n) : analysis_tab(window), page_(n.page) {
    periods_ = item_combo(this, n.periods, {period_choices.begin(), period_choices.end()}, period_choices[0]);
    picture_ = named(new picture_chart(window.model().image_crosshair, this), n.picture);
    // This ends in the derived class's draw, so the picture must not be drawn before the derived
    // constructor has set up its controls.
    picture_->set_drawing([this](tcanvas& canvas, int32_t w, int32_t h) { draw(canvas, w, h, view_start()); });
    scroll_ = named(new QScrollBar(Qt::Horizontal, this), n.scroll_bar);
    scroll_->setRange(1, 1);
    scroll_->setPageStep(10);
    controls_ = new QHBoxLayout;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls_);
    layout->addWidget(picture_, 1);
    layout->addWidget(scroll_);

    connect(periods_, &QComboBox::currentIndexChanged, this, [this] { redraw(); });
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) {
        if (model().series().rows() > 0) model().series().table.set_rec_no(v);
        redraw();
    });
    // Without a timer name timer_ and menu_ are not created; scroll_tick may use menu_ because
    // only the timer calls it.
    if (n.timer != nullptr) {
        timer_ = new QTimer(this);
        timer_->setObjectName(QString::fromLatin1(n.timer));
        timer_->setInterval(initial_scroll_interval);
        menu_ = new scroll_menu(scroll_menu::kind::chart, window.model().chart_scroll, *timer_, this);
        connect(picture_, &picture_chart::menu_requested, this, [this](QPoint at) { menu_->popup_at(at); });
        connect(timer_, &QTimer::timeout, this, [this] { scroll_tick(); });
    }
}

// The bar's minimum is 1 even for an empty series, so 0 has to stand for no row.
int32_t view_trend_tab::view_start() const { return model().series().rows() == 0 ? 0 : scroll_->value(); }

int32_t view_trend_tab::periods() const { return period_count_of_caption(ss(periods_->currentText())); }

void view_trend_tab::shown() {
    const analysed_series s = model().series();
    const int32_t start = default_view_start(s);
    if (start > 0) s.table.set_rec_no(start);
    {
        // Blocked because the bar's handler would redraw before before_drawing has refreshed the
        // tab's data. The record is therefore set by hand above.
        const QSignalBlocker block(scroll_);
        scroll_->setRange(1, std::max(1, s.rows()));
        scroll_->setValue(std::max(1, start));
    }
    before_drawing();
    redraw();
}

void view_trend_tab::redraw() { picture_->redraw(); }

void view_trend_tab::scroll_tick() {
    if (window().active_page() != page_) {
        menu_->stopped_elsewhere();
        return;
    }
    // At an unchanged position the bar emits no valueChanged, so nothing is redrawn.
    scroll_->setValue(chart_position_after_tick(scroll_->value(), scroll_->minimum(), scroll_->maximum(),
                                                model().chart_scroll.forward));
}
