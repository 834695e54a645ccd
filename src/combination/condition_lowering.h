#pragma once
// Turns the compiled formulas of a run into lowered expressions (candidate_expression.h): the
// indicators and functions the filter knows become tests over the candidate's numbers, what depends
// on the history alone is computed here once, on the run's own copy of the draws, and anything else
// stays the formula's node, evaluated on the placeholder draw. A value computed here that raises
// leaves its node to the formula, so a formula raises where and when it did before.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "combination/candidate_expression.h"
#include "combination/node_identity.h"

class condition_lowering {
public:
    // Numbers of the candidates: low..high at positions 1..context.k().
    condition_lowering(expression_pool& pool, candidate_context& master, int low, int high);

    // The root of the lowered tree.
    int32_t lower(const tbtreenode& root) { return visit(root).node; }
    // A rough cost of evaluating the node, to test the cheap conditions first.
    int32_t cost(int32_t node) const { return costs_[static_cast<std::size_t>(node)]; }

private:
    struct lowered {
        int32_t node = -1;
        bool pure = true;       // nothing inside falls back on the formula
        bool constant = false;  // the same on every candidate
    };

    lowered visit(const tbtreenode& n);
    lowered identifier(const tbtreenode& n);
    lowered function(const tbtreenode& n, const std::string& name);
    lowered general(const tbtreenode& n);
    lowered add(cexpr_node node, const std::vector<lowered>& children, bool pure, bool constant, int32_t cost);
    lowered constant(int32_t v);
    lowered additive(const std::function<int32_t()>& evaluate);
    // The node's value on the placeholder (any candidate), when it does not raise.
    std::optional<int32_t> on_placeholder(const tbtreenode& n);
    // The node's value on history row r, when it does not raise.
    std::optional<int32_t> on_row(const tbtreenode& n, int32_t r);
    std::optional<int32_t> omission_table_of(const tbtreenode& x);

    expression_pool& pool_;
    candidate_context& master_;
    node_identifier ids_;
    int low_;
    int high_;
    int k_;
    std::vector<int32_t> costs_;
};
