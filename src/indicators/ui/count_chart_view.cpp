/*
 * Draws one set of counts twice, as paged bars and as a whole pie. show_pair stores the pair,
 * rebuilds the pie, sets up the scroll bar and shows the first page; after that the scroll bar
 * calls show_page, which rebuilds the bars and both axes from the stored pair and leaves the pie
 * alone.
 */
#include "indicators/ui/count_chart_view.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPieSeries>
#include <QPieSlice>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

#include "indicators/ui/tab_controls.h"
#include "platform/ui/qt_text.h"

namespace {

QChart* plain_chart() {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

// Ticks at whole numbers: the smallest of 1, 2, 5, 10, 20, .. that needs at most eight steps.
double whole_step(double highest) {
    // The factors 2, 2.5, 2 repeat to give 1, 2, 5, 10. For a highest of 37: 37 / 1 and 37 / 2
    // exceed 8, 37 / 5 is 7.4, so the step is 5.
    double step = 1;
    for (int i = 0; highest / step > 8; ++i) step *= (i % 3 == 1) ? 2.5 : 2;
    return step;
}

// A distinct colour for each slice, going round the colour wheel.
QColor slice_color(int i) { return QColor::fromHsv((i * 47) % 360, 150, 225); }

// With many slices only those of a visible share carry a label; the others would cover each other.
constexpr std::size_t all_labels_up_to = 12;
// Applies above twelve slices: of a total of 100, a count of 2 (0.02) goes unlabelled and a count
// of 3 (0.03) is labelled.
constexpr double least_labelled_share = 0.025;

QChartView* view_of(QChart* chart, const char* name, QWidget* parent) {
    auto* view = named(new QChartView(chart, parent), name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(240, 200);
    return view;
}

}  // namespace

count_chart_view::count_chart_view(const char* bar_name, const char* pie_name, const char* scroll_name, QWidget* parent)
    : QWidget(parent) {
    bar_chart_ = plain_chart();
    bars_ = new QBarSeries;
    bars_->setLabelsVisible(true);
    bars_->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    // The series and both axes must belong to the chart before attachAxis can link them; the chart
    // then owns them, and the chart view owns the chart.
    bar_chart_->addSeries(bars_);
    bar_axis_ = new QBarCategoryAxis;
    count_axis_ = new QValueAxis;
    count_axis_->setLabelFormat("%d");
    bar_chart_->addAxis(bar_axis_, Qt::AlignBottom);
    bar_chart_->addAxis(count_axis_, Qt::AlignLeft);
    bars_->attachAxis(bar_axis_);
    bars_->attachAxis(count_axis_);

    pie_chart_ = plain_chart();
    pie_ = new QPieSeries;
    pie_->setPieSize(0.62);
    pie_chart_->addSeries(pie_);

    page_bar_ = named(new QScrollBar(Qt::Horizontal, this), scroll_name);
    connect(page_bar_, &QScrollBar::valueChanged, this, [this](int v) { show_page(v); });

    auto* bar_side = new QVBoxLayout;
    bar_side->setContentsMargins(0, 0, 0, 0);
    bar_side->addWidget(view_of(bar_chart_, bar_name, this), 1);
    bar_side->addWidget(page_bar_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar_side, 3);
    layout->addWidget(view_of(pie_chart_, pie_name, this), 2);
}

void count_chart_view::show_pair(const count_chart_pair& pair) {
    // Stored first because show_page reads pair_, both below and on later scrolling.
    pair_ = pair;
    pie_->clear();
    const bool crowded = pair.bars.size() > all_labels_up_to;
    int i = 0;
    for (const chart_bar& b : pair.bars) {
        QPieSlice* slice = pie_->append(q(slice_mark(pair, b)), b.count);
        const double share = pair.total > 0 ? static_cast<double>(b.count) / static_cast<double>(pair.total) : 0;
        slice->setLabelVisible(b.count > 0 && (!crowded || share >= least_labelled_share));
        slice->setColor(slice_color(i++));
        slice->setBorderColor(pair.three_d ? slice->color().darker(150) : Qt::white);
    }
    {
        // Setting range and value would emit valueChanged and draw pages in between. The page is
        // drawn once by the explicit call below, which also covers the case where the value stays
        // the same.
        const QSignalBlocker block(page_bar_);
        page_bar_->setRange(pair.scroll_min, pair.scroll_max);
        page_bar_->setValue(pair.scroll_min);
        page_bar_->setPageStep(std::max(1, pair.per_page));
        page_bar_->setEnabled(pair.scroll_max > pair.scroll_min);
    }
    show_page(pair.scroll_min);
}

void count_chart_view::show_page(int32_t position) {
    // Clearing the series deletes its old bar set, so a new one is made for this page.
    bars_->clear();
    const bar_page page = page_at(pair_, position);
    auto* set = new QBarSet(QString());
    QStringList categories;
    int64_t highest = 0;
    for (std::size_t i = page.first; i < page.last; ++i) {
        const chart_bar& b = pair_.bars[i];
        const double height =
            pair_.percent && pair_.total > 0 ? 100.0 * b.count / static_cast<double>(pair_.total) : b.count;
        *set << height;
        categories << q(b.label);
        // Rounds a fractional height up: 7 of 40 is 17.5%, 17.5 + 0.999 is cut to 18. A whole
        // count such as 7 stays 7.
        highest = std::max<int64_t>(highest, static_cast<int64_t>(height + 0.999));
    }
    if (pair_.three_d) {
        // Object mode measures the gradient from 0 to 1 across a bar's own width, so the shade
        // runs from left to right whatever the bar's size.
        QLinearGradient shade(0, 0, 1, 0);
        shade.setCoordinateMode(QGradient::ObjectMode);
        shade.setColorAt(0, QColor(32, 159, 223));
        shade.setColorAt(1, QColor(16, 80, 112));
        set->setBrush(shade);
    }
    set->setLabelColor(Qt::black);
    bars_->setLabelsFormat(pair_.percent ? "@value%" : "@value");
    bars_->setLabelsPrecision(4);
    bars_->append(set);
    bar_axis_->clear();
    bar_axis_->append(categories);
    const double step = whole_step(static_cast<double>(std::max<int64_t>(1, highest)));
    count_axis_->setTickType(QValueAxis::TicksDynamic);
    count_axis_->setTickAnchor(0);
    count_axis_->setTickInterval(step);
    // Ends one step past the last full one, leaving room above the bars. A highest of 18 has step
    // 5, so the axis ends at 5 * (3 + 1) = 20; a highest of 0 has step 1 and ends at 1, so the
    // range is not empty.
    count_axis_->setRange(0, step * (static_cast<int64_t>(static_cast<double>(highest) / step) + 1));
    count_axis_->setLabelFormat(pair_.percent ? "%.0f%%" : "%.0f");
}

QStringList count_chart_view::bar_labels() const { return bar_axis_->categories(); }

// Includes slices whose label is hidden, unlike what is seen on the chart.
QStringList count_chart_view::slice_labels() const {
    QStringList labels;
    for (const QPieSlice* s : pie_->slices()) labels << s->label();
    return labels;
}
