/*
 * Computes an expression node for up to 64 candidates together, each candidate being one bit of a
 * 64-bit mask. start loads a batch and forgets what was cached for the last one, so it must run
 * before eval or make_shapes. eval_at then walks the tree, handing each child the mask of the
 * candidates that need it and a column of its own depth to write to. Shapes and indicator values
 * are kept for the batch, and what has no batch form goes through the single evaluator.
 */
#include "combination/batch_expression.h"

#include <algorithm>
#include <type_traits>

#include "combination/expression_steps.h"
#include "platform/checked_int.h"
#include "platform/rounded_quotient.h"

namespace {

// Calls f(i) for every set bit i of the mask, lowest first.
template <class F>
void each(uint64_t mask, F&& f) {
    // The mask is a copy, so f may change the caller's mask during the walk, as the indicator and
    // combine_cond cases do. The test for zero must come first because __builtin_ctzll is
    // undefined for 0. A mask of binary 1010 calls f(1), then f(3).
    while (mask != 0) {
        const int i = __builtin_ctzll(mask);
        f(i);
        mask &= mask - 1;
    }
}

// A shape's number is its kind minus largest, and make_shapes casts back the other way. That
// number is also the bit in kinds and the shape's place after the lanes, so a kind put between
// them would shift all three.
static_assert(static_cast<int>(cexpr_kind::distinct_tails) - static_cast<int>(cexpr_kind::largest) + 1 == shape_kinds,
              "the shapes lie side by side, largest first");

}  // namespace

// A node without arguments gives 1; a range over three constants gives 2.
int32_t expression_depth(const expression_pool& pool, int32_t node) {
    const cexpr_node& n = pool.nodes[static_cast<std::size_t>(node)];
    int32_t deepest = 0;
    for (int32_t i = 0; i < n.count; ++i)
        deepest = std::max(deepest, expression_depth(pool, pool.args[static_cast<std::size_t>(n.first + i)]));
    return deepest + 1;
}

batch_evaluator::batch_evaluator(const expression_pool& pool, candidate_context& context, int32_t max_depth)
    : pool_(pool),
      context_(context),
      single_(pool, context),
      slots_(pool),
      known_(static_cast<std::size_t>(slots_.count) * max_batch, 0),
      known_for_(static_cast<std::size_t>(slots_.count), 0),
      max_depth_(max_depth),
      k_(context.k()),
      small_(context.k()) {
    // All buffers get their full size here so that evaluating never allocates. slots_ is declared
    // before known_ and known_for_, and must stay so, because its count sizes them in the
    // initialiser list.
    width_ = pool.lanes.count + shape_kinds;
    features_.assign(static_cast<std::size_t>(max_batch * width_), 0);
    columns_.assign(static_cast<std::size_t>(std::max(1, max_depth) + 1) * 3 * max_batch, 0);
    counts_.assign(static_cast<std::size_t>(std::max(1, max_depth) + 1) * max_batch, 0);
}

// n must not exceed max_batch, since the candidates are copied into a fixed array.
void batch_evaluator::start(const std::array<uint8_t, 8>* c, int n) {
    n_ = n;
    // Without this, candidate i of the new batch would pass for the one of the same index already
    // started in the last batch.
    placed_ = -1;
    shaped_.fill(0);
    masked_ = 0;
    // Clearing the bits is enough: a stale number in known_ is not read until its bit is set
    // again.
    std::fill(known_for_.begin(), known_for_.end(), uint64_t{0});
    // Shifting a 64-bit value by 64 is undefined, so a full batch gets its mask directly. For n =
    // 3 the mask is binary 111.
    every_ = n >= max_batch ? ~uint64_t{0} : (uint64_t{1} << n) - 1;
    std::copy(c, c + n, c_.begin());
    single_.start_each(c, n, features_.data(), static_cast<std::size_t>(width_));  // from the first change
}

void batch_evaluator::make_shapes(uint64_t active, uint32_t kinds) {
    // The masks of the numbers, once per candidate that needs a shape.
    small_number_shapes::head head;
    // Only candidates whose mask was not made earlier in this batch are visited, so a second call
    // for another shape reuses numbers_.
    each(active & ~masked_, [&](int i) {
        numbers_[static_cast<std::size_t>(i)] = small_.mask_after(c_[static_cast<std::size_t>(i)].data(), head);
    });
    masked_ |= active;
    for (; kinds != 0; kinds &= kinds - 1) {
        const int s = __builtin_ctz(kinds);
        const auto kind = static_cast<cexpr_kind>(static_cast<int>(cexpr_kind::largest) + s);
        const int32_t at = pool_.lanes.count + s;
        // Candidates that already have shape s are left out, so repeated calls from different
        // conditions cost little.
        const uint64_t missing = active & ~shaped_[static_cast<std::size_t>(s)];
        if (missing == 0) continue;
        // One loop per shape, so that each loop computes its shape without asking which it is.
        // A candidate with a number of 64 or more (no mask) takes the shape position by position.
        const auto fill = [&](auto shape) {
            const auto make = [&](int i) {
                const uint8_t* c = c_[static_cast<std::size_t>(i)].data();
                const uint64_t numbers = numbers_[static_cast<std::size_t>(i)];
                features_[static_cast<std::size_t>(i * width_ + at)] =
                    numbers != 0 ? small_.value<decltype(shape)::value>(c, numbers) : shape_value(shape, c, k_);
            };
            if (missing == every_) {
                for (int i = 0; i < n_; ++i) make(i);  // the whole batch: no bits to pick out
            } else {
                each(missing, make);
            }
        };
        switch (kind) {
        case cexpr_kind::largest: fill(std::integral_constant<cexpr_kind, cexpr_kind::largest>{}); break;
        case cexpr_kind::smallest: fill(std::integral_constant<cexpr_kind, cexpr_kind::smallest>{}); break;
        case cexpr_kind::span: fill(std::integral_constant<cexpr_kind, cexpr_kind::span>{}); break;
        case cexpr_kind::adjacent_pairs: fill(std::integral_constant<cexpr_kind, cexpr_kind::adjacent_pairs>{}); break;
        case cexpr_kind::ac_value: fill(std::integral_constant<cexpr_kind, cexpr_kind::ac_value>{}); break;
        default: fill(std::integral_constant<cexpr_kind, cexpr_kind::distinct_tails>{}); break;
        }
        // Marked only after the loop has filled the values; from here on features() and the shape
        // cases of eval_at may read them.
        shaped_[static_cast<std::size_t>(s)] |= active;
    }
}

// start is skipped when candidate i is already the current one, but place is called regardless:
// the fallback for deep expressions in eval_at also sets placed_, and it does so without placing
// the candidate.
void batch_evaluator::place(int i) {
    if (placed_ != i) {
        single_.start(c_[static_cast<std::size_t>(i)]);
        placed_ = i;
    }
    single_.place();
}

// Writes out[i] for the active candidates only, which lets two calls with disjoint masks share one
// out array. Children write to the columns of this depth and use those of depth + 1 for
// themselves, so a finished operand survives while its sibling is evaluated.
void batch_evaluator::eval_at(int32_t index, uint64_t active, int32_t* out, int depth) {
    if (active == 0) return;
    const cexpr_node& n = pool_.nodes[static_cast<std::size_t>(index)];
    switch (n.kind) {
    case cexpr_kind::constant: each(active, [&](int i) { out[i] = n.value; }); return;
    case cexpr_kind::positional_sum: {
        const positional_table& t = pool_.sums[static_cast<std::size_t>(n.table)];
        // A sum with a lane was already made by start and is just read; the others are added up
        // from their table here.
        if (t.lane >= 0) {
            each(active, [&](int i) { out[i] = lane(i, t.lane); });
            return;
        }
        each(active, [&](int i) {
            const uint8_t* c = c_[static_cast<std::size_t>(i)].data();
            // Moves the base back by low so that a number indexes its position's row directly,
            // each row being width long. With low 1 and width 33, number 5 at position 2 reads
            // values[37]. Positions count from 1, so c[0] is not read.
            const int32_t* at = t.values.data() - t.low;
            int32_t sum = t.bias;
            for (int p = 1; p <= k_; ++p, at += t.width) sum += at[c[p]];
            out[i] = sum;
        });
        return;
    }
    case cexpr_kind::largest:
    case cexpr_kind::smallest:
    case cexpr_kind::span:
    case cexpr_kind::adjacent_pairs:
    case cexpr_kind::ac_value:
    case cexpr_kind::distinct_tails: {
        const int s = static_cast<int>(n.kind) - static_cast<int>(cexpr_kind::largest);
        make_shapes(active, 1u << s);
        const int32_t at = pool_.lanes.count + s;
        each(active, [&](int i) { out[i] = features_[static_cast<std::size_t>(i * width_ + at)]; });
        return;
    }
    case cexpr_kind::indicator: {
        // Each candidate's value once, whichever nodes of the batch's conditions read it.
        const auto slot = static_cast<std::size_t>(slots_.of_node[static_cast<std::size_t>(index)]);
        int32_t* known = known_.data() + slot * max_batch;
        uint64_t& have = known_for_[slot];
        // Only candidates without a stored value run the function. Each bit is set after its value
        // is stored, so a call that throws leaves nothing marked as known.
        each(active & ~have, [&](int i) {
            place(i);
            known[i] = n.fn();
            have |= uint64_t{1} << i;
        });
        each(active, [&](int i) { out[i] = known[i]; });
        return;
    }
    case cexpr_kind::general:
        // Unlike an indicator, this value is not kept: every node that asks for it evaluates the
        // formula again.
        each(active, [&](int i) {
            place(i);
            out[i] = n.node->evaluate();
        });
        return;
    default: break;
    }
    // The kinds handled above use no columns, so they work at any depth. Depth counts from 0: with
    // max_depth 3, operators at depths 0, 1 and 2 have columns and one at depth 3 comes here.
    if (depth >= max_depth_) {
        // Deeper than the columns reach: each candidate alone.
        each(active, [&](int i) {
            if (placed_ != i) {
                single_.start(c_[static_cast<std::size_t>(i)]);
                placed_ = i;
            }
            out[i] = single_.eval(index);
        });
        return;
    }
    int32_t* a = column(depth, 0);
    int32_t* b = column(depth, 1);
    int32_t* e = column(depth, 2);
    const auto sub = [&](int32_t i, uint64_t which, int32_t* into) { eval_at(child(n, i), which, into, depth + 1); };
    switch (n.kind) {
    // Both operands are evaluated for every active candidate, left one first; no operator skips
    // its right side.
    case cexpr_kind::binary:
        sub(0, active, a);
        sub(1, active, b);
        each(active, [&](int i) { out[i] = apply_operator(n.op, a[i], b[i]); });
        return;
    case cexpr_kind::abs:
        sub(0, active, a);
        each(active, [&](int i) { out[i] = absolute_value(a[i]); });
        return;
    case cexpr_kind::if_then_else: {
        sub(0, active, a);
        uint64_t yes = 0;
        // Splits the candidates by the condition. The two branches get disjoint masks, so both can
        // write straight into out, and neither is evaluated for a candidate that did not take it.
        each(active, [&](int i) { yes |= uint64_t{a[i] != 0} << i; });
        sub(1, yes, out);
        sub(2, active & ~yes, out);
        return;
    }
    case cexpr_kind::max:
    case cexpr_kind::min:
        // n.value takes part like one more argument: with n.value 6 and arguments 4 and 9, max
        // gives 9 and min gives 4. Column a is reused for each argument in turn.
        each(active, [&](int i) { out[i] = n.value; });
        for (int32_t c = 0; c < n.count; ++c) {
            sub(c, active, a);
            if (n.kind == cexpr_kind::max)
                each(active, [&](int i) { out[i] = std::max(out[i], a[i]); });
            else
                each(active, [&](int i) { out[i] = std::min(out[i], a[i]); });
        }
        return;
    case cexpr_kind::aver:
        // Column b holds the running sum. The division comes once, after the last argument, so
        // rounding happens a single time.
        each(active, [&](int i) { b[i] = 0; });
        for (int32_t c = 0; c < n.count; ++c) {
            sub(c, active, a);
            each(active, [&](int i) { b[i] = checked_add(b[i], a[i]); });
        }
        each(active, [&](int i) { out[i] = rounded_quotient(b[i], n.count); });
        return;
    case cexpr_kind::range:
        sub(0, active, a);
        sub(1, active, b);
        sub(2, active, e);
        // Both ends belong to the range: 5 in 5 to 5 gives 1.
        each(active, [&](int i) { out[i] = b[i] <= a[i] && a[i] <= e[i] ? 1 : 0; });
        return;
    case cexpr_kind::in_set: {
        const accepted_values& set = pool_.sets[static_cast<std::size_t>(n.table)];
        sub(0, active, a);
        each(active, [&](int i) { out[i] = set.accepts(a[i]) ? 1 : 0; });
        return;
    }
    case cexpr_kind::combine_cond: {
        // The last two arguments are the limits and the rest are members. The limits are evaluated
        // first because the upper one decides when a candidate can stop. With four members and
        // limits 1 to 2, no failure gives 0, one or two give 1, and the third gives 0 at once.
        const int32_t members = n.count - 2;
        sub(members, active, b);      // from
        sub(members + 1, active, e);  // to
        // Each depth has its own row of counters, so a combine_cond nested inside a member does
        // not overwrite the counts of this one.
        int32_t* failed = counts_.data() + static_cast<std::size_t>(depth) * max_batch;
        each(active, [&](int i) { failed[i] = 0; });
        uint64_t running = active;
        for (int32_t m = 0; m < members && running != 0; ++m) {
            sub(m, running, a);
            each(running, [&](int i) {
                // Leaves the lambda for this candidate only: a nonzero member has passed and adds
                // no failure.
                if (a[i] != 0) return;
                if (++failed[i] > e[i]) {
                    out[i] = 0;  // too many failures: decided, no further member is evaluated
                    running &= ~(uint64_t{1} << i);
                }
            });
        }
        // Candidates over the upper limit have left running with their 0 already written, so only
        // the lower limit is still to be tested.
        each(running, [&](int i) { out[i] = failed[i] >= b[i] ? 1 : 0; });
        return;
    }
    case cexpr_kind::zf:
        sub(0, active, a);
        each(active, [&](int i) { out[i] = absolute_value(checked_sub(a[i], n.value)); });
        return;
    case cexpr_kind::omission: {
        const value_omission_lookup& t = pool_.omissions[static_cast<std::size_t>(n.table)];
        sub(0, active, a);
        each(active, [&](int i) { out[i] = t.passed(a[i]); });
        return;
    }
    case cexpr_kind::omission_limit: {
        const value_omission_lookup& t = pool_.omissions[static_cast<std::size_t>(n.table)];
        sub(0, active, a);
        // The looked-up value replaces a before the limit is evaluated. The limit goes into b and
        // its children use deeper columns, so a is still intact for the minimum.
        each(active, [&](int i) { a[i] = t.passed(a[i]); });
        sub(1, active, b);
        // A negative limit counts as 0: a looked-up value of 7 gives 5 under a limit of 5 and 0
        // under a limit of -2.
        each(active, [&](int i) { out[i] = std::min(a[i], std::max(b[i], 0)); });
        return;
    }
    case cexpr_kind::window_sum:
        sub(0, active, a);
        each(active, [&](int i) { out[i] = checked_add(n.value, a[i]); });
        return;
    case cexpr_kind::window_count:
        sub(0, active, a);
        // The candidate adds one at most, whatever nonzero value the child has.
        each(active, [&](int i) { out[i] = n.value + (a[i] != 0 ? 1 : 0); });
        return;
    case cexpr_kind::window_mean:
        sub(0, active, a);
        // The child's value is added to n.value before dividing by n.limit: with 10, 5 and 4, the
        // quotient taken is that of 15 and 4.
        each(active, [&](int i) { out[i] = rounded_quotient(checked_add(n.value, a[i]), n.limit); });
        return;
    default: return;
    }
}
