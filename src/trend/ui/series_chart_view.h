#pragma once
// The series chart of the extension, combination and pattern tabs: the model's line series
// "走势图" with round points and value labels and its bar series "振幅" over the window the model
// keeps, the issue labels under the points, the dashed green frame around "预测区", dotted cursor
// lines that follow the mouse and the popup menu "图表设置". Painted directly so that a history of
// thousands of points stays quick: only the points of the window are drawn.
#include <QColor>
#include <QPoint>
#include <QWidget>

#include "trend/series_chart_model.h"

class QPainter;

class series_chart_view final : public QWidget {
    Q_OBJECT
public:
    // `top` is the start colour of the background gradient; from the top left corner when diagonal.
    series_chart_view(series_chart_model& model, QColor top, bool diagonal, QWidget* parent = nullptr);

    // The screen x of point x (chart coordinates) and the plot area.
    double screen_x(double x) const;
    QRect plot_rect() const;
    // Where the cursor lines stand, x = -1 when none.
    QPoint cursor_lines() const { return cursor_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct plot_window;
    plot_window window_of_points() const;
    void paint_value_ticks(QPainter& p, const plot_window& w) const;
    void paint_series(QPainter& p, const plot_window& w) const;
    void paint_issue_labels(QPainter& p, const plot_window& w) const;
    void paint_marks(QPainter& p, const plot_window& w) const;
    void n_chart_setClick();
    series_chart_model& model_;
    QColor top_;
    bool diagonal_;
    QPoint cursor_{-1, -1};
};
