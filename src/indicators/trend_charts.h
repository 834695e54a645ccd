#pragma once
// The picture charts of the trend tabs over a view of draws: the remainders of the value
// ("余数走势图"), the value's place in an arranged order of all values ("数据分布图") and the row
// of a user-defined field that lists the value ("田野走势图"), with the field rows file
// "database/tyzsdN.txt". Each chart shows periods + 1 draws from the view start (fewer near the
// newest draw) and puts the cursor of the series' table back.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/paint/t_s_grid_canvas.h"
#include "indicators/series_statistics.h"

// ---- remainders ----

// The divisor choices of "余数走势图" and the divisors of each.
inline constexpr std::array<const char*, 6> remainder_styles{"除三、除四、除五余数", "除六、除七余数",
                                                             "除八、除九余数",       "除十、除十一余数",
                                                             "除十二、除十三余数",   "除十四、除十五余数"};
std::vector<int32_t> remainder_divisors(int style);
// One chart per divisor, stacked: red, blue, green points joined, each with its remainder.
void draw_remainder_trend(tcanvas& canvas, int32_t width, int32_t height, const analysed_series& s, int32_t start_row,
                          int32_t periods, int style);

// ---- data distribution ----

// The values low .. high arranged in runs: low, low + step, .. then low + 1, low + 1 + step, ..
struct distribution_layout {
    std::vector<int32_t> order;
    std::vector<int32_t> runs;  // lengths of the ascending runs of order
    // 1-based place of the value in the order; the last place for a value that is not there.
    int32_t position_of(int32_t value) const;
};
distribution_layout layout_distribution(int32_t low, int32_t high, int32_t step);
// What "更新" refuses: a maximum that exceeds the minimum by 100 or more.
inline constexpr const char* distribution_range_error_text = "数据分布图中，最大值与最小值之差不能大于100。";
inline constexpr int32_t distribution_span_limit = 100;
// "更新" on the two edits and the style: the layout, or the message and nothing when the maximum
// exceeds the minimum by 100 or more or an edit holds no whole number (the edits then go back to
// 0 .. 35 and the layout in use stays).
std::optional<distribution_layout> distribution_for(const std::string& min_text, const std::string& max_text,
                                                    int style_index);
inline constexpr const char* distribution_default_min = "0";
inline constexpr const char* distribution_default_max = "35";
// Items of "图一" .. "图十五"; the run step is the item's index + 2.
std::vector<std::string> distribution_style_items();
// Each draw at the height of its value's place, a blue disc with the value in white around it.
void draw_data_distribution(tcanvas& canvas, int32_t width, int32_t height, const analysed_series& s, int32_t start_row,
                            int32_t periods, const distribution_layout& layout);

// ---- field trend ----

inline constexpr int field_chart_count = 10;
inline constexpr int field_row_limit = 10;
// Row texts of the ten field charts; rows_of[k][j] is row j + 1 of chart k + 1.
using field_rows = std::array<std::array<std::string, field_row_limit>, field_chart_count>;
// app_dir + "database/tyzsd<N>.txt".
std::string field_rows_file_name(int32_t row_count);
// Reads the rows file of row_count rows into rows 1 .. row_count of every chart and empties the
// others; a missing file is first written with row j of every chart as the two-digit j. A file
// with fewer lines leaves the missing rows empty. range_error for a row count outside 2 .. 10.
void load_field_rows(int32_t row_count, field_rows& rows);
// Writes rows 1 .. row_count of every chart, 10 x row_count lines, GBK with CR LF.
void save_field_rows(int32_t row_count, const field_rows& rows);
// The row of chart chart (0-based) whose text holds the value as two digits; row_count + 1 when none.
int32_t field_row_of(const field_rows& rows, int chart, int32_t row_count, int32_t value);
void draw_field_trend(tcanvas& canvas, int32_t width, int32_t height, const analysed_series& s, int32_t start_row,
                      int32_t periods, const field_rows& rows, int chart, int32_t row_count);

// ---- shared by the charts of the view ----

// Items of the period-count combos.
inline constexpr std::array<const char*, 5> period_choices{"显示36期", "显示45期", "显示54期", "显示60期", "显示66期"};
// Where a trend tab starts when shown: 36 draws before the newest (the first draw when fewer).
int32_t default_view_start(const analysed_series& s);
