#include "trend/ui/series_chart_view.h"

#include <QContextMenuEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "indicators/chart_options_request.h"
#include "platform/typed_events.h"
#include "platform/typed_requests.h"
#include "shell/shell_events.h"
#include "store/settings.h"
#include "store/ui/qt_canvas.h"

namespace {

QColor series_colour(int32_t c) { return qcolor_of(static_cast<tcolor>(c) & 0xFFFFFFu); }

}  // namespace

series_chart_view::series_chart_view(series_chart_model& model, QColor top, bool diagonal, QWidget* parent)
    : QWidget(parent), model_(model), top_(top), diagonal_(diagonal) {
    setMouseTracking(true);
    setMinimumSize(400, 220);
}

QRect series_chart_view::plot_rect() const { return QRect(48, 30, width() - 48 - 16, height() - 30 - 64); }

double series_chart_view::screen_x(double x) const {
    const QRect plot = plot_rect();
    const double span = std::max(1.0, model_.axis_max - model_.axis_min);
    return plot.left() + (x - model_.axis_min) * plot.width() / span;
}

// The window of points being painted and the value range over them.
struct series_chart_view::plot_window {
    QRect plot;
    std::size_t first = 0;  // the first point of the window
    double last_x = 0;      // the last point's x
    double low = 0, high = 1;
    double screen_y(double y) const { return plot.bottom() - (y - low) * plot.height() / (high - low); }
};

void series_chart_view::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient back(diagonal_ ? QPointF(0, 0) : QPointF(0, 0),
                         diagonal_ ? QPointF(width(), height()) : QPointF(0, height()));
    back.setColorAt(0, top_);
    back.setColorAt(1, Qt::white);
    p.fillRect(rect(), back);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 4, width(), 22), Qt::AlignCenter, QString::fromStdString(model_.title));

    const plot_window w = window_of_points();
    p.fillRect(w.plot, Qt::white);
    p.setPen(Qt::gray);
    p.drawRect(w.plot);

    paint_value_ticks(p, w);
    paint_series(p, w);
    paint_issue_labels(p, w);
    paint_marks(p, w);
}

// The points of the window and the value range over them.
series_chart_view::plot_window series_chart_view::window_of_points() const {
    plot_window w;
    w.plot = plot_rect();
    w.first = static_cast<std::size_t>(std::max(0.0, std::ceil(model_.axis_min)));
    w.last_x = std::floor(model_.axis_max);
    bool any = false;
    const auto widen = [&](const std::vector<series_point>& s, bool shown) {
        if (!shown) return;
        for (std::size_t i = w.first; i < s.size() && s[i].x <= w.last_x; ++i) {
            w.low = any ? std::min(w.low, s[i].y) : s[i].y;
            w.high = any ? std::max(w.high, s[i].y) : s[i].y;
            any = true;
        }
    };
    widen(model_.line, model_.line_visible);
    widen(model_.bar, model_.bar_visible);
    w.low = std::min(w.low, 0.0);
    if (w.high <= w.low) w.high = w.low + 1;
    const double pad = (w.high - w.low) * 0.08;
    w.high += pad;
    return w;
}

// Whole-number ticks, about five over the range, with the net lines when they are on.
void series_chart_view::paint_value_ticks(QPainter& p, const plot_window& w) const {
    const tcpdatainfo& s = cpdatainfo;
    p.setPen(QPen(QColor(220, 220, 220), 1));
    const double step = std::max(1.0, std::ceil((w.high - w.low) / 5.0));
    for (double v = std::floor(w.low / step) * step; v <= w.high; v += step) {
        if (v < w.low) continue;
        const int y = static_cast<int>(w.screen_y(v));
        if (s.bln_shownet == 1 && v > w.low) p.drawLine(w.plot.left(), y, w.plot.right(), y);
        p.setPen(Qt::black);
        p.drawText(QRect(0, y - 8, w.plot.left() - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(std::lround(v)));
        p.setPen(QPen(QColor(220, 220, 220), 1));
    }
}

// The bars "振幅" and the line "走势图" with its points and value marks, clipped to the plot.
void series_chart_view::paint_series(QPainter& p, const plot_window& w) const {
    const tcpdatainfo& s = cpdatainfo;
    const double unit = screen_x(1) - screen_x(0);
    p.save();
    p.setClipRect(w.plot.adjusted(0, -20, 0, 0));
    if (model_.bar_visible) {
        p.setPen(Qt::gray);
        p.setBrush(QColor(192, 192, 192));
        const double bar_width = std::max(2.0, unit * 0.6);
        for (std::size_t i = w.first; i < model_.bar.size() && model_.bar[i].x <= w.last_x; ++i) {
            const double x = screen_x(model_.bar[i].x);
            const double y = w.screen_y(model_.bar[i].y);
            p.drawRect(QRectF(x - bar_width / 2, y, bar_width, w.screen_y(0) - y));
        }
    }
    if (model_.line_visible && !model_.line.empty()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(series_colour(s.c_line), std::max<int>(s.b_line_width, 1)));
        const std::size_t from = w.first > 0 ? w.first - 1 : 0;
        for (std::size_t i = from + 1; i < model_.line.size() && model_.line[i - 1].x <= w.last_x + 1; ++i)
            p.drawLine(QPointF(screen_x(model_.line[i - 1].x), w.screen_y(model_.line[i - 1].y)),
                       QPointF(screen_x(model_.line[i].x), w.screen_y(model_.line[i].y)));
        const double r = std::max<int>(std::max(s.b_point_width, s.b_point_height), 2) / 2.0 + 1;
        QFont mark = font();
        if (s.b_mark_font_size > 0) mark.setPointSize(std::min<int>(s.b_mark_font_size, 9));
        for (std::size_t i = w.first; i < model_.line.size() && model_.line[i].x <= w.last_x; ++i) {
            const QPointF at(screen_x(model_.line[i].x), w.screen_y(model_.line[i].y));
            if (s.bln_showpoint == 1) {
                p.setPen(s.bln_showpointborder == 1 ? QPen(series_colour(s.c_pointborder)) : Qt::NoPen);
                p.setBrush(series_colour(s.c_point));
                p.drawEllipse(at, r, r);
            }
            if (s.bln_showmark == 1) {
                p.setFont(mark);
                p.setPen(series_colour(s.c_mark_font));
                p.drawText(QRectF(at.x() - 20, at.y() - r - 16, 40, 14), Qt::AlignCenter,
                           QString::number(std::lround(model_.line[i].y)));
            }
        }
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    p.restore();
}

// Issue labels, upright text turned a quarter, every k-th point so that they do not overlap.
void series_chart_view::paint_issue_labels(QPainter& p, const plot_window& w) const {
    const std::vector<series_point>& pts = model_.line.empty() ? model_.bar : model_.line;
    const double unit = screen_x(1) - screen_x(0);
    p.setPen(Qt::black);
    p.setFont(font());
    const int label_room = fontMetrics().height() + 2;
    const std::size_t every = unit > 0 ? static_cast<std::size_t>(std::max(1.0, std::ceil(label_room / unit))) : 1;
    for (std::size_t i = w.first; i < pts.size() && pts[i].x <= w.last_x; ++i) {
        if ((pts.size() - 1 - i) % every != 0) continue;
        p.save();
        p.translate(screen_x(pts[i].x) + fontMetrics().ascent() / 2.0, w.plot.bottom() + 4);
        p.rotate(-90);
        p.drawText(QRect(-60, -fontMetrics().ascent(), 58, label_room), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromStdString(pts[i].label));
        p.restore();
    }
}

// The dashed green frame around the forecast point and the cursor lines.
void series_chart_view::paint_marks(QPainter& p, const plot_window& w) const {
    const int32_t k = model_.forecast_point();
    if (k > 0) {
        const double x1 = screen_x(model_.line[static_cast<std::size_t>(k)].x);
        const double x0 = screen_x(model_.line[static_cast<std::size_t>(k) - 1].x);
        const int h = static_cast<int>((x1 - x0) / 2);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::darkGreen, 1, Qt::DashLine));
        p.drawRect(QRect(QPoint(static_cast<int>(x1) - h, w.plot.top() + 5),
                         QPoint(static_cast<int>(x1) + h, w.plot.bottom() - 5)));
    }
    if (cursor_.x() >= 0) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawLine(cursor_.x(), w.plot.top(), cursor_.x(), w.plot.bottom());
        p.drawLine(w.plot.left(), cursor_.y(), w.plot.right(), cursor_.y());
    }
}

void series_chart_view::mouseMoveEvent(QMouseEvent* event) {
    cursor_ = event->position().toPoint();
    update();
}

void series_chart_view::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction("图表设置", this, [this] { n_chart_setClick(); });
    menu.exec(event->globalPos());
}

void series_chart_view::n_chart_setClick() {
    if (!ask<chart_options_request>({})) return;
    program_events().publish(chart_settings_changed{});
}
