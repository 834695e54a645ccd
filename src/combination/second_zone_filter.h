#pragma once
// The second-zone page ("副区过滤") without its widgets: the optional and fixed second-zone numbers,
// the five built-in conditions and the total tolerance, the pairs a run forms and the test of each
// pair as if it were drawn next. The page works on pairs, for types with two extra numbers.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "combination/blue_filter.h"
#include "combination/extra_zone_data.h"
#include "store/condition_records.h"
#include "store/lottery_types.h"
#include "store/t_s_dm.h"

// The optional (-1 = a candidate) and fixed (-1 = in every pair) flags of numbers 1..49, as the
// window keeps them (extra_optional_flags, extra_fixed_flags).
using number_flags = std::array<int32_t, 50>;

struct sub_page_state {
    std::array<value_set_condition, 5> conds;  // extra_cond_values() entries 0..4
    total_tolerance_row total;

    // resetsubcond's part of the state: nothing ticked.
    void reset();
    void set_condition(int i, bool on) { conds.at(static_cast<std::size_t>(i)).on = on; }
};

namespace sub_texts {
inline constexpr const char* forecast_cleared =
    "在过滤前，如果预测区存在，必须先清除预测区，否则条件设置可能存在错误。预测区已清除，请你重新设置条件。";
inline constexpr const char* too_many_fixed = "选择副区胆码不能大于2个";
inline constexpr const char* pairs_only = "副区过滤只适用于每期开出两个副区号码的彩种";
}  // namespace sub_texts

extern const std::array<const char*, 5> sub_condition_names;
extern const std::array<const char*, 5> sub_condition_formulas;

// The numbers of 1..extra_max whose flag is set, ascending.
std::vector<uint8_t> flagged_numbers(const number_flags& flags, int extra_max);
// The memo text of numbers: two digits and a blank each.
std::string number_memo(const std::vector<uint8_t>& numbers);

// The pairs a run tests, in the order it tests them: with no fixed number every pair of the
// optional numbers in ascending order, with one fixed number f the pairs of f with every other
// optional number, with two fixed numbers just those two. Each pair smaller first.
std::vector<textra_result> candidate_pairs(const std::vector<uint8_t>& optional, const std::vector<uint8_t>& fixed);

struct sub_run_outcome {
    std::string error;                 // the message of a run that did not happen
    std::vector<textra_result> pairs;  // the passing pairs, in the order tested
};

// The run on the drawn rows of `draws` (k main numbers, m extra numbers). The total-tolerance
// texts are read first (conversion_error); the built-in formulas and the custom list are compiled
// once for the run.
sub_run_outcome run_second_zone_filter(const sub_page_state& page, const number_flags& optional,
                                       const number_flags& fixed, const textra_value_sets& sets, const tselfzb& custom,
                                       const t_s_dm& draws, int k, int m, int extra_max);

// "vava  已得到符合条件的副号组有" + count + "个": the window's caption after a run.
std::string sub_run_caption(int32_t count);
// "投注结果：共" + count + "注".
std::string bet_count_label(int32_t count);
// Numbers as the editors show them: two digits each, joined by "-" (03-11).
template <class It>
std::string entry_text(It first, It last) {
    std::string text;
    for (It i = first; i != last; ++i) {
        if (i != first) text += '-';
        text += format_ball_number(*i);
    }
    return text;
}
// A pair as the editor shows it: its first m (at most two) numbers.
inline std::string pair_entry_text(const textra_result& pair, int m) {
    return entry_text(pair.begin(), pair.begin() + std::clamp(m, 0, 2));
}
// The numbers of the editor's text split at "-": the part before each "-", the rest for the last;
// conversion_error for a part that is not a number.
std::vector<int32_t> split_entry_numbers(const std::string& text, int count);
