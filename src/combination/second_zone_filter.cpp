/*
 * Forms pairs from the flagged numbers and keeps those that meet the ticked built-in conditions
 * and the custom list. run_second_zone_filter compiles both lists against one context, then puts
 * each pair from candidate_pairs into that context and evaluates the compiled formulas on it.
 * Misses of tolerant conditions from both lists go into one count, which the total tolerance
 * judges. The remaining functions turn numbers into display text and split such text again.
 */
#include "combination/second_zone_filter.h"

#include "combination/compiled_conditions.h"
#include "combination/extra_zone_context.h"
#include "store/lottery_types.h"
#include "platform/checked_int.h"
#include "shell/text_numbers.h"

const std::array<const char*, 5> sub_condition_names{"副号一", "副号二", "副区平均值", "副区和值", "副区差值"};
const std::array<const char*, 5> sub_condition_formulas{"f_num1", "f_num2", "aver(f_num1,f_num2)", "f_num1+f_num2",
                                                        "abs(f_num2-f_num1)"};

// Clears the ticks only; the tolerance marks and the total's bounds keep their contents.
void sub_page_state::reset() {
    for (value_set_condition& c : conds) c.on = false;
    total.on = false;
}

std::vector<uint8_t> flagged_numbers(const number_flags& flags, int extra_max) {
    std::vector<uint8_t> out;
    // Index 0 is skipped because it stands for no number, and the array size stops an extra_max
    // above 49.
    for (int i = 1; i <= extra_max && i < static_cast<int>(flags.size()); ++i)
        if (flags[static_cast<std::size_t>(i)] != 0) out.push_back(static_cast<uint8_t>(i));
    return out;
}

std::string number_memo(const std::vector<uint8_t>& numbers) {
    std::string text;
    for (const uint8_t n : numbers) text += format_ball_number(n) + " ";
    return text;
}

namespace {

// The include-first recursion over the candidates: picks holds the fixed numbers and those chosen
// so far; a pair is complete at two picks.
void generate(const std::vector<uint8_t>& candidates, const std::vector<bool>& fixed, std::size_t pos,
              std::vector<uint8_t>& picks, std::vector<textra_result>& out) {
    // More than two fixed numbers give no pair at all, since picks starts with them.
    if (picks.size() > 2) return;
    if (picks.size() == 2) {
        out.push_back({std::min(picks[0], picks[1]), std::max(picks[0], picks[1])});
        return;
    }
    if (pos == candidates.size()) return;
    const uint8_t n = candidates[pos];
    // A fixed number is already in picks, so taking it here as well would pair it with itself.
    // With 3 fixed and 1, 3, 5 optional the results are 1-3 and 3-5.
    if (!fixed[n]) {
        picks.push_back(n);
        generate(candidates, fixed, pos + 1, picks, out);
        picks.pop_back();
    }
    generate(candidates, fixed, pos + 1, picks, out);
}

}  // namespace

std::vector<textra_result> candidate_pairs(const std::vector<uint8_t>& optional, const std::vector<uint8_t>& fixed) {
    std::vector<textra_result> out;
    // One entry for every uint8_t value, so any number can index it unchecked.
    std::vector<bool> is_fixed(256, false);
    for (const uint8_t f : fixed) is_fixed[f] = true;
    std::vector<uint8_t> picks(fixed.begin(), fixed.end());
    generate(optional, is_fixed, 0, picks, out);
    return out;
}

sub_run_outcome run_second_zone_filter(const sub_page_state& page, const number_flags& optional,
                                       const number_flags& fixed_flags, const textra_value_sets& sets,
                                       const tselfzb& custom, const t_s_dm& draws, int k, int m, int extra_max) {
    sub_run_outcome out;
    if (m != 2) {
        out.error = sub_texts::pairs_only;
        return out;
    }
    extra_zone_context at(draws, candidate_issue, k, m);
    const compile_result compiled_custom = at.compile(custom);
    if (!compiled_custom.set) {
        out.error = compiled_custom.error;
        return out;
    }
    // Both texts are converted even when the total is not ticked, so an unreadable bound stops the
    // run either way.
    const int32_t tolerance_from = text_to_int(trimmed(page.total.from));
    const int32_t tolerance_to = text_to_int(trimmed(page.total.to));
    const std::vector<uint8_t> fixed = flagged_numbers(fixed_flags, extra_max);
    if (static_cast<int>(fixed.size()) > m) {
        out.error = sub_texts::too_many_fixed;
        return out;
    }

    // The ticked built-in conditions with values, compiled once as a list of their own.
    tselfzb builtin;
    for (std::size_t i = 0; i < page.conds.size(); ++i) {
        // A ticked condition with an empty value set is left out; it does not reject every pair.
        if (!page.conds[i].on || sets[i].empty()) continue;
        tselfzbnode e;
        e.formula = sub_condition_formulas[i];
        e.values = sets[i];
        e.tolerance = page.conds[i].tolerance ? 1 : 0;
        builtin.append(std::move(e));
    }
    const compile_result compiled_builtin = at.compile(builtin);
    if (!compiled_builtin.set) {
        out.error = compiled_builtin.error;
        return out;
    }

    // A miss without tolerance rejects the pair at once; a tolerant miss only raises r. With
    // bounds 1 to 2, a pair with three tolerant misses fails, and so does a pair with none.
    const auto passes = [&](const textra_result& pair) {
        at.put(pair);
        int32_t r = 0;
        for (const compiled_conditions* set : {compiled_builtin.set.get(), compiled_custom.set.get()}) {
            for (int32_t i = 0; i < set->counts().custom; ++i) {
                const auto& c = set->indicator(i);
                if (c.values.accepts(at.value_of(c.tree))) continue;
                if (c.tolerance == 0) return false;
                ++r;
            }
        }
        // While the total is off, r must be 0, so a tolerant miss rejects the pair too.
        return page.total.on ? tolerance_from <= r && r <= tolerance_to : r == 0;
    };
    for (const textra_result& pair : candidate_pairs(flagged_numbers(optional, extra_max), fixed))
        if (passes(pair)) out.pairs.push_back(pair);
    return out;
}

std::string sub_run_caption(int32_t count) { return "vava  已得到符合条件的副号组有" + std::to_string(count) + "个"; }

std::string bet_count_label(int32_t count) { return "投注结果：共" + std::to_string(count) + "注"; }

std::vector<int32_t> split_entry_numbers(const std::string& text, int count) {
    std::vector<int32_t> out;
    std::string rest = text;
    for (int j = 0; j < count; ++j) {
        // The last part takes the whole rest, dashes included: "03-11-05" with count 2 splits into
        // "03" and "11-05". When a dash is lacking, that part and the rest become empty.
        std::string part = rest;
        if (j < count - 1) {
            const auto dash = rest.find('-');
            part = dash == std::string::npos ? std::string() : rest.substr(0, dash);
            rest = dash == std::string::npos ? std::string() : rest.substr(dash + 1);
        }
        out.push_back(text_to_int(trimmed(part)));
    }
    return out;
}
