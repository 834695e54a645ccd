#pragma once
// The combination functions of the condition-formula language: nineteen nodes that work on the
// values of their formula arguments together, on the current draw (group conditions, counts, sums,
// thirty aggregates) or by walking back through the earlier draws (runs, omissions, frequencies,
// co-occurrence). The formulas f1..fn come first; the named arguments after them are formulas too.
// Values that index a per-value table must lie in 0..2000 (range_error otherwise); sums and
// counters raise overflow_error. Walks put the cursor back on the starting row.
#include "formula/tbtreenode.h"

#define ORVANTA_COMBINE_NODE(name)                                                             \
    class name final : public tbtreenode {                                                     \
    public:                                                                                    \
        explicit name(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) {} \
        int32_t evaluate() const override;                                                     \
    };

// (c1..cn, low, high): 0 at the first ci of 0 or when the ci of 2 exceed high; else count >= low.
ORVANTA_COMBINE_NODE(tbtreenode_combine_filter)
// (c1..cn, from, to): 1 when the number of ci that are 0 lies in from..to; stops once it exceeds to.
ORVANTA_COMBINE_NODE(tbtreenode_combine_cond)
// (f1..fn, kind): one of thirty aggregates of the values; 0 for a kind outside 0..29.
ORVANTA_COMBINE_NODE(tbtreenode_combine)
// (mode, once, k, g1..gk, w1..wm): for each wj, 1 (mode 0) or wj (mode 1) per equal gi.
ORVANTA_COMBINE_NODE(tbtreenode_combine_hmzh)
// (f1..fn, v): the run of draws before the current one that show v among the fi.
ORVANTA_COMBINE_NODE(tbtreenode_combine_ycz)
// (f1..fn): the summed runs of the current values back from the previous draw.
ORVANTA_COMBINE_NODE(tbtreenode_combine_ycz_hz)
// (f1..fn, k): draws before the current one since fk's current value was among the fi.
ORVANTA_COMBINE_NODE(tbtreenode_combine_yl_toall)
// (f1..fn, N, low, high, mode): positions whose value came low..high times in the last N draws.
ORVANTA_COMBINE_NODE(tbtreenode_combine_cs)
// (f1..fn, N, cold, hot, mode, k): cold/warm/hot class of fk's value over N earlier draws.
ORVANTA_COMBINE_NODE(tbtreenode_combine_lwr)
// (f1..fn, low, high): the number of fi in low..high.
ORVANTA_COMBINE_NODE(tbtreenode_combine_count)
// (f1..fn, jgf, w1..wm): the number of fi whose value is among the wj.
ORVANTA_COMBINE_NODE(tbtreenode_combine_count_v)
// (f1..fn): the tail digits written out as a number, its last three digits.
ORVANTA_COMBINE_NODE(tbtreenode_combine_wdxt)
// (f1..fn, v): the current omission of v among the fi.
ORVANTA_COMBINE_NODE(tbtreenode_combine_num_ylz)
// (f1..fn, v, k): the omission of v before its k-th latest hit.
ORVANTA_COMBINE_NODE(tbtreenode_combine_num_ylz_last)
// (f1..fn, v, N, mode): how often v came in the last N draws.
ORVANTA_COMBINE_NODE(tbtreenode_combine_num_cs)
// (f1..fn, N, mode): the summed frequencies of the current values over the last N draws.
ORVANTA_COMBINE_NODE(tbtreenode_combine_num_cs_hz)
// (f1..fn, a, b, N, mode): co-occurrence percentage of a and b over N earlier draws.
ORVANTA_COMBINE_NODE(tbtreenode_combine_relation)
// (f1..fn, N, mode): the summed relations of all pairs of current values.
ORVANTA_COMBINE_NODE(tbtreenode_combine_relation_hz)
// (f1..fn, p, N, mode): the number of pairs of current values whose relation is p.
ORVANTA_COMBINE_NODE(tbtreenode_combine_relation_count)

#undef ORVANTA_COMBINE_NODE

// Registers the nineteen combine names in the function table, each with the fewest arguments that
// give it a defined result (fewer do not compile).
void register_combine_functions();
