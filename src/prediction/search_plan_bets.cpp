/*
 * Turns the prediction arrays into a formula with its accepted values, then lists the candidates
 * of the play that satisfy it. plan_bet_condition chooses the formula by item kind and the
 * accepted values by style; plan_bets compiles that formula once against a candidate context, and
 * plan_bet_walk puts one candidate after another into the context, evaluates the tree and keeps
 * the text of those that pass. The shape of the candidates comes from the globals of the current
 * play. plan_bets does not consult plan_bets_allowed, so a caller has to ask it first to keep the
 * list small.
 */
#include "prediction/search_plan_bets.h"

#include <algorithm>
#include <array>

#include "combination/candidate_context.h"
#include "combination/compiled_conditions.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"

namespace {

// l brings its own leading comma and so follows the inner expression directly: with l = ",1,5" the
// first part reads (in((z_num1+z_num2)%10,1,5)=1).
std::string plan_pair_formula(const char* inner_a, const char* inner_b, const char* inner_c, const std::string& l) {
    return std::string("(in(") + inner_a + l + ")=1)#(in(" + inner_b + l + ")=1)#(in(" + inner_c + l + ")=1)";
}

std::string plan_sum_pairs(const std::string& l) {
    return plan_pair_formula("(z_num1+z_num2)%10", "(z_num2+z_num3)%10", "(z_num1+z_num3)%10", l);
}

std::string plan_difference_pairs(const std::string& l) {
    return plan_pair_formula("abs(z_num1-z_num2)", "abs(z_num2-z_num3)", "abs(z_num1-z_num3)", l);
}

// Each position has its own list: a is checked against numbers_1 and b against numbers_2, both cut
// to the same k.
std::string plan_two_positions(const char* a, const char* b, const search_plan_prediction_arrays& p, int32_t k) {
    return std::string("(in(") + a + plan_value_list_text(p.numbers_1, k) + ")=1)&(in(" + b +
           plan_value_list_text(p.numbers_2, k) + ")=1)";
}

// Entries k..n-1 of the first group: the values of the range that were not predicted.
std::vector<int32_t> plan_rest_values(const plan_numbers& values, int32_t k, int32_t n) {
    // The upper limit keeps i inside the array even when the range is reported larger than
    // plan_value_max.
    n = std::clamp<int32_t>(n, 0, plan_value_max);
    std::vector<int32_t> out;
    for (int32_t i = k; i < n; ++i) out.push_back(values[static_cast<std::size_t>(i)]);
    return out;
}

// k must lie in 0..plan_value_max, or the end iterator leaves the array; plan_bet_condition clamps
// it before calling.
std::vector<int32_t> plan_first_values(const plan_numbers& values, int32_t k) {
    return {values.begin(), values.begin() + k};
}

bool plan_indicator_compiles(const std::string& code) {
    if (code.empty() || work_set.record_count() == 0) return false;
    try {
        return !formula_compiler.compile(code).is_nil();
    } catch (const state_error&) {
        // A state_error goes on to the caller instead of being counted as a formula that does not
        // compile, which is how the other standard exceptions are taken.
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

// The state of one enumeration. It holds references only, so the context, tree, values and output
// must outlive it, as the locals of plan_bets do. candidate is used from index 1, which leaves
// room for 7 numbers; plan_bets refuses plays with more.
struct plan_bet_walk {
    candidate_context& at;
    const tnode_cell& tree;
    const std::vector<int32_t>& values;
    bool digits;
    std::vector<std::string>& out;
    std::array<uint8_t, 8> candidate{};

    void test() {
        // The candidate must be in the context before value_of runs, since the tree is evaluated
        // against the context and not against the array.
        at.put(candidate);
        if (!values.empty() && std::find(values.begin(), values.end(), at.value_of(tree)) == values.end()) return;
        std::string text;
        for (int p = 1; p <= work_main_count; ++p) {
            const int v = candidate[static_cast<std::size_t>(p)];
            // Lotto numbers 3, 7, 12 give "030712"; digits 3, 7, 1 give "371".
            if (!digits && v < 10) text += '0';
            text += std::to_string(v);
        }
        out.push_back(std::move(text));
    }
    // Lotto games: numbers after `last`, ascending.
    void combinations(int chosen, int last) {
        if (chosen == work_main_count) {
            test();
            return;
        }
        // The upper bound leaves enough larger numbers for the places still open: with 5 numbers
        // up to 15 the first one stops at 11, so no branch ends short.
        for (int v = last + 1; v <= main_max - (work_main_count - chosen - 1); ++v) {
            candidate[static_cast<std::size_t>(chosen + 1)] = static_cast<uint8_t>(v);
            combinations(chosen + 1, v);
        }
    }
    // Digit games: every value at every position, position 1 outermost.
    void tuples(int position) {
        if (position > work_main_count) {
            test();
            return;
        }
        for (int v = main_min; v <= main_max; ++v) {
            candidate[static_cast<std::size_t>(position)] = static_cast<uint8_t>(v);
            tuples(position + 1);
        }
    }
};

}  // namespace

std::string plan_value_list_text(const plan_numbers& values, int32_t k) {
    std::string text;
    for (int32_t i = 0; i < std::clamp<int32_t>(k, 0, plan_value_max); ++i)
        text += "," + std::to_string(values[static_cast<std::size_t>(i)]);
    return text;
}

std::string plan_position_formula(plan_item_kind kind, const search_plan_prediction_arrays& p, int32_t k) {
    const std::string l = plan_value_list_text(p.numbers_1, k);
    switch (kind) {
    case plan_item_kind::zhixuan_fushi:
        return "(in(z_num1" + l + ")=1)&(in(z_num2" + plan_value_list_text(p.numbers_2, k) + ")=1)&(in(z_num3" +
               plan_value_list_text(p.numbers_3, k) + ")=1)";
    case plan_item_kind::baishi_fushi: return plan_two_positions("z_num1", "z_num2", p, k);
    case plan_item_kind::shige_fushi: return plan_two_positions("z_num2", "z_num3", p, k);
    case plan_item_kind::baige_fushi: return plan_two_positions("z_num1", "z_num3", p, k);
    case plan_item_kind::pair_hezhi: return plan_sum_pairs(l);
    case plan_item_kind::pair_chazhi: return plan_difference_pairs(l);
    case plan_item_kind::pair_hecha: return plan_sum_pairs(l) + "#" + plan_difference_pairs(l);
    default: return {};
    }
}

std::optional<plan_test_condition> plan_bet_condition(std::string_view type, int style, int32_t k,
                                                      const search_plan_prediction_arrays& p) {
    const plan_item_kind kind = plan_item_kind_of(type);
    const bool kill = style == 1;
    const plan_value_range range = plan_item_value_range(type);
    k = std::clamp<int32_t>(k, 0, std::min(range.size(), plan_value_max));
    // Killing reuses the formula of picking and only asks for the other result: 1 when the
    // prediction must hold, 0 when it must fail.
    const std::vector<int32_t> flag{kill ? 0 : 1};
    const std::string l = plan_value_list_text(p.numbers_1, k);
    switch (kind) {
    case plan_item_kind::dingdan:
    // For predicted numbers 3 and 8, picking asks that e_hmzh(0,3,8)>0 gives 1, killing that
    // e_hmzh(0,3,8) itself gives 0.
    case plan_item_kind::shama: return plan_test_condition{"e_hmzh(0" + l + ")" + (kill ? "" : ">0"), flag};
    case plan_item_kind::weidan:
    case plan_item_kind::shawei: return plan_test_condition{"e_whzh(0,0" + l + ")" + (kill ? "" : ">0"), flag};
    case plan_item_kind::zuxuan_fushi:
        // Here the comparison stays in both styles, so killing rejects only candidates whose count
        // equals work_main_count, not those with fewer.
        return plan_test_condition{"e_whzh(0,0" + l + ")=" + std::to_string(work_main_count), flag};
    case plan_item_kind::danxuan_dadi:
    case plan_item_kind::zuxuan_dadi:
        // These formulas give a code instead of a yes or no, so killing accepts the unpredicted
        // values: with 10 values and k = 3, entries 3 to 9 of the array. This needs the array to
        // hold the whole range and not just the first k entries.
        return plan_test_condition{
            kind == plan_item_kind::danxuan_dadi ? "z_dxhm" : "z_zxhm",
            kill ? plan_rest_values(p.numbers_1, k, range.size()) : plan_first_values(p.numbers_1, k)};
    case plan_item_kind::indicator:
    case plan_item_kind::unknown: {
        const std::string code = plan_item_code(type);
        if (!is_indicator_item(type) || !plan_indicator_compiles(code)) return std::nullopt;
        return plan_test_condition{
            code, kill ? plan_rest_values(p.numbers_1, k, range.size()) : plan_first_values(p.numbers_1, k)};
    }
    default: return plan_test_condition{plan_position_formula(kind, p, k), flag};
    }
}

bool plan_bets_allowed(bool getzh) {
    if (lottery_types[cur_lottery_type].lotto_style != 1) return work_main_count <= 3;
    // The limits bound the enumeration: 5 numbers out of 1 to 15 make 3003 candidates, and 3
    // positions of ten digits make 1000.
    return getzh && work_main_count <= 5 && main_max <= 15;
}

std::vector<std::string> plan_bets(const plan_test_condition& condition) {
    std::vector<std::string> out;
    // More than 7 numbers would write past the end of plan_bet_walk::candidate.
    if (work_main_count < 1 || work_main_count > 7) return out;
    candidate_context at(work_set, work_main_count, drawn_rows(work_set));
    at.put_newest_draw();
    const tnode_cell tree = compile_candidate_formula(condition.formula, at);
    if (tree.is_nil()) return out;
    plan_bet_walk walk{at, tree, condition.values, lottery_types[cur_lottery_type].lotto_style != 1, out};
    if (walk.digits) {
        walk.tuples(1);
    } else {
        // The walk starts at last + 1, so main_min - 1 makes main_min the first number tried.
        walk.combinations(0, main_min - 1);
    }
    return out;
}
