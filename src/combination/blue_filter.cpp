/*
 * Tests every extra number from 1 to extra_max as the candidate for the coming draw and returns
 * those that meet the page's conditions, in ascending order. The page state methods keep each
 * condition's tick, bounds and tolerance box in step. A run compiles the custom conditions, parses
 * the bounds and reads the draw history once, then takes each candidate through choices, value
 * sets, means and custom conditions. A failed condition either rejects the candidate or, if its
 * tolerance is ticked, adds to a count that is judged at the end.
 */
#include "combination/blue_filter.h"

#include <cstdlib>

#include "combination/compiled_conditions.h"
#include "combination/decimal_tenths.h"
#include "combination/extra_zone_context.h"
#include "store/indicators/indicators_sums.h"
#include "store/lottery_types.h"
#include "store/tdm_record.h"
#include "shell/text_numbers.h"

const std::array<const char*, 3> blue_choice_names{"奇偶", "质数合数", "大小区"};
// The position in each pair is the choice value choice_holds tests: 0 for the first item, 1 for
// the second.
const std::array<std::array<const char*, 2>, 3> blue_choice_items{
    {{"奇数", "偶数"}, {"质数", "合数"}, {"小数区", "大数区"}}};
// The order must match the cases of set_value, which gets the same index.
const std::array<const char*, 5> blue_set_names{"除三余数", "除四余数", "除五余数", "绝对振幅", "遗漏值"};
const std::array<const char*, 5> blue_mean_names{"二期均值", "三期均值", "四期均值", "五期均值", "十期均值"};

void blue_page_state::set_choice(int i, bool on) {
    blue_choice_condition& c = choices.at(static_cast<std::size_t>(i));
    c.on = on;
    if (!on) c.tolerance = false;
}

void blue_page_state::set_value_set(int i, bool on) {
    sets.at(static_cast<std::size_t>(i)).on = on;  // the 容错 box keeps its tick
}

// Ticking puts the bounds back to 1..extra_max, replacing anything typed before; unticking empties
// them.
void blue_page_state::set_mean(int i, bool on, int extra_max) {
    blue_mean_condition& c = means.at(static_cast<std::size_t>(i));
    c.on = on;
    if (on) {
        c.from = "1";
        c.to = std::to_string(extra_max);
    } else {
        c.from.clear();
        c.to.clear();
        c.tolerance = false;
    }
}

// The tolerance boxes of the value sets and the bounds of the total survive this, as only their
// ticks are cleared.
void blue_page_state::untick_all(int extra_max) {
    total.on = false;
    for (int i = 0; i < 3; ++i) set_choice(i, false);
    for (int i = 0; i < 5; ++i) set_value_set(i, false);
    for (int i = 0; i < 5; ++i) set_mean(i, false, extra_max);
}

namespace {

// What a run knows of the history for the built-in conditions, computed once.
struct blue_history {
    int32_t latest = 0;                  // extra number of the newest draw, 0 without one
    std::array<int64_t, 5> mean_sums{};  // the real extras each mean adds to the candidate
    std::vector<int32_t> omission;       // by number: draws since it was last drawn
};

blue_history read_history(extra_zone_context& at, int extra_max) {
    blue_history h;
    const int32_t rows = at.history_rows();
    const int extra_field = at.k() + 1;
    if (rows >= 1) h.latest = at.field(rows, extra_field);
    for (std::size_t i = 0; i < blue_mean_draws.size(); ++i) {
        // The candidate itself counts as one draw of the mean, so a five-draw mean takes the four
        // newest extras.
        const int32_t back = std::min<int32_t>(blue_mean_draws[i] - 1, rows);  // stops at the first row
        for (int32_t r = rows - back + 1; r <= rows; ++r) h.mean_sums[i] += at.field(r, extra_field);
    }
    // A number that never came up keeps this start value, the length of the whole history.
    h.omission.assign(static_cast<std::size_t>(extra_max) + 1, rows);
    std::vector<bool> seen(static_cast<std::size_t>(extra_max) + 1, false);
    // Goes from newest to oldest, so the first sighting of a number is its latest draw. With 10
    // rows, a number last seen in row 7 gets 3, and one in row 10 gets 0.
    for (int32_t r = rows; r >= 1; --r) {
        const int32_t v = at.field(r, extra_field);
        if (v >= 1 && v <= extra_max && !seen[static_cast<std::size_t>(v)]) {
            seen[static_cast<std::size_t>(v)] = true;
            h.omission[static_cast<std::size_t>(v)] = rows - r;
        }
    }
    return h;
}

// A choice other than 0 or 1 lets every number through.
bool choice_holds(int which, int32_t choice, int32_t n, int extra_max) {
    switch (which) {
    case 0: return choice == 0 ? n % 2 != 0 : choice == 1 ? n % 2 == 0 : true;
    case 1: return choice == 0 ? is_prime(n) : choice == 1 ? !is_prime(n) : true;
    default: {
        // For an odd extra_max the middle number falls in the upper zone: 15 gives half = 7, so 8
        // counts as large.
        const int32_t half = extra_max / 2;
        return choice == 0 ? n <= half : choice == 1 ? n > half : true;
    }
    }
}

int32_t set_value(int which, int32_t n, const blue_history& h) {
    switch (which) {
    case 0: return n % 3;
    case 1: return n % 4;
    case 2: return n % 5;
    // Distance from the newest extra: 5 after 12 gives 7. Without any history latest is 0 and the
    // value is n itself.
    case 3: return std::abs(n - h.latest);
    default: return n < static_cast<int32_t>(h.omission.size()) ? h.omission[static_cast<std::size_t>(n)] : 0;
    }
}

}  // namespace

blue_run_outcome run_blue_filter(const blue_page_state& page, const textra_value_sets& sets, const tselfzb& custom,
                                 const t_s_dm& draws, int k, int extra_max) {
    blue_run_outcome out;
    extra_zone_context at(draws, forecast_issue, k, 1);
    const compile_result compiled = at.compile(custom);
    // A custom condition that does not compile ends the run with its error and no results, before
    // any candidate is tested.
    if (!compiled.set) {
        out.error = compiled.error;
        return out;
    }
    const int32_t tolerance_from = text_to_int(trimmed(page.total.from));
    const int32_t tolerance_to = text_to_int(trimmed(page.total.to));
    std::array<decimal_bound, 5> lower{}, upper{};
    for (std::size_t i = 0; i < page.means.size(); ++i) {
        if (!page.means[i].on) continue;
        lower[i] = parse_decimal_bound(page.means[i].from);
        upper[i] = parse_decimal_bound(page.means[i].to);
    }
    const blue_history history = read_history(at, extra_max);
    const int32_t customs = compiled.set->counts().custom;

    for (int32_t n = 1; n <= extra_max; ++n) {
        const uint8_t candidate = static_cast<uint8_t>(n);
        // Has to precede the custom conditions, whose value_of reads the candidate from this
        // context.
        at.put({&candidate, 1});
        // Counts the failures forgiven so far for this candidate.
        int32_t r = 0;
        bool passing = true;
        const auto failed = [&](bool tolerance) {
            if (tolerance)
                ++r;
            else
                passing = false;
        };
        for (int i = 0; i < 3 && passing; ++i) {
            const blue_choice_condition& c = page.choices[static_cast<std::size_t>(i)];
            if (c.on && !choice_holds(i, c.choice, n, extra_max)) failed(c.tolerance);
        }
        for (int i = 0; i < 5 && passing; ++i) {
            const value_set_condition& c = page.sets[static_cast<std::size_t>(i)];
            const value_list& accepted = sets[static_cast<std::size_t>(i)];
            // A ticked condition with an empty list of accepted values is ignored; otherwise it
            // would fail every number.
            if (c.on && !accepted.empty() && !accepted.contains(set_value(i, n, history))) failed(c.tolerance);
        }
        for (std::size_t i = 0; i < page.means.size() && passing; ++i) {
            const blue_mean_condition& c = page.means[i];
            if (!c.on) continue;
            // For a two-draw mean with 7 as the newest extra, the candidate 10 brings the sum 17
            // over 2 draws.
            const int64_t tenths = mean_tenths(history.mean_sums[i] + n, blue_mean_draws[i]);
            if (!within_bounds(tenths, lower[i], upper[i])) failed(c.tolerance);
        }
        for (int32_t i = 0; i < customs && passing; ++i) {
            const auto& c = compiled.set->indicator(i);
            if (!c.values.accepts(at.value_of(c.tree))) failed(c.tolerance != 0);
        }
        // With the total on, the count of forgiven failures must lie within both bounds, so a
        // range of 1 to 2 also rejects a number that failed nothing. With it off, a single
        // forgiven failure rejects the candidate.
        if (passing) passing = page.total.on ? tolerance_from <= r && r <= tolerance_to : r == 0;
        if (passing) out.passing.push_back(candidate);
    }
    return out;
}

std::string blue_run_line(int32_t n) { return format_ball_number(n); }

std::string blue_result_label(int32_t count) { return "过滤结果：共" + std::to_string(count) + "个"; }
