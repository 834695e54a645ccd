/*
 * Compiles or interprets a formula text, then evaluates it record by record on the active working
 * set. The compiled routines share a helper that holds the cursor on its row during the compile;
 * the interpreted one gives range_walk a callback instead. They all move the shared cursor.
 */
#include "stats/stats_formula_text.h"

#include <array>

#include "store/draw_tables.h"
#include "stats/stats_range_walk.h"
#include "stats/stats_ranges.h"
#include "formula/compile_or_nil.h"
#include "formula/tgs.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"

namespace {

// Values index the counting table directly, so it has 2001 slots for 0..2000.
constexpr int32_t highest_balance_value = 2000;

// compile_or_nil, the cursor back on its row: the compile's own identifier checks may move it.
tnode_cell compile_keeping_row(const std::string& text) {
    t_s_dm& t = active_work_set();
    const int32_t row = t.rec_no();
    tnode_cell tree = compile_or_nil(text);
    t.set_rec_no(row);
    return tree;
}

}  // namespace

void formula_text_range_min_max(const std::string& text, int32_t from, int32_t to, int32_t& min, int32_t& max) {
    const tnode_cell tree = compile_keeping_row(text);
    // min is left above max here, which tells the caller that no record was evaluated.
    if (tree.is_nil()) {
        max = range_start_max;
        min = range_start_min;
        return;
    }
    formula_range_min_max(tree, from, to, min, max);
}

void tgs_range_min_max(const std::string& text, int32_t from, int32_t to, int32_t& min, int32_t& max) {
    std::string formula = text;
    if (formula.find("[q]") != std::string::npos) formula.erase(0, 3);
    // An interpreter of its own: the shared one may be busy with the formula that asked, and
    // walks on worker threads must not share one.
    tgs interpreter;
    range_walk(from, to, min, max, [&](int32_t& v) { return interpreter.calc(formula, v); });
}

bool check_formula_balance(const std::string& text, int32_t allowed_deviation) {
    const tnode_cell tree = compile_keeping_row(text);
    if (tree.is_nil()) return false;
    t_s_dm& t = active_work_set();
    const int32_t row = t.rec_no();
    std::array<int32_t, highest_balance_value + 1> counts{};
    int32_t smallest = range_start_min;
    int32_t largest = range_start_max;
    t.first();
    while (!t.eof()) {
        const int32_t v = evaluate_cell(tree);
        // Must stand before the count below, which would otherwise index outside the array.
        if (v < 0 || v > highest_balance_value) throw range_error("公式取值超出0..2000");
        ++counts[static_cast<std::size_t>(v)];
        if (v < smallest) smallest = v;
        if (v > largest) largest = v;
        t.next();
    }
    t.set_rec_no(row);
    // The width of the span counts, gaps included: values 2, 3 and 5 give 4, an even share of 25%.
    // In an empty table largest stays below smallest, so the loop does not run and the result is
    // true.
    const long double values = static_cast<long double>(largest) - smallest + 1;
    const long double records = t.record_count();
    for (int32_t x = smallest; x <= largest; ++x) {
        const long double share = counts[static_cast<std::size_t>(x)] / records;
        // With 100 records, values 0..9 and an allowed deviation of 5, a value seen 14 times
        // passes (14% - 10% = 4) and one seen 16 times fails.
        if ((share - 1 / values) * 100 > allowed_deviation) return false;
    }
    return true;
}
