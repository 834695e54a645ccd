/*
 * Hands range_walk the evaluation of a compiled tree; the callback answers true for each record,
 * so a value never ends the walk.
 */
#include "stats/stats_ranges.h"

#include "stats/stats_range_walk.h"
#include "formula/tbtreenode.h"

void formula_range_min_max(const tnode_cell& formula, int32_t from, int32_t to, int32_t& min, int32_t& max) {
    range_walk(from, to, min, max, [&](int32_t& v) {
        v = evaluate_cell(formula);
        return true;
    });
}
