#pragma once
// The series chart of the trend page's extension, combination and pattern tabs without its widget:
// one formula compiled once and evaluated on every row of work_set as the line series "走势图", the
// same formula wrapped in "zf(" ... ")" as the bar series "振幅", the x labels (issue or "预测区"),
// and the horizontal window of P points with its scroll bar and the zoom steps "放大"/"缩小".
#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char* forecast_label = "预测区";

struct series_point {
    double x = 0;
    double y = 0;
    std::string label;
};

struct series_scroll {
    int32_t position = 0;
    int32_t minimum = 0;
    int32_t maximum = 0;
};

class series_chart_model {
public:
    std::vector<series_point> line;  // "走势图"
    std::vector<series_point> bar;   // "振幅"
    bool line_visible = true;
    bool bar_visible = false;
    std::string title = "走势图";
    double axis_min = 0;
    double axis_max = 25;
    int32_t page_points = 70;  // the chart's maximum points per page
    series_scroll scroll;

    // Rebuilds both series and takes the title from the formula over work_set (its cursor kept). A formula that does
    // not compile shows "无权限使用该指标，或指标有误" and leaves the series empty, title, axis and scroll bar as they
    // were; false then.
    bool fill(const std::string& formula, const std::string& chart_title);

    // The scroll handler: the axis from the position over one page.
    void scroll_to(int32_t position);
    // "放大" and "缩小": false when the limits leave the window as it is.
    bool zoom_in();
    bool zoom_out();

    // The index of the point the forecast frame surrounds (the largest x when its label is "预测区").
    int32_t forecast_point() const;

private:
    void set_window_after_fill();
};
