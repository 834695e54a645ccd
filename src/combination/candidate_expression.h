#pragma once
// Condition formulas lowered for the filter: expressions over one candidate's numbers in which
// whatever depends only on the history was computed once for the run. A lowered node is one of
//   - a number; a sum over the positions of per-position tables (every indicator that adds up what
//     each number contributes, the omission sum and the repeats of the previous draw among them);
//     the largest and smallest number, the span, the neighbouring pairs one apart, the AC value,
//     the number of different last digits;
//   - the operators and the functions in, combine_cond, abs, if, max, min, aver, range over
//     lowered arguments; zf, ref, ylz, ylz_limit, sum, count and ma with their history part looked
//     up or added in;
//   - and, for everything else, the formula's own node or indicator on the placeholder draw.
// The pool holds the nodes of every condition of a run; evaluating allocates nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "combination/accepted_values.h"
#include "combination/candidate_context.h"
#include "store/indicators/indicator_fn.h"
#include "store/draw_tables.h"
#include "formula/tbtreenode.h"

enum class cexpr_kind : uint8_t {
    constant,
    positional_sum,  // table: bias + Σ over positions of the position's table at the number
    largest,
    smallest,
    span,
    adjacent_pairs,  // neighbouring positions whose numbers go up by one
    ac_value,
    distinct_tails,
    indicator,  // fn on the placeholder draw
    general,    // node on the placeholder draw
    binary,     // op over args[0], args[1]
    abs,
    if_then_else,
    max,
    min,
    aver,
    range,
    in_set,          // args[0] among the set `table`
    combine_cond,    // args: the conditions, then from and to
    zf,              // |args[0] - value|, value = the argument on the draw before
    omission,        // ylz: lookup of args[0] in omission table `table`
    omission_limit,  // ylz_limit: the same, at most args[1]
    window_sum,      // value + args[0] (value: the window's draws before the candidate)
    window_count,    // value + (args[0] != 0)
    window_mean,     // rounded_quotient(value + args[0], limit)
};

struct cexpr_node {
    cexpr_kind kind = cexpr_kind::constant;
    char op = 0;
    int32_t value = 0;
    int32_t limit = 0;
    int32_t first = 0;  // children: args[first .. first + count)
    int32_t count = 0;
    int32_t table = -1;
    indicator_fn fn = nullptr;
    const tbtreenode* node = nullptr;
};

// bias + Σ_p at(p, c_p) for numbers low..high at positions 1..k.
struct positional_table {
    int32_t low = 0;
    int32_t width = 0;  // high - low + 1
    int32_t bias = 0;
    std::vector<int32_t> values;  // (p - 1) * width + (v - low)
    int32_t lane = -1;            // its place in the sums made for every candidate (-1: made when asked)
};

// The table sums of a run side by side: for each candidate the evaluator adds the lanes of each
// position's row, and only from the first position that changed since the previous candidate (in
// the enumeration's order mostly the last one), so all of them cost about one addition of rows.
struct sum_lanes {
    static constexpr int32_t most = 64;
    int32_t count = 0;  // lanes in use, a multiple of 4
    int32_t low = 0;
    int32_t width = 0;
    std::vector<int32_t> rows;  // ((p - 1) * width + (v - low)) * count + lane
    std::vector<int32_t> bias;  // count
};

// For ylz: the last history row on which the argument had each value (0 for none).
struct value_omission_lookup {
    int32_t history_rows = 0;
    int32_t low = 0;
    std::vector<int32_t> dense;                       // last row of low + i
    std::vector<std::pair<int32_t, int32_t>> sparse;  // (value, last row), sorted, when spread wide
    int32_t passed(int32_t v) const;                  // draws walked back before one with v
};

struct expression_pool {
    std::vector<cexpr_node> nodes;
    std::vector<int32_t> args;
    std::vector<positional_table> sums;
    std::vector<value_omission_lookup> omissions;
    std::vector<accepted_values> sets;
    sum_lanes lanes;

    // Puts the first sum_lanes::most table sums side by side (after the lowering).
    void make_lanes(int k);
};

// The indicators left to the placeholder draw, numbered: every indicator node of the pool calling
// the same function shares one slot, so a candidate's value of it is worked out once however many
// nodes read it (z_maxlh in one condition, zf(z_maxlh) in another).
struct indicator_slots {
    explicit indicator_slots(const expression_pool& pool);
    int32_t count = 0;
    std::vector<int32_t> of_node;  // per node: its slot, -1 for a node of another kind
};

// Evaluates lowered nodes for one candidate at a time on one thread. Nodes that fall back on the
// formula evaluate on the context's placeholder draw, which gets the candidate's numbers the first
// time one of them needs it.
class expression_evaluator {
public:
    expression_evaluator(const expression_pool& pool, candidate_context& context);
    expression_evaluator(const expression_evaluator&) = delete;
    expression_evaluator& operator=(const expression_evaluator&) = delete;

    // The candidate's numbers at c[1..k]; every number must lie in the tables' range.
    void start(const std::array<uint8_t, 8>& c) {
        placed_ = false;
        ++candidate_;
        if (pool_.lanes.count > 0) add_lanes(c, prefix_.data() + static_cast<std::size_t>(k_ * pool_.lanes.count));
        c_ = c;
    }
    // The same, with the candidate's sums written to `sums` (lanes.count of them) instead of lanes().
    void start(const std::array<uint8_t, 8>& c, int32_t* sums) {
        placed_ = false;
        ++candidate_;
        if (pool_.lanes.count > 0) add_lanes(c, sums);
        c_ = c;
    }
    // start(c[j], sums + j * stride) for each of `count` candidates in turn, as one loop.
    void start_each(const std::array<uint8_t, 8>* c, int count, int32_t* sums, std::size_t stride);
    int32_t eval(int32_t node);
    // The next candidate is no neighbour of the last (its sums start over).
    void forget_last() { first_ = true; }
    // Lane i of the candidate's sums.
    int32_t lane(int32_t i) const { return prefix_[static_cast<std::size_t>(k_ * pool_.lanes.count + i)]; }
    const int32_t* lanes() const { return prefix_.data() + static_cast<std::size_t>(k_ * pool_.lanes.count); }
    candidate_context& context() { return context_; }
    // Writes the candidate onto the placeholder draw (once per candidate) and makes it current.
    void place();
    // The value of indicator node `n` for the candidate, its function called once per candidate.
    int32_t indicator(const cexpr_node& n);

private:
    void add_lanes(const std::array<uint8_t, 8>& c, int32_t* sums);

    const expression_pool& pool_;
    candidate_context& context_;
    scoped_work_set scope_;
    std::array<uint8_t, 8> c_{};
    int k_;
    bool placed_ = false;
    bool first_ = true;
    bool sums_elsewhere_ = false;  // the last candidate's sums went elsewhere: row k is not its own
    std::vector<int32_t> prefix_;  // rows 0..k of lanes.count: the bias, then the sums up to each position
    uint64_t number_bytes_ = 0;    // the bytes of positions 1..k in a candidate's word
    // The indicators' values for the candidate: slot s holds one when known_at_[s] is candidate_.
    indicator_slots slots_;
    std::vector<int32_t> known_;
    std::vector<uint64_t> known_at_;
    uint64_t candidate_ = 1;
};
