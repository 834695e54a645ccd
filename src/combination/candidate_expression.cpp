/*
 * Evaluates lowered condition formulas for one candidate after another, reusing what the previous
 * candidate left behind. make_lanes first lays the pool's table sums side by side. An evaluator
 * built afterwards keeps running sums per position and redoes them only from the first number that
 * changed. start or start_each sets the candidate, then eval walks a node's tree. Its leaves read
 * a sum, a shape of the numbers, or a formula run on the placeholder draw. That draw is filled
 * only when a leaf asks for it.
 */
#include "combination/candidate_expression.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "combination/expression_steps.h"
#include "platform/rounded_quotient.h"

static_assert(std::endian::native == std::endian::little, "position p is byte p of a candidate's word");

// A value never met keeps last at 0 and so gives the whole history. With 100 history rows, a value
// last seen on row 97 gives 3, and an unseen one gives 100.
int32_t value_omission_lookup::passed(int32_t v) const {
    int32_t last = 0;
    if (!dense.empty()) {
        // Subtracted in 64 bits, since v - low can overflow 32 bits for extreme formula values.
        const int64_t i = static_cast<int64_t>(v) - low;
        if (i >= 0 && i < static_cast<int64_t>(dense.size())) last = dense[static_cast<std::size_t>(i)];
    } else {
        const auto it = std::lower_bound(sparse.begin(), sparse.end(), std::pair<int32_t, int32_t>{v, 0},
                                         [](const auto& a, const auto& b) { return a.first < b.first; });
        if (it != sparse.end() && it->first == v) last = it->second;
    }
    return history_rows - last;
}

// Gives each distinct table a lane while fewer than sum_lanes::most are used, then interleaves the
// laned tables so that one position and number select a contiguous row of all lanes. Tables left
// at lane -1 are added up by eval on demand. It must run before an evaluator is built, because the
// constructor sizes its sums from lanes.count.
void expression_pool::make_lanes(int k) {
    lanes = {};
    int32_t used = 0;
    for (positional_table& t : sums) t.lane = -1;
    for (std::size_t i = 0; i < sums.size(); ++i) {
        positional_table& t = sums[i];
        // A table learnt again (the same indicator in several conditions) shares the first one's lane.
        for (std::size_t j = 0; j < i && t.lane < 0; ++j)
            if (sums[j].lane >= 0 && sums[j].low == t.low && sums[j].width == t.width && sums[j].bias == t.bias &&
                sums[j].values == t.values)
                t.lane = sums[j].lane;
        if (t.lane < 0 && used < sum_lanes::most) t.lane = used++;
    }
    if (used == 0) return;
    // Rounded up to whole vectors of four: 5 lanes in use give a count of 8. The spare lanes stay
    // 0 in both rows and bias, so adding them changes nothing.
    lanes.count = (used + 3) / 4 * 4;
    // One low and one width serve every lane, so all tables that hold a lane must cover the same
    // range of numbers as the first.
    lanes.low = sums.front().low;
    lanes.width = sums.front().width;
    lanes.rows.assign(static_cast<std::size_t>(k * lanes.width * lanes.count), 0);
    lanes.bias.assign(static_cast<std::size_t>(lanes.count), 0);
    for (const positional_table& t : sums) {
        if (t.lane < 0) continue;
        lanes.bias[static_cast<std::size_t>(t.lane)] = t.bias;
        for (int32_t i = 0; i < k * lanes.width; ++i)
            lanes.rows[static_cast<std::size_t>(i * lanes.count + t.lane)] = t.values[static_cast<std::size_t>(i)];
    }
}

indicator_slots::indicator_slots(const expression_pool& pool) : of_node(pool.nodes.size(), -1) {
    std::vector<indicator_fn> seen;
    for (std::size_t i = 0; i < pool.nodes.size(); ++i) {
        const cexpr_node& n = pool.nodes[i];
        if (n.kind != cexpr_kind::indicator) continue;
        const auto at = std::find(seen.begin(), seen.end(), n.fn);
        // For a function not seen before, the search ends at seen.size(), which is the slot it
        // gets when pushed just below. Functions A, B, A get slots 0, 1, 0. The index is taken
        // before push_back, which may invalidate the iterator.
        of_node[i] = static_cast<int32_t>(at - seen.begin());
        if (at == seen.end()) seen.push_back(n.fn);
    }
    count = static_cast<int32_t>(seen.size());
}

// known_at_ starts at 0 while candidate_ starts at 1, so no slot passes for known before its
// function has been called.
expression_evaluator::expression_evaluator(const expression_pool& pool, candidate_context& context)
    : pool_(pool),
      context_(context),
      scope_(context.draws()),
      k_(context.k()),
      slots_(pool),
      known_(static_cast<std::size_t>(slots_.count), 0),
      known_at_(static_cast<std::size_t>(slots_.count), 0) {
    const int32_t n = pool.lanes.count;
    prefix_.assign(static_cast<std::size_t>((k_ + 1) * n), 0);
    // Byte 0 is left out, so a difference there never counts as a changed number. For k = 3 the
    // mask is 0xffffff00.
    for (int p = 1; p <= k_ && p < 8; ++p) number_bytes_ |= uint64_t{0xff} << (8 * p);
    std::copy(pool.lanes.bias.begin(), pool.lanes.bias.end(), prefix_.begin());
}

namespace {

// The lanes' rows and where the sums up to each position go, read once for a run of candidates.
struct lane_rows {
    const int32_t* rows;
    int32_t count;
    int32_t width;
    int32_t low;
    int k;
    int32_t* prefix;  // rows 0..k of count

    // Adds the rows of positions from..k of c onto the prefix; the sums of row k go to `sums`.
    void add(const uint8_t* c, int from, int32_t* sums) const {
        // Four lanes at a time (their count is a multiple of four), as one vector addition each.
        using four = int32_t __attribute__((vector_size(16)));
        // Row p is row p - 1 plus the table row of the number at p, so rows before `from` must
        // still belong to the same leading numbers. Each c[p] must lie in low..low + width - 1, as
        // it indexes the table unchecked.
        for (int p = from; p <= k; ++p) {
            const int32_t* before = prefix + (p - 1) * count;
            int32_t* now = p == k ? sums : prefix + p * count;
            // With low 1, width 33 and 4 lanes, the number 5 at position 2 starts at (33 + 4) * 4
            // = 148.
            const int32_t* row = rows + ((p - 1) * width + (c[p] - low)) * count;
            for (int32_t i = 0; i < count; i += 4) {
                four a, b;
                // Copied through memcpy because neither the rows nor the caller's sums need be
                // aligned to 16 bytes.
                std::memcpy(&a, before + i, sizeof a);
                std::memcpy(&b, row + i, sizeof b);
                a += b;
                std::memcpy(now + i, &a, sizeof a);
            }
        }
    }
};

// The first of positions 1..k whose number differs between the two candidates (k + 1: none).
int first_changed_position(const std::array<uint8_t, 8>& now, const std::array<uint8_t, 8>& before,
                           uint64_t number_bytes, int k) {
    uint64_t a = 0, b = 0;
    std::memcpy(&a, now.data(), sizeof a);
    std::memcpy(&b, before.data(), sizeof b);
    const uint64_t changed = (a ^ b) & number_bytes;
    // Going from 1 2 3 to 1 2 4 changes only byte 3, so the lowest set bit lies in bits 24..31 and
    // the result is 3. Zero is handled apart because __builtin_ctzll is undefined for it.
    return changed == 0 ? k + 1 : __builtin_ctzll(changed) / 8;
}

}  // namespace

// Compares c with c_, so the caller must replace c_ only after this returns. When sums is the
// evaluator's own last row, an unchanged candidate normally costs nothing.
void expression_evaluator::add_lanes(const std::array<uint8_t, 8>& c, int32_t* sums) {
    const sum_lanes& l = pool_.lanes;
    int from = first_ ? 1 : first_changed_position(c, c_, number_bytes_, k_);
    int32_t* last = prefix_.data() + static_cast<std::size_t>(k_ * l.count);
    if (sums != last) {
        from = std::min(from, std::max(k_, 1));  // the sums go elsewhere: the last row is always added
        sums_elsewhere_ = true;
    } else if (sums_elsewhere_) {
        from = std::min(from, std::max(k_, 1));  // row k belongs to an earlier candidate
        sums_elsewhere_ = false;
    }
    first_ = false;
    const lane_rows rows{l.rows.data(), l.count, l.width, l.low, k_, prefix_.data()};
    rows.add(c.data(), from, sums);
}

// Only rows before k are kept up to date in prefix_, so the lane sums of these candidates are to
// be read from `sums`, not through lane(). Afterwards the last candidate of the batch is the
// current one.
void expression_evaluator::start_each(const std::array<uint8_t, 8>* c, int count, int32_t* sums, std::size_t stride) {
    if (count <= 0) return;
    placed_ = false;
    // Moving the serial on makes every remembered indicator value stale.
    candidate_ += static_cast<uint64_t>(count);
    const sum_lanes& l = pool_.lanes;
    if (l.count > 0) {
        const lane_rows rows{l.rows.data(), l.count, l.width, l.low, k_, prefix_.data()};
        const uint64_t number_bytes = number_bytes_;
        const int k = k_;
        const int last_row = std::max(k, 1);  // the sums go elsewhere: the last row is always added
        int from = first_ ? 1 : first_changed_position(c[0], c_, number_bytes, k);
        for (int j = 0;;) {
            rows.add(c[j].data(), std::min(from, last_row), sums);
            // Leaving here keeps `sums` from being moved on after the last candidate's block.
            if (++j == count) break;
            from = first_changed_position(c[j], c[j - 1], number_bytes, k);
            sums += stride;
        }
        first_ = false;
        sums_elsewhere_ = true;
    }
    c_ = c[count - 1];
}

void expression_evaluator::place() {
    t_s_dm& draws = context_.draws();
    const int32_t row = context_.placeholder_row();
    if (!placed_) {
        int32_t* fields = draws.row(row).fields.data();
        for (int p = 1; p <= k_; ++p) fields[p] = c_[static_cast<std::size_t>(p)];
        placed_ = true;
    }
    // Set on every call, even when the numbers are already in place, since a formula evaluated in
    // between may have moved the cursor.
    draws.set_rec_no(row);
}

// The slot is found from the node's address, so n must be an element of the pool's own nodes, not
// a copy.
int32_t expression_evaluator::indicator(const cexpr_node& n) {
    const auto slot = static_cast<std::size_t>(slots_.of_node[static_cast<std::size_t>(&n - pool_.nodes.data())]);
    if (known_at_[slot] == candidate_) return known_[slot];
    place();
    const int32_t v = n.fn();
    // Stored only after the function has returned: if it raises, the slot stays unknown and the
    // next request calls it again.
    known_[slot] = v;
    known_at_[slot] = candidate_;
    return v;
}

int32_t expression_evaluator::eval(int32_t index) {
    const auto leaf = [this](const cexpr_node& n) -> int32_t {
        const uint8_t* c = c_.data();
        switch (n.kind) {
        case cexpr_kind::positional_sum: {
            const positional_table& t = pool_.sums[static_cast<std::size_t>(n.table)];
            // A laned sum was already made when the candidate was started; a table without a lane
            // is summed here, position by position.
            if (t.lane >= 0) return lane(t.lane);
            const int32_t* at = t.values.data() - t.low;
            int32_t sum = t.bias;
            for (int p = 1; p <= k_; ++p, at += t.width) sum += at[c[p]];
            return sum;
        }
        case cexpr_kind::indicator: return indicator(n);
        // Unlike an indicator, a general node has no remembered value and is evaluated each time
        // it is reached.
        case cexpr_kind::general: place(); return n.node->evaluate();
        default: return shape_value(n.kind, c, k_);
        }
    };
    return evaluate_lowered(pool_, index, leaf);
}
