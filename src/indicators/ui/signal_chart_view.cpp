/*
 * Shows a series of values with Qt Charts as a line and a scatter series over the same points.
 * set_points loads the whole series with its labels and y range; show_range then merely moves the
 * bottom axis and relabels it, so set_points has to come first. The forecast frame and the cursor
 * lines are no series: drawForeground paints them over the chart at each repaint, from the stored
 * labels and cursor position.
 */
#include "indicators/ui/signal_chart_view.h"

#include <QCategoryAxis>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <array>

#include "indicators/signal_chart.h"
#include "store/settings.h"
#include "store/ui/qt_canvas.h"

namespace {

// Issue labels on the bottom axis of a page.
constexpr int32_t labelled_points_per_page = 14;
const QColor frame_green(0, 128, 0);
constexpr double frame_inset = 5;
}  // namespace

signal_chart_view::signal_chart_view(QWidget* parent) : QChartView(parent) {
    auto* c = new QChart;
    c->setTitle("走势图");
    c->legend()->hide();
    c->setAnimationOptions(QChart::NoAnimation);
    c->setMargins(QMargins(4, 4, 4, 4));

    line_ = new QLineSeries(c);
    line_->setPen(QPen(Qt::gray, 1.5));
    line_->setPointLabelsVisible(true);
    line_->setPointLabelsFormat("@yPoint");
    line_->setPointLabelsClipping(true);
    points_ = new QScatterSeries(c);
    points_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    points_->setMarkerSize(7);
    points_->setColor(Qt::red);
    points_->setBorderColor(Qt::red);
    c->addSeries(line_);
    c->addSeries(points_);

    bottom_ = new QCategoryAxis(c);
    bottom_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    bottom_->setGridLineVisible(false);
    QFont small = bottom_->labelsFont();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    bottom_->setLabelsFont(small);
    left_ = new QValueAxis(c);
    left_->setLabelFormat("%d");
    c->addAxis(bottom_, Qt::AlignBottom);
    c->addAxis(left_, Qt::AlignLeft);
    // Both series share both axes, so a marker sits exactly on its line point. Qt wants series and
    // axes added to the chart before they are attached.
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(line_), static_cast<QAbstractSeries*>(points_)}) {
        s->attachAxis(bottom_);
        s->attachAxis(left_);
    }
    setChart(c);
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::NoRubberBand);
    setMouseTracking(true);
    // Mouse events reach a graphics view through its viewport; without tracking there, moves would
    // arrive only with a button held.
    viewport()->setMouseTracking(true);
    // Runs last because it needs the series and axes, and replaces the pens, colours and marker
    // set above with those of the settings.
    apply_chart_settings();
}

void signal_chart_view::apply_chart_settings() {
    const tcpdatainfo& s = cpdatainfo;
    // Keeps the low three bytes of the stored colour: 0x010000FF becomes 0x0000FF.
    const auto colour = [](int32_t c) { return qcolor_of(static_cast<tcolor>(c) & 0xFFFFFFu); };
    left_->setGridLineVisible(s.bln_shownet == 1);
    line_->setPointLabelsVisible(s.bln_showmark == 1);
    QFont mark = line_->pointLabelsFont();
    // Qt accepts only positive point sizes; with 0 the present size stays.
    if (s.b_mark_font_size > 0) mark.setPointSize(s.b_mark_font_size);
    line_->setPointLabelsFont(mark);
    line_->setPointLabelsColor(colour(s.c_mark_font));
    line_->setPen(QPen(colour(s.c_line), std::max<int>(s.b_line_width, 1)));
    points_->setVisible(s.bln_showpoint == 1);
    // The marker has one size, so the larger side counts: width 4 and height 6 give 6 + 3 = 9, and
    // two zeros give 1 + 3 = 4.
    points_->setMarkerSize(std::max<int>(std::max(s.b_point_width, s.b_point_height), 1) + 3);
    points_->setColor(colour(s.c_point));
    // With the border off the pen takes the point's own colour and width 0, which Qt draws as a
    // hairline that blends into the fill.
    QPen border(s.bln_showpointborder == 1 ? colour(s.c_pointborder) : colour(s.c_point));
    border.setWidth(s.bln_showpointborder == 1 ? s.b_pointborder_width : 0);
    points_->setPen(border);
    // 方形 圆形 三角 倒三角 十字 叉形 星形 菱形, as near as the chart's shapes come.
    static constexpr std::array<QScatterSeries::MarkerShape, 8> shapes{
        QScatterSeries::MarkerShapeRectangle, QScatterSeries::MarkerShapeCircle,
        QScatterSeries::MarkerShapeTriangle,  QScatterSeries::MarkerShapeTriangle,
        QScatterSeries::MarkerShapeStar,      QScatterSeries::MarkerShapeStar,
        QScatterSeries::MarkerShapeStar,      QScatterSeries::MarkerShapeRotatedRectangle};
    // A style outside the table, such as 8, falls back to entry 1, the circle.
    points_->setMarkerShape(shapes[s.b_point_style < shapes.size() ? s.b_point_style : 1]);
}

// values and labels must be equally long, since show_range uses a point's x as index into labels_.
void signal_chart_view::set_points(const std::vector<int32_t>& values, const std::vector<std::string>& labels,
                                   std::optional<int32_t> y_max) {
    QList<QPointF> pts;
    pts.reserve(static_cast<qsizetype>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) pts.append(QPointF(static_cast<double>(i), values[i]));
    line_->replace(pts);
    points_->replace(pts);
    labels_ = labels;
    count_ = static_cast<int32_t>(values.size());

    // Without values the axis starts from 0..1 and, with the room added below, runs to 2. Values
    // from 3 to 33 give 33 + 3 = 36.
    double low = 0, high = 1;
    if (!values.empty()) {
        const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
        low = *lo;
        high = *hi;
    }
    // Room above the highest point for its label.
    high += std::max(1.0, (high - low) / 10);
    // low + 1 keeps the range from being empty or reversed when the limit lies at or below the
    // lowest value.
    if (y_max) high = std::max<double>(*y_max, low + 1);
    left_->setRange(low, high);
    left_->applyNiceNumbers();
    // applyNiceNumbers may round the top up past the limit, so it is put back.
    if (y_max) left_->setMax(*y_max);
}

void signal_chart_view::show_range(int32_t first, int32_t last) {
    // Old labels go first: a category axis takes new ones only in rising order and skips a label
    // it already has. The loop runs over a copy of the list, so removing is harmless to it.
    for (const QString& l : bottom_->categoriesLabels()) bottom_->remove(l);
    bottom_->setStartValue(first - 0.5);
    // An issue under every step-th point, so that the labels keep their full text; the newest point
    // (the forecast area among them) always has one.
    const int32_t end = std::min(last, count_ - 1);
    // A page of 50 points gives 50 / 14 = 3, so every third point is labelled; under 28 points,
    // each one is.
    const int32_t step = std::max(1, (last - first + 1) / labelled_points_per_page);
    const int32_t start = std::max(0, first);
    // Counts back from the end to find the first label: with points 0 to 49 and step 3, x starts
    // at 49 - 48 = 1 and lands on 49.
    for (int32_t x = end - (end - start) / step * step; x <= end; x += step)
        bottom_->append(QString::fromStdString(labels_[static_cast<std::size_t>(x)]), x);
    // Half a unit on either side keeps the outer points off the plot's edges.
    bottom_->setRange(first - 0.5, last + 0.5);
    viewport()->update();
}

void signal_chart_view::set_title(const std::string& title) { chart()->setTitle(QString::fromStdString(title)); }

void signal_chart_view::mouseMoveEvent(QMouseEvent* event) {
    cursor_ = event->position().toPoint();
    viewport()->update();
    QChartView::mouseMoveEvent(event);
}

void signal_chart_view::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    draw_forecast_frame(painter);
    draw_cursor_lines(painter);
}

void signal_chart_view::draw_forecast_frame(QPainter* painter) const {
    // The count is tested first because back() needs a non-empty vector.
    if (count_ == 0 || labels_.back() != forecast_label) return;
    const QRectF plot = chart()->mapToScene(chart()->plotArea()).boundingRect();
    const QPointF last = chart()->mapToScene(chart()->mapToPosition(line_->at(count_ - 1), line_));
    // The frame is one point spacing wide, centred on the last point: with points at 280 and 300
    // it spans 290 to 310. A lone point has no spacing and takes half the plot.
    const double width = count_ > 1
                             ? last.x() - chart()->mapToScene(chart()->mapToPosition(line_->at(count_ - 2), line_)).x()
                             : plot.width() / 2;
    // The forecast point may lie on another page.
    if (last.x() < plot.left() || last.x() > plot.right()) return;
    painter->save();
    painter->setPen(QPen(frame_green, 1, Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(last.x() - width / 2, plot.top() + frame_inset, width, plot.height() - 2 * frame_inset));
    painter->restore();
}

void signal_chart_view::draw_cursor_lines(QPainter* painter) const {
    // x stays -1 until the first mouse move.
    if (cursor_.x() == -1) return;
    const QRectF plot = chart()->mapToScene(chart()->plotArea()).boundingRect();
    const QPointF at = mapToScene(cursor_);
    if (!plot.contains(at)) return;
    painter->save();
    painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter->drawLine(QPointF(at.x(), plot.top()), QPointF(at.x(), plot.bottom()));
    painter->drawLine(QPointF(plot.left(), at.y()), QPointF(plot.right(), at.y()));
    painter->restore();
}
