#pragma once
// The 综合形态 grid without its widgets: one row a draw with the issue, the numbers, the pattern
// value of every number position, the gaps between neighbouring main numbers and the pattern value
// of every gap, for one pattern choice (大小, 大中小, 奇偶, 质合, remainders) on the numbers or, in
// tail mode, on their last digits.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/paint/t_s_grid_canvas.h"

class t_s_dm;

enum class pattern_kind : uint8_t { big_small, big_mid_small, odd_even, prime_composite, mod3, mod4, mod5, mod_n };

struct pattern_options {
    pattern_kind kind = pattern_kind::big_small;
    int32_t divisor = 6;     // of mod_n ("除 N 余数")
    bool tail_mode = true;   // "尾号分析"
    bool hide_gaps = false;  // "隐掉间隔数"
};

// What the grid reads of the lottery type and the play way.
struct pattern_draw_shape {
    int32_t main_count = 6;
    int32_t extra_count = 1;
    int32_t main_min = 1;
    int32_t main_max = 33;
    std::string main_label = "红号";
    std::string extra_label = "蓝号";
};

// The shape of the working draws and the zone labels of the current lottery type.
pattern_draw_shape current_pattern_shape();

enum class pattern_column : uint8_t { issue, numbers, position, gap_text, gap };

struct combined_pattern_table {
    std::vector<std::string> headers;
    std::vector<pattern_column> columns;
    std::vector<std::vector<std::string>> rows;  // one a draw, oldest first, a text per column
    int32_t gap_text_column = 0;                 // K + 2; its texts are empty when the gaps are hidden
};

inline constexpr const char* forecast_row_text = "预测区";

// The fill colours of the pattern values 0..9: sky blue, yellow, red, green, white, lime, and for
// the values only a divisor of 7 or more reaches, orange, light violet, silver and pale cyan.
extern const std::array<tcolor, 10> pattern_value_colors;

// The divisor typed into the editable "除 N 余数" combo: a whole number of at least 1, else none
// (a divisor of 0 would divide by zero).
std::optional<int32_t> parse_pattern_divisor(const std::string& text);

// Gaps of a draw's main numbers: |a(i+1) - a(i)| - 1 for the neighbours, and last the wrap-around
// gap (main_max - aM) + (a1 - main_min).
std::vector<int32_t> draw_gaps(const std::vector<int32_t>& main_numbers, int32_t main_min, int32_t main_max);

// The gaps as one text: each with two digits and a blank, in tail mode its last digit and two blanks.
std::string gap_text(const std::vector<int32_t>& gaps, bool tail_mode);

// The bounds of two and of three zones over the main range, which 大小 and 大中小 compare with.
struct pattern_bounds {
    int32_t half = 0;       // last number of the lower of two zones
    int32_t third_low = 0;  // last numbers of the first and second of three zones
    int32_t third_high = 0;
};
pattern_bounds pattern_bounds_of(int32_t main_min, int32_t main_max);

// The pattern value of a number or gap x as its decimal text.
std::string pattern_value(int32_t x, const pattern_options& options, const pattern_bounds& bounds);

// The headers of the grid for the shape and the mode.
std::vector<std::string> combined_pattern_headers(const pattern_draw_shape& shape, bool tail_mode);

// Texts whose width sets the columns: the numbers and the gaps, and every pattern column.
inline constexpr const char* pattern_wide_column_sample = " 00 00 00 00 00 00 00 00 ";
inline constexpr const char* pattern_value_column_sample = " 红号间1尾 ";
inline constexpr const char* pattern_divisor_refused = "除数必须是不小于1的整数。";

// The whole grid over the rows of the table (the cursor is not moved).
combined_pattern_table build_combined_pattern(const t_s_dm& draws, const pattern_draw_shape& shape,
                                              const pattern_options& options);
