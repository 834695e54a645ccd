#pragma once
// Lowered expressions evaluated over a batch of up to 64 candidates at once, one node at a time for
// all of them, so the work of walking the expression is shared by the batch. Each candidate sees
// exactly what it would see alone: a node is evaluated only for the candidates whose evaluation
// reaches it (if takes one branch, combine_cond stops at its limit), in the expression's order.
// Evaluating allocates nothing.
#include <array>
#include <cstdint>
#include <vector>

#include "combination/candidate_expression.h"
#include "combination/expression_steps.h"
#include "combination/folded_conditions.h"

class batch_evaluator {
public:
    static constexpr int max_batch = 64;

    // Expressions up to max_depth levels deep (deeper ones are evaluated one candidate at a time).
    batch_evaluator(const expression_pool& pool, candidate_context& context, int32_t max_depth);

    // The candidates (their numbers in the tables' range); their table sums are made here.
    void start(const std::array<uint8_t, 8>* c, int n);
    int count() const { return n_; }
    const std::array<uint8_t, 8>& candidate(int i) const { return c_[static_cast<std::size_t>(i)]; }
    // Lane l of candidate i's table sums.
    int32_t lane(int i, int32_t l) const { return features_[static_cast<std::size_t>(i * width_ + l)]; }
    // Candidate i's features: its lanes, then its shapes (folded_conditions.h); a shape is there
    // once make_shapes has made it for the candidate.
    const int32_t* features(int i) const { return features_.data() + static_cast<std::size_t>(i * width_); }
    // The distance from one candidate's features to the next one's.
    std::size_t width() const { return static_cast<std::size_t>(width_); }
    // Shapes s (bit s of kinds) of the candidates in `active` that have not got them yet.
    void make_shapes(uint64_t active, uint32_t kinds);

    // out[i] := the node's value for every candidate i in `active`; the others are left alone.
    void eval(int32_t node, uint64_t active, int32_t* out) { eval_at(node, active, out, 0); }
    int32_t max_depth() const { return max_depth_; }

    // One candidate alone (for expressions deeper than max_depth).
    expression_evaluator& single() { return single_; }

private:
    void eval_at(int32_t node, uint64_t active, int32_t* out, int depth);
    int32_t* column(int depth, int slot) {
        return columns_.data() + (static_cast<std::size_t>(depth) * 3 + static_cast<std::size_t>(slot)) * max_batch;
    }
    int32_t child(const cexpr_node& n, int32_t i) const { return pool_.args[static_cast<std::size_t>(n.first + i)]; }
    // Candidate i on the placeholder draw, for the nodes left to the formula.
    void place(int i);

    const expression_pool& pool_;
    candidate_context& context_;
    expression_evaluator single_;
    // The indicators' values for the batch's candidates: slot s of candidate i once bit i of
    // known_for_[s] is set.
    indicator_slots slots_;
    std::vector<int32_t> known_;  // max_batch per slot
    std::vector<uint64_t> known_for_;
    int32_t max_depth_;
    int k_;
    int n_ = 0;
    int placed_ = -1;
    std::array<std::array<uint8_t, 8>, max_batch> c_{};
    int32_t width_;                  // lanes.count + shape_kinds
    std::vector<int32_t> features_;  // max_batch rows of width_
    std::vector<int32_t> columns_;   // three columns per depth level
    std::vector<int32_t> counts_;    // combine_cond's failures per candidate, per depth level
    // The shapes of the numbers of the batch's candidates are each made once per candidate however
    // many conditions read them; bit i of shaped_[s] says candidate i has shape s.
    std::array<uint64_t, shape_kinds> shaped_{};
    // The masks of the candidates' numbers (small_number_shapes, 0 for none), made for the
    // candidates of masked_ when a shape is first asked for.
    small_number_shapes small_;
    std::array<uint64_t, max_batch> numbers_{};
    uint64_t masked_ = 0;
    uint64_t every_ = 0;  // the batch's candidates
};

// Depth of the expression below the node (1 for a leaf).
int32_t expression_depth(const expression_pool& pool, int32_t node);
