#pragma once
// Statistics of the analysed series that several tabs of the analysis window share: the omissions
// of every value over an issue range, the runs of one value, segments of draws with one value each,
// the count of every value, the draws by class, and the moving means at a draw. Omission is the
// number of consecutive draws in which a value did not occur.
//
// The series is one field of every row of a draw table (the window's value column of work_set).
// An issue that the table does not hold stands for the table's current row, as a failed key search
// leaves the cursor there. Every routine leaves the cursor alone except build_itemised_stats, which
// leaves it where its walk ended.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/evaluation_job.h"
#include "store/t_s_dm.h"

// Series values that the per-value statistics can index.
inline constexpr int32_t series_value_limit = 2000;
// What a per-value statistic raises (range_error) for a value outside 0..2000; nothing is changed.
inline constexpr const char* series_value_out_of_range_text = "指标值超出0至2000的范围，不能统计";

struct analysed_series {
    t_s_dm& table;
    int field;

    int32_t value(int32_t row) const { return table.row(row).fields[static_cast<std::size_t>(field)]; }
    int32_t issue(int32_t row) const { return table.row(row).fields[0]; }
    int32_t rows() const { return table.record_count(); }
    // The row of the issue, else the current row.
    int32_t row_of_issue(int32_t issue) const;
};

// ---- omissions of every value ----

struct tvalue_stats {
    int32_t count = 0;     // appearances
    int32_t largest = -1;  // largest omission before an appearance
    int32_t smallest = 99999;
    int32_t mean = 0;  // mean omission, truncated
    int32_t last = 0;  // omission before the latest appearance
};
using value_stats_table = std::array<tvalue_stats, series_value_limit + 1>;

// Draws before the draw of issue, back to from_issue, in which the value did not occur.
int32_t omission_before(const analysed_series& s, int32_t from_issue, int32_t issue, int32_t value);
// Fills stats[value_min..value_max] over the draws from_issue .. to_issue. A value that never
// occurred gets largest = smallest = the number of draws. range_error (stats unchanged) for a value
// outside 0..2000. With a control: progress by draw, and a cancel leaves stats unchanged.
void compute_value_stats(const analysed_series& s, int32_t value_min, int32_t value_max, int32_t from_issue,
                         int32_t to_issue, value_stats_table& stats, job_control* control = nullptr);

// ---- runs of one value ----

struct tvalue_run {
    int32_t issue = 0;
    int32_t omission = 0;  // draws since the previous occurrence (or the first draw)
};
struct value_runs {
    std::vector<tvalue_run> runs;  // oldest first; the last one closes at the newest draw
    int32_t largest = 0;
    std::size_t first_shown = 0;  // the chart shows the newest 36 entries
};
// Every occurrence of the value with the omission before it, then a closing entry for the draws
// after the last occurrence (all draws when the value never occurred). An empty table: no entry.
value_runs build_value_runs(const analysed_series& s, int32_t value);

// ---- segments ----

inline constexpr std::string_view segment_sum = "区段总和";
inline constexpr std::string_view segment_mean = "区段平均值";
inline constexpr std::string_view segment_max = "区段最大值";
inline constexpr std::string_view segment_min = "区段最小值";
inline constexpr std::string_view segment_mean_amplitude = "区段平均振幅";
inline constexpr std::string_view segment_repeats = "相同个数";
inline constexpr std::array<std::string_view, 6> segment_modes{segment_sum, segment_mean,           segment_max,
                                                               segment_min, segment_mean_amplitude, segment_repeats};

struct tsegment {
    int32_t oldest_issue = 0;
    int32_t newest_issue = 0;
    int32_t draws = 0;
    int32_t value = 0;
};
// The draws cut into segments of length draws from the newest back; the newest segment is
// (length - shift) mod length draws long when that is positive, the oldest takes what is left.
// Newest segment first. range_error for a length below 1.
std::vector<tsegment> build_segments(const analysed_series& s, int32_t length, int32_t shift, std::string_view mode);
// The value of the draws newest_issue back to oldest_issue by the mode: sum, mean and mean
// amplitude rounded half to even, largest, smallest, or the number of draws whose value another
// draw of the segment shares; 0 for another mode.
int32_t segment_value(const analysed_series& s, int32_t oldest_issue, int32_t newest_issue, std::string_view mode);

// ---- count of every value ----

enum class count_order { regular, ascending, descending };  // "常规", "升序", "降序"
struct count_values_options {
    bool own_range = false;  // "自定义": from_issue .. to_issue; else "近" the last near draws
    std::string from_issue{};
    std::string to_issue{};
    std::string near{"所有"};  // a number of draws or "所有"
    count_order order = count_order::regular;
};
struct tvalue_count {
    int32_t value = 0;
    int32_t count = 0;
};
// Entry v holds (v, count of v) for v = 0..2000; in ascending or descending order the entries
// value_min..value_max are ordered by count, equal counts keeping their value order.
// conversion_error for an issue or draw count that is not a number; range_error for a value
// outside 0..2000.
std::vector<tvalue_count> count_values(const analysed_series& s, int32_t value_min, int32_t value_max,
                                       const count_values_options& options);

// ---- draws by class ----

enum class itemised_kind { odd_even, prime_composite, zones, remainders };  // "奇偶", "质合", "分区", "除"
struct itemised_options {
    itemised_kind kind = itemised_kind::odd_even;
    std::string zone_count{"2"};  // combo_fq
    std::string divisor{"3"};     // combo_ys
    bool own_range = false;       // "自定义": from_issue .. to_issue; else the last near draws
    std::string from_issue{};
    std::string to_issue{};
    std::string near{"所有"};
};
inline constexpr int32_t itemised_class_limit = 100;
struct itemised_counts {
    std::vector<int32_t> counts = std::vector<int32_t>(itemised_class_limit + 1);  // by class index
    int32_t first_class = 0;
    int32_t last_class = 1;
    std::vector<std::string> labels;  // labels[i] names class first_class + i
};
// Counts the chosen draws by class, walking back from the newer end; the table's cursor stays
// where the walk ended. A value in no class (above the last zone, a negative remainder) is not
// counted. conversion_error for a text that is not a number; range_error for a zone count or
// divisor below 1 or classes beyond index 100.
itemised_counts build_itemised_stats(const analysed_series& s, int32_t value_min, int32_t value_max,
                                     const itemised_options& options);

// ---- moving means ----

struct moving_means_tenths {
    int32_t m2 = 0, m3 = 0, m4 = 0, m5 = 0, m10 = 0;
};
// Means of the windows of 2, 3, 4, 5 and 10 draws ending at the row (a window reaching before the
// first draw still divides by its length), rounded to two decimals, in tenths rounded half to even.
moving_means_tenths moving_means(const analysed_series& s, int32_t row);
