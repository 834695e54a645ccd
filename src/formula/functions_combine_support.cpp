/*
 * Evaluates the formula arguments of a node on the draw under the cursor and matches or counts the
 * results. The two walking functions repeat this on each draw that walk_back visits; count_values
 * leaves its totals in the caller's tables, while relation_of keeps local counters. Mode 1 counts
 * every occurrence, any other mode counts a value at most once per draw.
 */
#include "formula/functions_combine_support.h"

#include "formula/backward_walk.h"
#include "formula/value_tables.h"
#include "platform/checked_int.h"

void values_of(const tbtreenode& node, int32_t n, int32_t* out) {
    for (int32_t i = 0; i < n; ++i) out[i] = value_of(node, i);
}

bool any_formula_equals(const tbtreenode& node, int32_t n, int32_t v) {
    for (int32_t i = 0; i < n; ++i) {
        if (value_of(node, i) == v) return true;
    }
    return false;
}

int32_t hits_on_draw(const tbtreenode& node, int32_t n, int32_t v, int32_t mode) {
    if (mode != 1) return any_formula_equals(node, n, v) ? 1 : 0;
    int32_t hits = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (value_of(node, i) == v) ++hits;
    }
    return hits;
}

void count_values(const tbtreenode& node, int32_t n, int32_t limit, int32_t mode, const int32_t* tracked,
                  value_tables& tables) {
    walk_back(walk_start::current_draw, limit, [&] {
        if (mode == 1) {
            for (int32_t i = 0; i < n; ++i) {
                int32_t& c = tables.counter(value_of(node, i));
                c = checked_add(c, 1);
            }
            return true;
        }
        // All flags of the draw are set before the tracked values are looked up, so the order of
        // the formulas does not matter.
        for (int32_t i = 0; i < n; ++i) tables.set_flag(value_of(node, i), true);
        for (int32_t i = 0; i < n; ++i) {
            const int32_t v = tracked[i];
            if (!tables.flag(v)) continue;
            int32_t& c = tables.counter(v);
            c = checked_add(c, 1);
            // Clearing the flag makes a value tracked twice count once and leaves it unset for the
            // next draw. With 5, 5, 8 tracked and 5, 9, 5 drawn, the counter of 5 rises by 1; the
            // flag of 9 stays set but is not looked up.
            tables.set_flag(v, false);
        }
        return true;
    });
}

int32_t relation_of(const tbtreenode& node, int32_t n, int32_t a, int32_t b, int32_t limit, int32_t mode) {
    // Only a and b are tracked, so their two counters and flags stand in for the per-value table;
    // every other value is still checked as the table would index it. With a = b the table has one
    // counter for both, read twice, which two equal counters give as well.
    checked_table_value(a);
    checked_table_value(b);
    int32_t count_a = 0;
    int32_t count_b = 0;
    int32_t both = 0;
    walk_back(walk_start::previous_draw, limit, [&] {
        bool seen_a = false;
        bool seen_b = false;
        for (int32_t i = 0; i < n; ++i) {
            const int32_t v = checked_table_value(value_of(node, i));
            if (v == a) {
                seen_a = true;
                if (mode == 1) count_a = checked_add(count_a, 1);
            }
            if (v == b) {
                seen_b = true;
                if (mode == 1) count_b = checked_add(count_b, 1);
            }
        }
        if (mode != 1) {
            if (seen_a) count_a = checked_add(count_a, 1);
            if (seen_b) count_b = checked_add(count_b, 1);
        }
        // Draws with both values count once even in mode 1, so repeats raise only the divisor.
        if (seen_a && seen_b) ++both;
        return true;
    });
    const int32_t counted = checked_add(count_a, count_b);
    if (counted == 0) return 0;
    // Counts 2 and 1 with one shared draw give 200 / 3 + 0.5 = 67.17, so 67.
    return static_cast<int32_t>(200.0 * both / counted + 0.5);
}
