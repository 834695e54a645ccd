/*
 * Two chart tabs that share one pattern: a combo choice rebuilds the data held in the tab, the
 * scroll bar is fitted to it, and the chart is redrawn. The drawing routines read the tab's
 * members at the moment of drawing, so data and view position must be set before redraw is called.
 * Moving a bar changes just the view position and never rebuilds. Both charts note their crosshair
 * in the same place in the window's model.
 */
#include "indicators/ui/run_trend_tabs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "indicators/image_charts.h"
#include "indicators/ui/tab_controls.h"
#include "indicators/ui/tf_zbpxz.h"

namespace {

// Steps of 5 from 50 down to 10, then single steps from 9 down to 2.
std::vector<std::string> segment_lengths() {
    std::vector<std::string> items;
    for (int n = 50; n >= 10; n -= 5) items.push_back(std::to_string(n));
    for (int n = 9; n >= 2; --n) items.push_back(std::to_string(n));
    return items;
}

std::vector<std::string> shifts() {
    std::vector<std::string> items;
    for (int n = 10; n >= -10; --n) items.push_back(std::to_string(n));
    return items;
}

int number_in(const QComboBox* c, int fallback) {
    bool ok = false;
    const int n = c->currentText().trimmed().toInt(&ok);
    return ok ? n : fallback;
}

QScrollBar* window_bar(QWidget* parent, const char* name) {
    auto* bar = named(new QScrollBar(Qt::Horizontal, parent), name);
    // A single position until there is data; positions count from 1.
    bar->setRange(1, 1);
    bar->setPageStep(10);
    return bar;
}

}  // namespace

// ---- 按期数分段走势 ----

segment_trend_tab::segment_trend_tab(Tf_zbpxz& window) : analysis_tab(window) {
    cb_qdcd = item_combo(this, "cb_qdcd", segment_lengths(), "5");
    cb_wztj = item_combo(this, "cb_wztj", shifts(), "1");
    cb_xslr = item_combo(this, "cb_xslr", {segment_modes.begin(), segment_modes.end()}, std::string(segment_sum));
    i_sjzfdzs = named(new picture_chart(window.model().image_crosshair, this), "i_sjzfdzs");
    i_sjzfdzs->set_drawing([this](tcanvas& canvas, int32_t w, int32_t h) {
        // With no segments the routine is not called, and the chart stays white.
        if (!segments_.empty()) draw_segment_trend(canvas, w, h, segments_, view_end_);
    });
    sb_sjzfdzs_h = window_bar(this, "sb_sjzfdzs_h");
    auto* controls = new QHBoxLayout;
    controls->addWidget(caption_label("区段长度：", this));
    controls->addWidget(cb_qdcd);
    controls->addWidget(caption_label("位置调节：", this));
    controls->addWidget(cb_wztj);
    controls->addWidget(caption_label("显示内容：", this));
    controls->addWidget(cb_xslr);
    controls->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(i_sjzfdzs, 1);
    layout->addWidget(sb_sjzfdzs_h);

    connect(cb_qdcd, &QComboBox::currentIndexChanged, this, [this] {
        build_segments();
        // The length decides how many segments there are, so the bar and view end are fitted to
        // the new count before drawing.
        set_scroll_bar();
        i_sjzfdzs->redraw();
    });
    for (QComboBox* c : {cb_wztj, cb_xslr})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            build_segments();
            i_sjzfdzs->redraw();
        });
    // The bar gives a position, not a segment number; segment_view_end_of turns it into the view
    // end with the current count.
    connect(sb_sjzfdzs_h, &QScrollBar::valueChanged, this, [this](int position) {
        view_end_ = segment_view_end_of(static_cast<int32_t>(segments_.size()), position);
        i_sjzfdzs->redraw();
    });
}

void segment_trend_tab::build_segments() {
    // Emptied first, so that a build that fails leaves an empty chart and not the old segments.
    segments_.clear();
    guarded([this] {
        // The leading colons pick the free function; the member of the same name would hide it.
        segments_ = ::build_segments(model().series(), number_in(cb_qdcd, 5), number_in(cb_wztj, 0),
                                     ss(cb_xslr->currentText()));
    });
}

void segment_trend_tab::set_scroll_bar() {
    const auto count = static_cast<int32_t>(segments_.size());
    // The view end stays between 1 and the count, or is 0 when there are no segments; the lower
    // limit must drop to 0 as well, because clamp needs its limits in order.
    view_end_ = std::clamp(view_end_, std::min(count, 1), count);
    // Setting the range or value would otherwise signal a move, which recomputes view_end_ and
    // draws once more.
    const QSignalBlocker block(sb_sjzfdzs_h);
    sb_sjzfdzs_h->setRange(1, std::max(1, count));
    // The bar runs against the view end: with 30 segments, a view end of 20 is position 11 and a
    // view end of 30 is position 1.
    sb_sjzfdzs_h->setValue(count - view_end_ + 1);
}

void segment_trend_tab::shown() {
    build_segments();
    // Showing the tab starts the view over, ending at the 20th segment or at the last one if there
    // are fewer.
    view_end_ = std::min<int32_t>(static_cast<int32_t>(segments_.size()), 20);
    set_scroll_bar();
    i_sjzfdzs->redraw();
}

// ---- 单个取值遗漏走势 ----

single_value_tab::single_value_tab(Tf_zbpxz& window) : analysis_tab(window) {
    cb_dgqzylzs = named(new QComboBox(this), "cb_dgqzylzs");
    cb_dgqzylzs->setMaxVisibleItems(20);
    cb_dgqzylzs->setMinimumContentsLength(6);
    i_dgqzylzs = named(new picture_chart(window.model().image_crosshair, this), "i_dgqzylzs");
    i_dgqzylzs->set_drawing([this](tcanvas& canvas, int32_t w, int32_t h) {
        if (!runs_.runs.empty())
            draw_value_omission_trend(canvas, w, h, runs_, runs_.first_shown, ss(cb_dgqzylzs->currentText()));
    });
    sb_dgqzylzzs_h = window_bar(this, "sb_dgqzylzzs_h");
    auto* controls = new QHBoxLayout;
    controls->addWidget(caption_label("取值选择", this));
    controls->addWidget(cb_dgqzylzs);
    controls->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(i_dgqzylzs, 1);
    layout->addWidget(sb_dgqzylzzs_h);

    // A newly chosen value does the same work as showing the page: build the runs, fit the bar,
    // draw.
    connect(cb_dgqzylzs, &QComboBox::currentIndexChanged, this, [this] { shown(); });
    connect(sb_dgqzylzzs_h, &QScrollBar::valueChanged, this, [this](int position) {
        // Position 3 is index 2. The lower limit matters because a negative number would become a
        // huge unsigned index.
        runs_.first_shown = static_cast<std::size_t>(std::max(position, 1) - 1);
        i_dgqzylzs->redraw();
    });
}

void single_value_tab::series_reset(const analysis_window_model::reset_effects&) {
    // Filling the combo changes its index, and each change would build and draw the runs in the
    // middle of the reset.
    const QSignalBlocker block(cb_dgqzylzs);
    const std::vector<std::string>& values = model().single_values;
    if (values.empty()) return;  // a range without values keeps the text
    fill_combo(cb_dgqzylzs, values, 0);
}

void single_value_tab::shown() {
    // Text that is not a number leaves the runs empty, and the chart is drawn blank.
    runs_ = value_runs{};
    bool ok = false;
    const int value = cb_dgqzylzs->currentText().toInt(&ok);
    if (ok) runs_ = build_value_runs(model().series(), value);
    {
        // Signals are held back while the bar takes its range, since a move reported halfway would
        // overwrite first_shown before it is read for the bar's value.
        const QSignalBlocker block(sb_dgqzylzzs_h);
        sb_dgqzylzzs_h->setRange(1, std::max<int>(1, static_cast<int>(runs_.runs.size())));
        sb_dgqzylzzs_h->setValue(static_cast<int>(runs_.first_shown) + 1);
    }
    i_dgqzylzs->redraw();
}
