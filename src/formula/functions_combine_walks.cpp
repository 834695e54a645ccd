// Combination functions that follow one value back through the earlier draws: runs, omissions
// and frequencies of a value among the formulas f1..fn.
#include <cstdint>

#include "formula/backward_walk.h"
#include "formula/functions_combine.h"
#include "formula/functions_combine_support.h"
#include "formula/eval_scratch.h"
#include "platform/checked_int.h"
#include "platform/errors.h"

namespace {

// The value of fk on the current draw, k 1-based among the n formulas.
int32_t selected_formula_value(const tbtreenode& node, int32_t n, int32_t k) {
    if (k < 1 || k > n) throw range_error("参数序号超出范围");
    return value_of(node, k - 1);
}

// The draws of a walk from `start` before the first one that ends it (or up to the first draw of
// the table): with stop_at_hit a draw on which some fi equals v (an omission), else a draw on which
// none does (a run).
int32_t run_length(const tbtreenode& node, int32_t n, int32_t v, walk_start start, bool stop_at_hit) {
    int32_t count = 0;
    walk_back(start, whole_history, [&] {
        if (any_formula_equals(node, n, v) == stop_at_hit) return false;
        count = checked_add(count, 1);
        return true;
    });
    return count;
}

// The frequency of v over a walk of at most `limit` draws (see hits_on_draw for the mode).
int32_t frequency(const tbtreenode& node, int32_t n, int32_t v, walk_start start, int32_t limit, int32_t mode) {
    int32_t count = 0;
    walk_back(start, limit, [&] {
        count = checked_add(count, hits_on_draw(node, n, v, mode));
        return true;
    });
    return count;
}

}  // namespace

int32_t tbtreenode_combine_ycz::evaluate() const {
    const int32_t n = formula_count(*this, 1);
    const int32_t v = value_of(*this, n);
    return run_length(*this, n, v, walk_start::previous_draw, false);
}

int32_t tbtreenode_combine_ycz_hz::evaluate() const {
    const int32_t n = argc();
    const scratch_values current_room(static_cast<std::size_t>(n));
    const scratch_values drawn_room(static_cast<std::size_t>(n));
    const scratch_values runs_room(static_cast<std::size_t>(n));
    int32_t* current = current_room.data();
    int32_t* drawn = drawn_room.data();
    int32_t* runs = runs_room.data();  // run length, negative once the run has ended
    values_of(*this, n, current);
    for (int32_t i = 0; i < n; ++i) runs[i] = 0;
    int32_t running = n;
    // The walk always reaches the first draw, also after every run has ended.
    walk_back(walk_start::previous_draw, whole_history, [&] {
        values_of(*this, n, drawn);
        for (int32_t i = 0; i < n && running > 0; ++i) {
            if (runs[i] < 0) continue;
            bool found = false;
            for (int32_t j = 0; j < n && !found; ++j) found = drawn[j] == current[i];
            if (found) {
                runs[i] = checked_add(runs[i], 1);
            } else {
                runs[i] = -runs[i] - 1;
                --running;
            }
        }
        return true;
    });
    int32_t total = 0;
    for (int32_t i = 0; i < n; ++i) total = checked_add(total, runs[i] < 0 ? -runs[i] - 1 : runs[i]);
    return total;
}

int32_t tbtreenode_combine_yl_toall::evaluate() const {
    const int32_t n = formula_count(*this, 1);
    const int32_t k = value_of(*this, n);
    const int32_t target = selected_formula_value(*this, n, k);
    return run_length(*this, n, target, walk_start::previous_draw, true);
}

int32_t tbtreenode_combine_lwr::evaluate() const {
    const int32_t n = formula_count(*this, 5);
    const int32_t limit = value_of(*this, n);
    const int32_t cold = value_of(*this, n + 1);
    const int32_t hot = value_of(*this, n + 2);
    const int32_t mode = value_of(*this, n + 3);
    const int32_t k = value_of(*this, n + 4);
    const int32_t target = selected_formula_value(*this, n, k);
    const int32_t count = frequency(*this, n, target, walk_start::previous_draw, limit, mode);
    if (count <= cold) return 0;
    return count < hot ? 1 : 2;
}

int32_t tbtreenode_combine_num_ylz::evaluate() const {
    const int32_t n = formula_count(*this, 1);
    const int32_t v = value_of(*this, n);
    return run_length(*this, n, v, walk_start::current_draw, true);
}

int32_t tbtreenode_combine_num_ylz_last::evaluate() const {
    const int32_t n = formula_count(*this, 2);
    const int32_t v = value_of(*this, n);
    const int32_t k = value_of(*this, n + 1);
    if (k < 0) return 0;
    // Pass p counts the draws before the p-th hit; a hit before pass k starts the next pass afresh.
    int32_t pass = 0;
    int32_t count = 0;
    walk_back(walk_start::current_draw, whole_history, [&] {
        if (!any_formula_equals(*this, n, v)) {
            count = checked_add(count, 1);
            return true;
        }
        if (pass == k) return false;
        ++pass;
        count = 0;
        return true;
    });
    return count;
}

int32_t tbtreenode_combine_num_cs::evaluate() const {
    const int32_t n = formula_count(*this, 3);
    const int32_t v = value_of(*this, n);
    const int32_t limit = value_of(*this, n + 1);
    const int32_t mode = value_of(*this, n + 2);
    return frequency(*this, n, v, walk_start::current_draw, limit, mode);
}
