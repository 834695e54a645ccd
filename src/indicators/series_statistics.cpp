/*
 * Computes the statistics of the analysed series by walking table rows, where row 1 is the oldest
 * draw and the last row the newest. Issues given by callers are first turned into rows by the
 * binary search row_of_issue, which needs issues that ascend with the row number. Sums are kept in
 * 64 bits and narrowed or divided at the end. Results indexed by value accept only
 * 0..series_value_limit, and a value outside raises an error before it is used as an index.
 */
#include "indicators/series_statistics.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>

#include "store/indicators/indicators_sums.h"
#include "store/indicators/zones.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"

namespace {

// num / den (den > 0) rounded to the nearest integer, exact halves to the even neighbour.
int64_t round_half_even(int64_t num, int64_t den) {
    // C++ division truncates toward zero, so a negative remainder is first moved to the floor:
    // -7/2 gives q -3 and r -1, then q -4 and r 1. The tie leaves the even -4. In the same way 5/2
    // gives 2 and 7/2 gives 4.
    int64_t q = num / den;
    int64_t r = num % den;
    if (r < 0) {
        q -= 1;
        r += den;
    }
    if (2 * r > den || (2 * r == den && q % 2 != 0)) q += 1;
    return q;
}

int32_t to_int32(int64_t v) {
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw overflow_error("整数运算溢出");
    return static_cast<int32_t>(v);
}

void check_indexable(int32_t v) {
    if (v < 0 || v > series_value_limit) throw range_error(series_value_out_of_range_text);
}

void check_indexable_range(int32_t low, int32_t high) {
    // A reversed range holds no value, so there is nothing to index and no error.
    if (low > high) return;
    check_indexable(low);
    check_indexable(high);
}

int32_t number_of(const std::string& text) { return tmycompiler::to_integer(text); }

// A draw count as the "近" combos give it: "所有" for every draw.
int32_t near_count(const analysed_series& s, const std::string& text) {
    return text == "所有" ? s.rows() : number_of(text);
}

}  // namespace

int32_t analysed_series::row_of_issue(int32_t issue) const {
    int32_t low = 1;
    int32_t high = rows();
    while (low <= high) {
        // Written as low plus half the distance so that the sum of the two bounds can't overflow.
        const int32_t middle = low + (high - low) / 2;
        const int32_t v = this->issue(middle);
        if (v == issue) return middle;
        if (v < issue) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    // An issue that isn't found yields the current row, so callers get a result that depends on
    // the cursor and must allow for a row below 1.
    return table.rec_no();
}

int32_t omission_before(const analysed_series& s, int32_t from_issue, int32_t issue, int32_t value) {
    // Starts one row before the draw itself. An issue on row 1 gives r = 0 and an omission of 0;
    // the from_issue test keeps draws older than the range from being counted.
    int32_t r = s.row_of_issue(issue) - 1;
    int32_t k = 0;
    while (r >= 1 && s.issue(r) >= from_issue && s.value(r) != value) {
        ++k;
        --r;
    }
    return k;
}

void compute_value_stats(const analysed_series& s, int32_t value_min, int32_t value_max, int32_t from_issue,
                         int32_t to_issue, value_stats_table& stats, job_control* control) {
    check_indexable_range(value_min, value_max);
    // All updates go to a copy that replaces stats in the last statement. An exception or a cancel
    // in the loop therefore leaves the caller's table as it was.
    auto work = std::make_unique<value_stats_table>(stats);
    std::array<int64_t, series_value_limit + 1> sums{};
    for (int32_t v = value_min; v <= value_max; ++v) (*work)[static_cast<std::size_t>(v)] = tvalue_stats{};

    int32_t n = 0;
    const int32_t first = s.row_of_issue(from_issue);
    if (control) control->set_total(s.rows() - first + 1);
    for (int32_t r = first; r >= 1 && r <= s.rows() && s.issue(r) <= to_issue; ++r) {
        if (control) {
            if (control->cancelled()) return;
            control->advance(1);
        }
        ++n;
        const int32_t v = s.value(r);
        check_indexable(v);
        // For the values 3, 5, 3 from the first draw, value 3 gets the omissions 0 and 1: largest
        // 1, smallest 0, last 1, and a mean of 1/2 truncated to 0.
        const int32_t o = omission_before(s, from_issue, s.issue(r), v);
        tvalue_stats& e = (*work)[static_cast<std::size_t>(v)];
        ++e.count;
        e.largest = std::max(e.largest, o);
        e.smallest = std::min(e.smallest, o);
        sums[static_cast<std::size_t>(v)] += o;
        e.last = o;
    }
    for (int32_t v = value_min; v <= value_max; ++v) {
        tvalue_stats& e = (*work)[static_cast<std::size_t>(v)];
        // Omissions are never negative, so a largest still at -1 marks a value that didn't occur.
        // In a range of three draws it gets 3 for largest and smallest, and its count of 0 must
        // not reach the division below.
        if (e.largest == -1) {
            e.largest = e.smallest = n;
            e.last = 0;
        }
        e.mean = e.count == 0 ? 0 : static_cast<int32_t>(sums[static_cast<std::size_t>(v)] / e.count);
    }
    stats = *work;
}

value_runs build_value_runs(const analysed_series& s, int32_t value) {
    value_runs out;
    const int32_t n = s.rows();
    int32_t previous = 0;  // row of the previous occurrence, 0 before the first
    const auto add = [&out](int32_t issue, int32_t omission) {
        out.runs.push_back({issue, omission});
        out.largest = std::max(out.largest, omission);
    };
    for (int32_t r = 1; r <= n; ++r) {
        if (s.value(r) != value) continue;
        // The draws strictly between two occurrences: for value 5 in 5, 3, 5 the entries are 1-1-0
        // = 0 and 3-1-1 = 1.
        add(s.issue(r), r - 1 - previous);
        previous = r;
    }
    // Adds the open run at the end unless the newest draw is itself an occurrence. The series 5,
    // 3, 5, 2 closes with an omission of 4-3 = 1; without an occurrence previous stays 0 and the
    // entry covers all n draws.
    if (n > 0 && (out.runs.empty() || out.runs.back().issue != s.issue(n))) add(s.issue(n), n - previous);
    constexpr std::size_t shown = 36;
    out.first_shown = out.runs.size() > shown ? out.runs.size() - shown : 0;
    return out;
}

std::vector<tsegment> build_segments(const analysed_series& s, int32_t length, int32_t shift, std::string_view mode) {
    if (length < 1) throw range_error("区段期数必须大于0");
    // Length 10 and shift 3 make the newest segment 7 draws long, so 25 draws are cut into 7, 10
    // and 8. Shift 0 gives 0, which c never equals after its increment, so the first segment is a
    // full one.
    const int64_t first_length = (int64_t{length} - shift) % length;
    std::vector<tsegment> segments;
    int32_t c = 0;
    bool first = true;
    // Completes the segment opened last, with r as its oldest row. Setting c to 0 makes the next
    // row open a new segment, and clearing first ends the use of the shortened length.
    const auto close = [&](int32_t r) {
        tsegment& g = segments.back();
        g.oldest_issue = s.issue(r);
        g.draws = c;
        g.value = segment_value(s, g.oldest_issue, g.newest_issue, mode);
        c = 0;
        first = false;
    };
    for (int32_t r = s.rows(); r >= 1; --r) {
        if (c == 0) segments.push_back({.newest_issue = s.issue(r)});
        ++c;
        if ((first && c == first_length) || c == length) close(r);
    }
    // Rows left over when the walk passes row 1 form a shorter oldest segment.
    if (c > 0) close(1);
    return segments;
}

int32_t segment_value(const analysed_series& s, int32_t oldest_issue, int32_t newest_issue, std::string_view mode) {
    int32_t r = s.row_of_issue(newest_issue);
    if (r < 1) return 0;
    int64_t sum = 0;
    int64_t amplitude = 0;
    int32_t n = 0;
    int32_t largest = -1;
    int32_t smallest = 999999;
    int32_t same = 0;
    // Starting with the newest value makes the first difference 0, so n draws contribute n - 1
    // real differences.
    int32_t previous = s.value(r);
    std::vector<std::pair<int32_t, bool>> seen;  // value, already counted as shared
    const bool repeats = mode == segment_repeats;
    while (true) {
        const int32_t v = s.value(r);
        if (repeats) {
            const auto it = std::find_if(seen.begin(), seen.end(), [v](const auto& e) { return e.first == v; });
            if (it != seen.end()) {
                // The second draw with a value counts itself and the first one, later ones only
                // themselves: 4, 7, 4, 4 gives 2 + 1 = 3. The search stops at the earliest entry
                // of a value, so the flag set there is the one consulted each time.
                same += it->second ? 1 : 2;
                it->second = true;
            }
            seen.emplace_back(v, false);
        }
        amplitude += std::llabs(int64_t{previous} - v);
        previous = v;
        sum += v;
        ++n;
        largest = std::max(largest, v);
        smallest = std::min(smallest, v);
        // The row 1 test ends the walk even when oldest_issue isn't met on the way.
        if (s.issue(r) == oldest_issue || r == 1) break;
        --r;
    }
    if (mode == segment_sum) return to_int32(sum);
    if (mode == segment_mean) return to_int32(round_half_even(sum, n));
    if (mode == segment_max) return largest;
    if (mode == segment_min) return smallest;
    // Divides by the number of neighbouring pairs: 5, 8, 6 has the differences 3 and 2, and 5/2
    // rounds to the even 2. A single draw has no pair and would divide by zero.
    if (mode == segment_mean_amplitude) return n == 1 ? 0 : to_int32(round_half_even(amplitude, n - 1));
    if (repeats) return same;
    return 0;
}

std::vector<tvalue_count> count_values(const analysed_series& s, int32_t value_min, int32_t value_max,
                                       const count_values_options& options) {
    std::vector<tvalue_count> counts(series_value_limit + 1);
    for (int32_t v = 0; v <= series_value_limit; ++v) counts[static_cast<std::size_t>(v)].value = v;
    const auto add = [&](int32_t r) {
        const int32_t v = s.value(r);
        check_indexable(v);
        ++counts[static_cast<std::size_t>(v)].count;
    };
    if (options.own_range) {
        const int32_t b = s.row_of_issue(number_of(options.to_issue));
        const int32_t a = s.row_of_issue(number_of(options.from_issue));
        // Both ends are included, and a start after the end counts nothing. The lower limit of 1
        // keeps the walk off rows that don't exist.
        for (int32_t r = std::max(a, 1); r <= b; ++r) add(r);
    } else {
        const int32_t n = near_count(s, options.near);
        for (int32_t r = s.rows(), i = 0; r >= 1 && i < n; --r, ++i) add(r);
    }
    if (options.order != count_order::regular && value_min <= value_max) {
        check_indexable_range(value_min, value_max);
        const bool ascending = options.order == count_order::ascending;
        // Only the slice value_min..value_max is reordered; outside it the index still equals the
        // value. Inside it callers must read the value member: counts of 2, 5, 2 for 3, 4, 5 come
        // out ascending as 3, 5, 4.
        std::stable_sort(counts.begin() + value_min, counts.begin() + value_max + 1,
                         [ascending](const tvalue_count& a, const tvalue_count& b) {
                             return ascending ? a.count < b.count : a.count > b.count;
                         });
    }
    return counts;
}

itemised_counts build_itemised_stats(const analysed_series& s, int32_t value_min, int32_t value_max,
                                     const itemised_options& options) {
    // Both texts are converted whatever the kind, so an unreadable divisor raises an error even
    // when zones are counted.
    const int32_t zones = number_of(options.zone_count);
    const int32_t divisor = number_of(options.divisor);
    itemised_counts out;
    std::vector<int32_t> bounds;
    switch (options.kind) {
    // clang-format off
    case itemised_kind::odd_even:
        out.labels = {"奇", "偶"};
        break;
    // clang-format on
    case itemised_kind::prime_composite: out.labels = {"质", "合"}; break;
    case itemised_kind::zones:
        if (zones < 1 || zones > itemised_class_limit) throw range_error("分区数超出范围");
        out.first_class = 1;
        out.last_class = zones;
        for (int32_t z = 1; z <= zones; ++z) out.labels.push_back(std::to_string(z) + "区");
        bounds.resize(static_cast<std::size_t>(zones) + 1);
        partition_range(zones, value_min, value_max, bounds);
        break;
    case itemised_kind::remainders:
        // Classes run from 0 to divisor - 1, which must fit the fixed counts vector; a divisor of
        // 101 is the largest accepted.
        if (divisor < 1 || divisor - 1 > itemised_class_limit) throw range_error("除数超出范围");
        out.last_class = divisor - 1;
        for (int32_t r = 0; r < divisor; ++r) out.labels.push_back("余" + std::to_string(r));
        break;
    }
    const auto class_of = [&](int32_t v) -> int32_t {
        switch (options.kind) {
        case itemised_kind::odd_even: return v % 2 == 1 ? 0 : 1;
        case itemised_kind::prime_composite: return is_prime(v) ? 0 : 1;
        case itemised_kind::zones:
            // The first zone whose upper limit reaches v wins, so a value below value_min falls
            // into zone 1 and one above the last limit gets -1, which the caller skips.
            for (int32_t z = 1; z <= zones; ++z) {
                if (bounds[static_cast<std::size_t>(z)] >= v) return z;
            }
            return -1;
        case itemised_kind::remainders: return v % divisor;
        }
        return -1;
    };

    int32_t start = 0;
    int32_t n = 0;
    if (options.own_range) {
        start = s.row_of_issue(number_of(options.to_issue));
        n = start - s.row_of_issue(number_of(options.from_issue)) + 1;
    } else {
        start = s.rows();
        n = near_count(s, options.near);
    }
    int32_t r = start;
    for (int32_t i = 0; r >= 1 && i < n; ++i) {
        const int32_t c = class_of(s.value(r));
        if (c >= 0) ++out.counts[static_cast<std::size_t>(c)];
        if (r == 1) break;  // moving back from the first draw stays there
        --r;
    }
    // The cursor ends one row older than the last counted draw, or on row 1: with 10 rows and the
    // last 3 draws counted, it stands on row 7.
    if (r >= 1) s.table.set_rec_no(r);
    return out;
}

moving_means_tenths moving_means(const analysed_series& s, int32_t row) {
    constexpr std::array<int32_t, 5> lengths{2, 3, 4, 5, 10};
    std::array<int64_t, 5> sums{};
    // One walk over at most ten draws serves all windows: the draw k steps back is added to each
    // window at least k long.
    for (int32_t k = 1, r = row; k <= 10 && r >= 1; ++k, --r) {
        const int32_t v = s.value(r);
        for (std::size_t w = 0; w < lengths.size(); ++w) {
            if (lengths[w] >= k) sums[w] += v;
        }
    }
    std::array<int32_t, 5> tenths{};
    for (std::size_t w = 0; w < lengths.size(); ++w) {
        // Rounding takes two steps, first to hundredths and then to tenths. A sum of 5 over 4
        // draws gives 125 hundredths and then 12 tenths, because 12.5 goes to the even neighbour.
        const int64_t hundredths = round_half_even(sums[w] * 100, lengths[w]);
        tenths[w] = to_int32(round_half_even(hundredths, 10));
    }
    return {tenths[0], tenths[1], tenths[2], tenths[3], tenths[4]};
}
