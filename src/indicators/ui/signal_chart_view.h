#pragma once
// The chart of the signal tab (Chart_ftc): the view values as a grey line with red round points and
// value labels, the issues under the points of the page shown, the dashed green frame around the
// forecast draw "预测区", and dotted cursor lines that follow the mouse over the plot.
#include <QChartView>
#include <QPoint>
#include <optional>
#include <string>
#include <vector>

class QCategoryAxis;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

class signal_chart_view final : public QChartView {
    Q_OBJECT
public:
    explicit signal_chart_view(QWidget* parent = nullptr);

    // Every point (x = 0, 1, ..) with its label; the y axis runs over the values, up to y_max when
    // given.
    void set_points(const std::vector<int32_t>& values, const std::vector<std::string>& labels,
                    std::optional<int32_t> y_max);
    // The points the bottom axis shows.
    void show_range(int32_t first, int32_t last);
    void set_title(const std::string& title);
    // The chart options of the settings record ("图表设置"): grid, value labels, points with their
    // size, shape, colours and border, the line's width and colour, the labels' font. The chart
    // takes them when it is made and whenever chart_settings_changed goes out.
    void apply_chart_settings();

    // Where the cursor lines stand, x = -1 when none.
    QPoint cursor_lines() const { return cursor_; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    void draw_forecast_frame(QPainter* painter) const;
    void draw_cursor_lines(QPainter* painter) const;

    QLineSeries* line_;
    QScatterSeries* points_;
    QCategoryAxis* bottom_;
    QValueAxis* left_;
    std::vector<std::string> labels_;
    int32_t count_ = 0;
    QPoint cursor_{-1, -1};
};
