// Combination functions that count every current value over the recent draws at once, in
// per-value tables: frequencies and co-occurrence percentages.
#include <cstdint>

#include "formula/eval_scratch.h"
#include "formula/functions_combine.h"
#include "formula/functions_combine_support.h"
#include "formula/value_tables.h"
#include "platform/checked_int.h"

namespace {

// N and mode (arguments `named` and `named` + 1), then the current values c1..cn, all on the
// current draw; then the relation of every pair i < j of the c over N draws before the current
// one, handed to each(relation). Every pair walks again.
template <class Each>
void each_pair_relation(const tbtreenode& node, int32_t n, int32_t named, Each each) {
    const int32_t limit = value_of(node, named);
    const int32_t mode = value_of(node, named + 1);
    const scratch_values c_room(static_cast<std::size_t>(n));
    int32_t* c = c_room.data();
    values_of(node, n, c);
    for (int32_t i = 0; i + 1 < n; ++i) {
        for (int32_t j = i + 1; j < n; ++j) each(relation_of(node, n, c[i], c[j], limit, mode));
    }
}

}  // namespace

int32_t tbtreenode_combine_cs::evaluate() const {
    const int32_t n = formula_count(*this, 4);
    value_tables tables;
    const scratch_values c_room(static_cast<std::size_t>(n));
    int32_t* c = c_room.data();
    values_of(*this, n, c);
    const int32_t limit = value_of(*this, n);
    const int32_t low = value_of(*this, n + 1);
    const int32_t high = value_of(*this, n + 2);
    const int32_t mode = value_of(*this, n + 3);
    count_values(*this, n, limit, mode, c, tables);
    int32_t positions = 0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t count = tables.counter(c[i]);
        if (count >= low && count <= high) ++positions;
    }
    return positions;
}

int32_t tbtreenode_combine_num_cs_hz::evaluate() const {
    const int32_t n = formula_count(*this, 2);
    const int32_t limit = value_of(*this, n);
    const int32_t mode = value_of(*this, n + 1);
    value_tables tables;
    const scratch_values c_room(static_cast<std::size_t>(n));
    int32_t* c = c_room.data();
    values_of(*this, n, c);
    count_values(*this, n, limit, mode, c, tables);
    int32_t total = 0;
    for (int32_t i = 0; i < n; ++i) total = checked_add(total, tables.counter(c[i]));
    return total;
}

int32_t tbtreenode_combine_relation::evaluate() const {
    const int32_t n = formula_count(*this, 4);
    const int32_t a = value_of(*this, n);
    const int32_t b = value_of(*this, n + 1);
    const int32_t limit = value_of(*this, n + 2);
    const int32_t mode = value_of(*this, n + 3);
    return relation_of(*this, n, a, b, limit, mode);
}

int32_t tbtreenode_combine_relation_hz::evaluate() const {
    const int32_t n = formula_count(*this, 2);
    int32_t total = 0;
    each_pair_relation(*this, n, n, [&](int32_t r) { total = checked_add(total, r); });
    return total;
}

int32_t tbtreenode_combine_relation_count::evaluate() const {
    const int32_t n = formula_count(*this, 3);
    const int32_t p = value_of(*this, n);
    int32_t pairs = 0;
    each_pair_relation(*this, n, n + 1, [&](int32_t r) {
        if (r == p) ++pairs;
    });
    return pairs;
}
