// combine(f1..fn, kind): thirty aggregates of the values of f1..fn on the current draw, the
// features "奇数个数" (0) to "尾和" (29) of the windows that build these formulas.
#include <array>
#include <cmath>

#include "core/indicators/indicators_sums.h"
#include "formula/cursor_rules.h"
#include "formula/functions_combine.h"
#include "formula/functions_combine_support.h"
#include "formula/value_tables.h"
#include "platform/checked_int.h"

namespace {

struct values_t {
    const int32_t* x;
    int32_t n;
};

template <class Pred>
int32_t count_if(values_t v, Pred pred) {
    int32_t c = 0;
    for (int32_t i = 0; i < v.n; ++i) {
        if (pred(v.x[i])) ++c;
    }
    return c;
}

int32_t count_remainder(values_t v, int32_t divisor, int32_t remainder) {
    return count_if(v, [&](int32_t x) { return x % divisor == remainder; });
}

int32_t checked_abs(int32_t a) { return a < 0 ? checked_neg(a) : a; }

int32_t neighbour_gap(values_t v, int32_t i) { return checked_abs(checked_sub(v.x[i + 1], v.x[i])); }

int32_t sum_of(values_t v) {
    int32_t s = 0;
    for (int32_t i = 0; i < v.n; ++i) s = checked_add(s, v.x[i]);
    return s;
}

int32_t average(values_t v) {
    const int32_t sum = sum_of(v);
    if (v.n == 0) throw float_error("浮点运算无效（0/0）");
    return static_cast<int32_t>(std::trunc(static_cast<double>(sum) / v.n + 0.5));
}

int32_t distinct_tails(values_t v) {
    std::array<bool, 10> seen{};
    int32_t c = 0;
    for (int32_t i = 0; i < v.n; ++i) {
        const int32_t tail = v.x[i] % 10;
        if (tail < 0) throw range_error("数值超出范围");
        if (!seen[static_cast<std::size_t>(tail)]) {
            seen[static_cast<std::size_t>(tail)] = true;
            ++c;
        }
    }
    return c;
}

// The number of distinct values among the given ones, each in 0..2000.
template <class ValueAt>
int32_t distinct_values(value_tables& tables, int32_t count, ValueAt value_at) {
    int32_t c = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t x = value_at(i);
        if (tables.flag(x)) continue;
        tables.set_flag(x, true);
        ++c;
    }
    return c;
}

int32_t spread(values_t v) {
    int32_t largest = -1;
    int32_t smallest = 9999999;
    for (int32_t i = 0; i < v.n; ++i) {
        if (v.x[i] > largest) largest = v.x[i];
        if (v.x[i] < smallest) smallest = v.x[i];
    }
    return checked_sub(largest, smallest);
}

int32_t largest_gap(values_t v) {
    int32_t best = -1;
    for (int32_t i = 0; i + 1 < v.n; ++i) {
        const int32_t g = neighbour_gap(v, i);
        if (g > best) best = g;
    }
    return best;
}

int32_t smallest_gap(values_t v) {
    int32_t best = 999999;
    for (int32_t i = 0; i + 1 < v.n; ++i) {
        const int32_t g = neighbour_gap(v, i);
        if (g < best) best = g;
    }
    return best;
}

int32_t sum_of_tails(values_t v) {
    int32_t s = 0;
    for (int32_t i = 0; i < v.n; ++i) s = checked_add(s, v.x[i] % 10);
    return s;
}

// Kinds 5 and 6 compare with f1..fn one draw back (the first draw is its own previous draw).
int32_t against_previous_draw(const tbtreenode& node, values_t v, int32_t kind, value_tables& tables) {
    int32_t* previous = tables.slots(1);
    const int32_t row = current_row();
    move_back(1);
    values_of(node, v.n, previous);
    restore_row(row);
    if (kind == 6) {
        int32_t c = 0;
        for (int32_t i = 0; i < v.n; ++i) {
            if (v.x[i] == previous[i]) ++c;
        }
        return c;
    }
    for (int32_t i = 0; i < v.n; ++i) tables.set_flag(previous[i], true);
    return count_if(v, [&](int32_t x) { return tables.flag(x); });
}

}  // namespace

int32_t tbtreenode_combine::evaluate() const {
    const int32_t n = formula_count(*this, 1);
    value_tables tables;
    int32_t* x = tables.slots(0);
    values_of(*this, n, x);
    const int32_t kind = value_of(*this, n);
    const values_t v{x, n};
    switch (kind) {
    case 0: return count_remainder(v, 2, 1);
    case 1: return count_if(v, is_prime);
    case 2: return average(v);
    case 3: return distinct_tails(v);
    case 4: return distinct_values(tables, n, [&](int32_t i) { return x[i]; });
    case 5:
    case 6: return against_previous_draw(*this, v, kind, tables);
    case 7: return spread(v);
    case 8: return largest_gap(v);
    case 9: return smallest_gap(v);
    case 10: return n < 2 ? 0 : distinct_values(tables, n - 1, [&](int32_t i) { return neighbour_gap(v, i); });
    case 11: return count_if(v, [](int32_t a) { return a % 10 >= 5; });
    case 12: return count_if(v, [](int32_t a) { return a % 10 >= 6; });
    case 13: return count_if(v, [](int32_t a) { return a % 10 >= 3 && a % 10 < 6; });
    case 14: return count_if(v, [](int32_t a) { return a % 10 < 3; });
    case 15:
    case 16:
    case 17: return count_remainder(v, 3, kind - 15);
    case 18:
    case 19:
    case 20:
    case 21: return count_remainder(v, 4, kind - 18);
    case 22:
    case 23:
    case 24:
    case 25:
    case 26: return count_remainder(v, 5, kind - 22);
    case 27: return sum_of(v);
    case 28: return sum_of(v) % 10;
    case 29: return sum_of_tails(v);
    default: return 0;
    }
}
