/*
 * Builds chart tabs that each pair a picture with the controls choosing what it shows. The picture
 * gets a drawing callback that reads the controls and the tab's stored position when it runs, so a
 * handler only has to update that position and ask for a redraw. The interval and deviation tabs
 * keep a one-based start row, while the omission tab keeps a set of runs with a zero-based first
 * shown run. Where there is a scroll bar it is the way in for wheel steps, and its value signal
 * moves the chart. Showing a tab sets the position or rebuilds the runs first, then redraws, then
 * brings the scroll bar into line.
 */
#include "trend/ui/picture_chart_tabs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/paint/tcoordinate.h"
#include "indicators/image_charts.h"
#include "indicators/ui/picture_chart.h"
#include "indicators/ui/tab_controls.h"
#include "trend/trend_image_charts.h"

namespace {

// The crosshair of the four pictures.
screen_point& chart_crosshair() {
    // A function-local static, so each constructor here hands its picture the same point object,
    // which lives until the program exits.
    static screen_point point;
    return point;
}

const std::vector<std::string>& period_items() {
    // The captions double as data: periods_of reads the count back out of the chosen text. A new
    // entry must therefore be one that period_count_of_caption can parse, or the chart is drawn
    // with 36 periods.
    static const std::vector<std::string> items{"显示36期", "显示45期", "显示54期", "显示60期", "显示66期"};
    return items;
}

int32_t periods_of(const QComboBox* combo) {
    const int32_t p = period_count_of_caption(ss(combo->currentText()));
    return p > 0 ? p : 36;
}

// The picture over its controls and scroll bar.
QVBoxLayout* chart_layout(QWidget* owner, picture_chart* picture, QScrollBar* scroll, QHBoxLayout* controls) {
    // Constructing the layout with the owner installs it there. Stretch 1 gives the picture the
    // spare height, and the stretch added to the controls keeps them to the left, so the callers
    // must fill that row before calling. A null scroll bar is simply left out.
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(picture, 1);
    if (scroll != nullptr) layout->addWidget(scroll);
    controls->addStretch(1);
    layout->addLayout(controls);
    return layout;
}

// Aligns the bar with a position the tab has already drawn. Signals are blocked because the
// valueChanged handlers would otherwise draw a second time. The range must come before the value,
// since setValue clamps to the current range: with Qt's default maximum of 99, a position of 464
// would end up as 99. An empty set gives the range 1 to 1.
void set_scroll(QScrollBar* bar, int32_t maximum, int32_t position) {
    const QSignalBlocker quiet(bar);
    bar->setPageStep(10);
    bar->setRange(1, std::max(1, maximum));
    bar->setValue(position);
}

}  // namespace

// ---- 间隔分析 ----

interval_chart_tab::interval_chart_tab(QWidget* parent) : QWidget(parent) {
    i_jgd = named(new picture_chart(chart_crosshair(), this), "i_jgd");
    cb_jgfxqs = item_combo(this, "cb_jgfxqs", period_items(), period_items()[0]);
    rb_hmjgd = named(new QRadioButton(QStringLiteral("间距标识"), this), "rb_hmjgd");
    rb_hmjgd->setChecked(true);
    rb_zhflag = named(new QRadioButton(QStringLiteral("主号标识"), this), "rb_zhflag");
    cb_jjfx_showstyle = item_combo(this, "cb_jjfx_showstyle", {std::begin(interval_styles), std::end(interval_styles)},
                                   interval_styles[0]);
    sb_jgd_h = named(new QScrollBar(Qt::Horizontal, this), "sb_jgd_h");
    auto* controls = new QHBoxLayout;
    controls->addWidget(cb_jgfxqs);
    controls->addWidget(rb_hmjgd);
    controls->addWidget(rb_zhflag);
    controls->addWidget(cb_jjfx_showstyle);
    chart_layout(this, i_jgd, sb_jgd_h, controls);
    i_jgd->set_drawing([this](tcanvas& canvas, int32_t width, int32_t height) {
        draw_interval_chart(canvas, width, height,
                            {.start_row = start_row_,
                             .periods = periods_of(cb_jgfxqs),
                             .style = ss(cb_jjfx_showstyle->currentText()),
                             .gap_marks = rb_hmjgd->isChecked()});
    });
    // Connected only after the combos are filled, so filling them cannot trigger a draw.
    for (QComboBox* c : {cb_jgfxqs, cb_jjfx_showstyle})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { draw(); });
    for (QRadioButton* r : {rb_hmjgd, rb_zhflag}) connect(r, &QRadioButton::clicked, this, [this] { draw(); });
    connect(sb_jgd_h, &QScrollBar::valueChanged, this, [this](int position) {
        start_row_ = position;
        draw();
    });
}

// Starts 36 rows before the last record, whatever period count is selected: 500 records give row
// 464, and 20 records give row 1. The row has to be set before draw, because the drawing callback
// reads it.
void interval_chart_tab::tab_shown() {
    start_row_ = std::max(1, work_set.record_count() - 36);
    draw();
    set_scroll(sb_jgd_h, work_set.record_count(), start_row_);
}

// Moves the bar rather than start_row_, so the valueChanged handler does the update and the
// redraw. At either end the bar clamps, its value stays the same and nothing is redrawn.
void interval_chart_tab::wheel_step(int direction) { sb_jgd_h->setValue(sb_jgd_h->value() + direction); }

void interval_chart_tab::draw() { i_jgd->redraw(); }

// ---- 离中量 ----

deviation_chart_tab::deviation_chart_tab(QWidget* parent) : QWidget(parent) {
    i_average = named(new picture_chart(chart_crosshair(), this), "i_average");
    rb_average = named(new QRadioButton(QStringLiteral("平均量"), this), "rb_average");
    rb_average->setChecked(true);
    rb_bzc = named(new QRadioButton(QStringLiteral("标准差"), this), "rb_bzc");
    rb_lsxs = named(new QRadioButton(QStringLiteral("离散系数"), this), "rb_lsxs");
    cb_averageqs = item_combo(this, "cb_averageqs", period_items(), period_items()[0]);
    sb_average_h = named(new QScrollBar(Qt::Horizontal, this), "sb_average_h");
    auto* controls = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{rb_average, rb_bzc, rb_lsxs, cb_averageqs})
        controls->addWidget(w);
    chart_layout(this, i_average, sb_average_h, controls);
    i_average->set_drawing([this](tcanvas& canvas, int32_t width, int32_t height) {
        // The radio buttons share a parent and so exclude each other; the mean is what remains
        // when neither of the other two is checked.
        const deviation_mode mode = rb_bzc->isChecked()    ? deviation_mode::stddev
                                    : rb_lsxs->isChecked() ? deviation_mode::variation
                                                           : deviation_mode::mean;
        draw_deviation_chart(canvas, width, height, start_row_, periods_of(cb_averageqs), mode);
    });
    connect(cb_averageqs, &QComboBox::currentIndexChanged, this, [this] { draw(); });
    for (QRadioButton* r : {rb_average, rb_bzc, rb_lsxs}) connect(r, &QRadioButton::clicked, this, [this] { draw(); });
    connect(sb_average_h, &QScrollBar::valueChanged, this, [this](int position) {
        start_row_ = position;
        draw();
    });
}

void deviation_chart_tab::tab_shown() {
    // Unlike the interval tab, this one opens at the record number work_set reports, raised to 1
    // if it is lower.
    start_row_ = std::max(1, work_set.rec_no());
    draw();
    set_scroll(sb_average_h, work_set.record_count(), start_row_);
}

void deviation_chart_tab::wheel_step(int direction) { sb_average_h->setValue(sb_average_h->value() + direction); }

void deviation_chart_tab::draw() { i_average->redraw(); }

// ---- 号码遗漏走势 / 副号遗漏走势 ----

omission_trend_tab::omission_trend_tab(bool extra, QWidget* parent) : QWidget(parent), extra_(extra) {
    picture_ = named(new picture_chart(chart_crosshair(), this), extra ? "i_fhylzs" : "i_dgqzylzs");
    std::vector<std::string> numbers;
    // The item text is used again later, converted to an integer to build the runs and passed
    // unchanged to the drawing, so it must stay a plain number.
    for (int n = 1; n <= (extra ? 12 : 49); ++n) numbers.push_back(extra ? std::to_string(n) : format_ball_number(n));
    number_ = item_combo(this, extra ? "cb_fhylzs" : "cb_dgqzylzs", numbers, numbers.front());
    auto* controls = new QHBoxLayout;
    controls->addWidget(caption_label(extra ? "副区号码选择" : "号码", this));
    controls->addWidget(number_);
    if (extra) {
        struct page_button {
            const char* name;
            const char* caption;
            int step;
        };
        for (const page_button& b : {page_button{"Button19", "上一页", -36}, page_button{"Button20", "下一页", 36},
                                     page_button{"Button21", "上一条", -1}, page_button{"Button43", "下一条", 1}}) {
            auto* button = named(new QPushButton(QString::fromUtf8(b.caption), this), b.name);
            controls->addWidget(button);
            // Copied out of the loop because the button table is a temporary that is gone by the
            // time a click arrives.
            const int step = b.step;
            connect(button, &QPushButton::clicked, this, [this, step] {
                const auto count = static_cast<int64_t>(runs_.runs.size());
                const int64_t first = static_cast<int64_t>(runs_.first_shown) + 1;  // 1-based
                int64_t next = first + step;
                // Page steps clamp to the ends while single steps past an end are ignored. With 50
                // runs, a page forward from 30 stops at 50 and a page back from 20 stops at 1.
                // With no runs, the forward clamp yields 0, which the last test below rejects.
                if (step == -36) next = std::max<int64_t>(next, 1);
                if (step == 36 && next > count) next = count;
                if ((step == -1 && next < 1) || (step == 1 && next > count) || next < 1) return;
                if (next != first) show_from(static_cast<std::size_t>(next - 1));
            });
        }
        // "指标剖析" of this tab does nothing.
        controls->addWidget(named(new QPushButton(QStringLiteral("指标剖析"), this), "Button44"));
    } else {
        auto* analyse = named(new QPushButton(QStringLiteral("指标剖析"), this), "Button42");
        controls->addWidget(analyse);
        connect(analyse, &QPushButton::clicked, this,
                [this] { guarded([&] { analyse_omission_series(runs_, ss(number_->currentText())); }); });
        scroll_ = named(new QScrollBar(Qt::Horizontal, this), "sb_dgqzylzs_h");
        // The bar counts from 1 and first_shown from 0. Raising the position to at least 1 before
        // subtracting keeps a zero from wrapping to a huge unsigned index.
        connect(scroll_, &QScrollBar::valueChanged, this,
                [this](int position) { show_from(static_cast<std::size_t>(std::max(position, 1) - 1)); });
    }
    chart_layout(this, picture_, scroll_, controls);
    picture_->set_drawing([this](tcanvas& canvas, int32_t width, int32_t height) {
        draw_value_omission_trend(canvas, width, height, runs_, runs_.first_shown, ss(number_->currentText()));
    });
    connect(number_, &QComboBox::currentIndexChanged, this, [this] { build_and_draw(); });
}

void omission_trend_tab::tab_shown() { build_and_draw(); }

// Runs on showing the tab and on each change of number. The runs are replaced before the redraw
// because the drawing callback reads them, and first_shown is replaced with them, so an earlier
// scroll position is not kept.
void omission_trend_tab::build_and_draw() {
    const int32_t n = number_->currentText().toInt();
    runs_ = extra_ ? extra_number_runs(work_set, n) : main_number_runs(work_set, n);
    picture_->redraw();
    if (scroll_ != nullptr)
        set_scroll(scroll_, static_cast<int32_t>(runs_.runs.size()), static_cast<int32_t>(runs_.first_shown) + 1);
}

// Takes a zero-based index and does not check it; the callers keep it within the runs. It leaves
// the scroll bar alone, being itself called from the bar's handler.
void omission_trend_tab::show_from(std::size_t first) {
    runs_.first_shown = first;
    picture_->redraw();
}

// The extra-number tab has no scroll bar, so the wheel does nothing there and its buttons do the
// moving.
void omission_trend_tab::wheel_step(int direction) {
    if (scroll_ != nullptr) scroll_->setValue(scroll_->value() + direction);
}
