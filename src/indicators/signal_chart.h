#pragma once
// The signal chart "信号图" of the analysis window without its widgets: the series after the chosen
// view (written into the view field of every work_set row, where the filter export reads the
// newest), the big/small threshold each view proposes, the signal grid that cuts the view values
// into runs of two kinds, and the paging and zoom of the chart.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/t_s_dm.h"
#include "indicators/analysis_window_model.h"

// Divisors of the remainder view "除 N 余数" and thresholds of the big/small signal.
inline constexpr int32_t first_view_divisor = 2;
inline constexpr int32_t last_view_divisor = 20;
inline constexpr int32_t first_threshold = 1;
inline constexpr int32_t last_threshold = 1000;
// The label of the placeholder draw of the next issue.
inline constexpr std::string_view forecast_label = "预测区";

// What the tab's controls hold besides the view and the signal type (which the window model keeps,
// as reset_for_series sets them back).
struct signal_chart_settings {
    std::string divisor_text = "2";    // cb_ftc_ysd
    std::string threshold_text = "1";  // cb_ftc_dxd
    bool words = false;                // cb_ftc_showstyle: "符号表示" or "文字表示"
    bool limit_y = false;              // cb_ftc_limit_y
    std::string y_max_text = "50";     // cb_ftc_y_max
};

// h div 2 (toward zero), plus 1 when h is odd: 35 gives 18, -3 gives 0.
int32_t half_of(int64_t h);
// The threshold a view proposes: the middle of value_min..value_max for the series itself, half the
// width of the range for the amplitude, 20 for both omission views, 5 for the tail, half of N - 1
// for the remainder by N.
int32_t view_threshold(signal_view view, int32_t value_min, int32_t value_max, int32_t divisor);
// The divisor of the remainder view from its combo's text; 2 when the text is no number of 2..20.
int32_t view_divisor(const std::string& text);

// "常规图", "振幅图", "遗漏图", "遗漏振幅图", "尾数图", "除" N "余数图".
std::string view_name(signal_view view, int32_t divisor);
// The chart's title: the window caption, the view name and "的走势图".
std::string signal_chart_title(const std::string& caption, signal_view view, int32_t divisor);

struct view_series {
    std::vector<int32_t> values;      // one per draw, oldest first
    std::vector<std::string> labels;  // the issue, or "预测区" for the placeholder draw
};
// The view of the series in field value_column of every row: the value, its amplitude (against 0
// before the first draw), its omission (draws back to the previous draw with the same value, all
// earlier draws when there is none), the amplitude of the omission, the tail or the remainder by
// the divisor (keeping the sign of the value). Each view value is also written into the row's
// analysis_view_field. The cursor does not move.
view_series build_view_series(t_s_dm& table, int value_column, signal_view view, int32_t divisor);

// ---- the signal grid ----

// Kind 0 is drawn red: "O", "降", "奇", "质", "大"; kind 1 blue: "X", "升", "偶", "合", "小".
std::string_view signal_entry_text(signal_kind kind, uint8_t entry_kind, bool words);
// The kind of a view value w after the value p before it.
uint8_t signal_kind_of(signal_kind kind, int32_t p, int32_t w, int32_t threshold);

inline constexpr int signal_run_rows = 5;  // entries per column below the issue row
struct signal_column {
    std::string issue;           // the draw that starts the column
    std::vector<uint8_t> kinds;  // 1..5 entries
};
// The columns of the grid, column 0 empty: a run of one kind fills a column downwards, a sixth
// entry of the run or a change of kind starts the next column. The first draw is compared with
// itself. The kinds start at 0, so a first draw of kind 1 leaves column 1 empty. The view values
// are the window's own (the view field is shared by both windows); the issues come from the rows.
std::vector<signal_column> build_signal_grid(const t_s_dm& table, const std::vector<int32_t>& view_values,
                                             signal_kind kind, int32_t threshold);

// ---- paging and zoom ----

class signal_chart_paging {
public:
    static constexpr int32_t default_points_per_page = 70;
    static constexpr int32_t zoom_step = 5;

    // After a rebuild over n points: the newest page (n - P + 1 .. n) when there are more points than
    // a page holds, else everything with the scroll bar at 0.
    void open(int32_t points);
    // The scroll bar moved: the page from the position on.
    void scroll_to(int32_t position);
    // "放大" / "缩小": the page's start moves 5 points in or out, the page keeps its end. False when
    // the scroll range does not allow it (nothing changes).
    bool zoom_in();
    bool zoom_out();

    int32_t points_per_page = default_points_per_page;
    int32_t scroll_min = 0;
    int32_t scroll_max = 0;
    int32_t scroll_position = 0;
    bool paged = false;  // false: the axis shows every point
    int32_t axis_min = 0;
    int32_t axis_max = 0;
};
