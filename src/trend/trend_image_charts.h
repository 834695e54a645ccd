#pragma once
// The picture charts of the trend page: "间隔分析" (the main numbers of each draw as stacked bars or
// joined points, with the gaps between neighbours), "号码遗漏走势" / "副号遗漏走势" (the omission
// before each occurrence of one number and its change) and "离中量" (mean, standard deviation or
// coefficient of variation of each draw's main numbers). The charts that walk the draws stand the
// cursor of work_set on each draw they plot (the forecast frame reads it) and put it back.
#include <cstdint>
#include <string>
#include <vector>

#include "store/paint/t_s_grid_canvas.h"
#include "indicators/series_statistics.h"

class t_s_dm;

// The omission series of one number: every occurrence with the draws without it before, then,
// when the newest draw does not hold it, a closing entry for the draws after the last occurrence
// (all draws when it never occurred). The newest 36 entries are shown first.
value_runs main_number_runs(const t_s_dm& draws, int32_t n);
// The same for an extra number, tested in the fields of the type's extra numbers.
value_runs extra_number_runs(const t_s_dm& draws, int32_t n);
// The first entry shown for a scroll position (1-based) and the page moves of "上一页" .. "下一条".
std::size_t runs_first_shown(const value_runs& runs);

// "全部显示", "2_1显示" .. "6_1显示": the two positions a pair item compares (0, 0 for all).
inline constexpr const char* interval_styles[] = {"全部显示", "2_1显示", "3_2显示", "4_3显示", "5_4显示", "6_5显示",
                                                  "3_1显示",  "4_2显示", "5_3显示", "6_4显示", "4_1显示", "5_2显示",
                                                  "6_3显示",  "5_1显示", "6_2显示", "6_1显示"};
struct interval_pair {
    int32_t a = 0;
    int32_t b = 0;
};
interval_pair interval_pair_of(const std::string& style);
// The colour of a number position (1-based) in the interval chart.
tcolor interval_position_color(int32_t position);

struct interval_chart_options {
    int32_t start_row = 1;  // the first draw shown (row of work_set)
    int32_t periods = 36;   // "显示36期" ..
    std::string style = interval_styles[0];
    bool gap_marks = true;  // "间距标识"; false: "主号标识"
};
void draw_interval_chart(tcanvas& canvas, int32_t width, int32_t height, const interval_chart_options& o);

enum class deviation_mode : uint8_t { mean, stddev, variation };  // "平均量", "标准差", "离散系数"
// The value a draw's main numbers plot as: round(mean), round(stddev x 10), round(stddev / mean x 100).
int32_t deviation_value(deviation_mode mode, float mean, float stddev);
// The text written above a point: the value to one decimal ("%" after the coefficient).
std::string deviation_text(deviation_mode mode, float mean, float stddev);
void draw_deviation_chart(tcanvas& canvas, int32_t width, int32_t height, int32_t start_row, int32_t periods,
                          deviation_mode mode);

// The x labels of a chart over draws: the issue every third draw from the start row, up to
// periods / 3 of them, while draws remain.
std::vector<std::string> every_third_issue(int32_t start_row, int32_t periods);

// "指标剖析" of the omission trend: work_set holds one row per entry of the series (issue, and the
// omission as the value; one row of 0 and 0 for an empty series) while the indicator analysis
// window shows it as "数字" + name + "的遗漏"; on every way out, also when the window raises,
// work_set gets its own rows and cursor back.
void analyse_omission_series(const value_runs& runs, const std::string& name);
