/*
 * Draws grouped bars with a text over each one. show_bars keeps a copy of the sets, rebuilds the
 * chart's bar sets from it and fits the count axis; drawForeground later places the labels from
 * that copy, using the series' bar width and the chart's own mapping. Both must therefore see the
 * same sets in the same order.
 */
#include "charts/ui/tally_chart_view.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLinearGradient>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>

namespace {

// Each set takes a little under half a category, so the numbers keep a gap between them.
constexpr double tally_bar_width = 0.4;

// The factors 2, 2.5, 2 repeat, so the step runs 1, 2, 5, 10, 20, 50 until at most eight steps
// reach the highest bar. For 100 the step 10 still needs ten, so 20 is returned.
double tally_axis_step(double highest) {
    double step = 1;
    for (int i = 0; highest / step > 8; ++i) step *= (i % 3 == 1) ? 2.5 : 2;
    return step;
}

}  // namespace

tally_chart_view::tally_chart_view(QWidget* parent) : QChartView(parent) {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 18, 4, 4));
    bars_ = new QBarSeries;
    chart->addSeries(bars_);
    axis_ = new QBarCategoryAxis;
    counts_ = new QValueAxis;
    counts_->setLabelFormat("%d");
    // The axes have to belong to the chart before the series can be attached to them.
    chart->addAxis(axis_, Qt::AlignBottom);
    chart->addAxis(counts_, Qt::AlignLeft);
    bars_->attachAxis(axis_);
    bars_->attachAxis(counts_);
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
}

void tally_chart_view::show_bars(const QStringList& categories, const std::vector<tally_bar_set>& sets, bool three_d) {
    sets_ = sets;
    three_d_ = three_d;
    // Clearing the series also deletes its old bar sets, so no pointer to one may be kept between
    // calls.
    bars_->clear();
    // Two sets give 0.8 of a category and leave 0.2 as the gap; with no sets the width still stays
    // above zero.
    bars_->setBarWidth(tally_bar_width * static_cast<double>(std::max<std::size_t>(1, sets.size())));
    // Starting at 1 keeps a usable axis when there are no bars or all are zero: the step is 1 and
    // the range 0 to 2.
    int highest = 1;
    for (const tally_bar_set& s : sets) {
        auto* set = new QBarSet(s.name);
        for (int h : s.heights) {
            *set << h;
            highest = std::max(highest, h);
        }
        if (three_d) {
            QLinearGradient shade(0, 0, 1, 0);
            // In object mode the gradient runs from 0 to 1 across each bar itself, so every bar
            // gets the full shading whatever its place.
            shade.setCoordinateMode(QGradient::ObjectMode);
            shade.setColorAt(0, s.color.lighter(140));
            shade.setColorAt(1, s.color.darker(160));
            set->setBrush(shade);
            set->setBorderColor(s.color.darker(200));
        } else {
            set->setColor(s.color);
            set->setBorderColor(s.color);
        }
        bars_->append(set);
    }
    axis_->clear();
    axis_->append(categories);
    const double step = tally_axis_step(highest);
    counts_->setTickType(QValueAxis::TicksDynamic);
    counts_->setTickAnchor(0);
    counts_->setTickInterval(step);
    // The axis ends on a whole step above the highest bar, which leaves room for its label: 100
    // with step 20 ends at 120.
    counts_->setRange(0, step * (static_cast<int>(highest / step) + 1));
    viewport()->update();
}

QStringList tally_chart_view::categories() const { return axis_->categories(); }

void tally_chart_view::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    const auto n = static_cast<double>(sets_.size());
    // Nothing to label, and n divides the span below.
    if (n == 0) return;
    // The bars of a category span the series' bar width, centred on it, one slot per set.
    const double span = bars_->barWidth();
    QFont small = font();
    small.setPointSize(7);
    painter->save();
    painter->setFont(small);
    painter->setPen(Qt::black);
    const QFontMetrics metrics(small);
    for (std::size_t j = 0; j < sets_.size(); ++j) {
        const tally_bar_set& s = sets_[j];
        for (std::size_t i = 0; i < s.heights.size() && i < static_cast<std::size_t>(s.labels.size()); ++i) {
            // Categories sit at whole numbers on the axis. With two sets and a span of 0.8, the
            // bars of category 0 are centred at -0.2 and 0.2.
            const double x = static_cast<double>(i) - span / 2 + (static_cast<double>(j) + 0.5) * span / n;
            // The painter works in scene coordinates here, so the value is mapped to the chart
            // first and from there to the scene.
            const QPointF top = chart()->mapToScene(chart()->mapToPosition(QPointF(x, s.heights[i]), bars_));
            const QString& text = s.labels[static_cast<qsizetype>(i)];
            const int w = metrics.horizontalAdvance(text);
            painter->drawText(QPointF(top.x() - w / 2.0, top.y() - 3), text);
        }
    }
    painter->restore();
}
