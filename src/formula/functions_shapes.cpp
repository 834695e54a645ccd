// Two- and three-value shape functions: e_2zbxt(a, b, kind) and e_3zbxt(a, b, e, kind) give the
// pattern or count shape of an attribute, or (three values) a shape statistic; e_3zbtz(a, b, e,
// kind) describes three digits. Kinds outside the documented ranges give 0.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

#include "store/draw_tables.h"
#include "store/indicators/family_kinds.h"
#include "store/indicators/shape_codes.h"
#include "formula/attribute_rules.h"
#include "formula/cursor_rules.h"
#include "formula/function_registry.h"
#include "formula/functions_classes.h"
#include "formula/trend_classes.h"

namespace {

using attribute = number_attribute;

// The attribute of kinds 2k and 2k + 1: k in the order of the label tables, but "上下平" for 10.
// The shape statistics of e_3zbxt start right after them.
constexpr int32_t attribute_kinds = triple_kind::gap_difference;
attribute attribute_of_kind(int32_t kind) {
    const int32_t k = kind / 2;
    return k == 10 ? attribute::above_below : static_cast<attribute>(k);
}

// "奇偶" here is |v mod 2 - 1|: odd 0, even 1, and a negative odd value 2.
int32_t odd_even_here(int32_t v) { return std::abs(v % 2 - 1); }
// "大中小" by the last digit.

// The values of the argument cells on the draw the cursor is on.
template <std::size_t N>
std::array<int32_t, N> values_here(const tbtreenode& node) {
    std::array<int32_t, N> v{};
    for (std::size_t i = 0; i < N; ++i) v[i] = evaluate_cell(node.arg(static_cast<int32_t>(i)));
    return v;
}

// The classes of the N values (already evaluated on the current draw) under attribute a.
template <std::size_t N>
std::array<int32_t, N> classes_of(const tbtreenode& node, const std::array<int32_t, N>& v, attribute a) {
    std::array<int32_t, N> c{};
    switch (a) {
    case attribute::repeat_skip:
    case attribute::neighbour: {
        const int32_t row = current_row();
        move_back(1);
        const std::array<int32_t, N> previous = values_here<N>(node);
        std::array<int32_t, N> before{};
        if (a == attribute::repeat_skip) {
            move_back(1);
            before = values_here<N>(node);
        }
        restore_row(row);
        for (std::size_t i = 0; i < N; ++i)
            c[i] = a == attribute::repeat_skip ? repeat_skip_class(v[i], previous, before)
                                               : neighbour_class(v[i], previous);
        return c;
    }
    case attribute::rise:
    case attribute::rise_flat_fall:
        for (std::size_t i = 0; i < N; ++i) {
            const tnode_cell& cell = node.arg(static_cast<int32_t>(i));
            c[i] = a == attribute::rise ? rise_or_not(cell) : rise_flat_fall(cell);
        }
        return c;
    case attribute::above_below: {
        int64_t sum = 0;
        for (int32_t x : v) sum += x;
        const int32_t m = level_of(sum, N);
        for (std::size_t i = 0; i < N; ++i) c[i] = class_above_below(v[i], m);
        return c;
    }
    default: break;
    }
    for (std::size_t i = 0; i < N; ++i) {
        switch (a) {
        case attribute::odd_even: c[i] = odd_even_here(v[i]); break;
        case attribute::prime: c[i] = class_prime(v[i]); break;
        case attribute::big_small: c[i] = class_big_small(v[i]); break;
        case attribute::big_mid_small: c[i] = tail_size(v[i]); break;
        case attribute::road: c[i] = class_road(v[i]); break;
        case attribute::yin_yang: c[i] = class_yin_yang(v[i]); break;
        default: break;
        }
    }
    return c;
}

// Kinds 0..21: the pattern (even kinds) or the count shape (odd kinds) of the attribute kind / 2.
template <std::size_t N>
int32_t attribute_shape(const tbtreenode& node, const std::array<int32_t, N>& v, int32_t kind) {
    const attribute a = attribute_of_kind(kind);
    const int32_t k = class_count_of(a);
    const std::array<int32_t, N> c = classes_of<N>(node, v, a);
    const bool pattern = kind % 2 == 0;
    if constexpr (N == 2) {
        if (pattern) return c[0] * k + c[1];
        return k == 2 ? c[0] + c[1] : pair_shape(pair_codes_3, c[0], c[1]);
    } else {
        if (pattern) return k == 2 ? c[0] * 4 + c[1] * 2 + c[2] : c[0] * 9 + c[1] * 3 + c[2];
        return triple_shape(k == 2 ? std::span<const uint8_t>(triple_codes_2) : triple_codes_3, c[0], c[1], c[2]);
    }
}

class tbtreenode_e_2zbxt final : public tbtreenode {
public:
    explicit tbtreenode_e_2zbxt(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) {}
    int32_t evaluate() const override {
        const std::array<int32_t, 2> v = values_here<2>(*this);
        const int32_t kind = arg_value(2);
        if (kind < 0 || kind >= attribute_kinds) return 0;
        return attribute_shape<2>(*this, v, kind);
    }
};

// The values one draw back (clamped), returning by the distance actually moved.
std::array<int32_t, 3> values_one_back(const tbtreenode& node) {
    t_s_dm& table = active_work_set();
    const int32_t moved = table.move_by(-1);
    const std::array<int32_t, 3> previous = values_here<3>(node);
    table.move_by(-moved);
    return previous;
}

class tbtreenode_e_3zbxt final : public tbtreenode {
public:
    explicit tbtreenode_e_3zbxt(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) {}
    int32_t evaluate() const override {
        const std::array<int32_t, 3> v = values_here<3>(*this);
        const int32_t kind = arg_value(3);
        if (kind >= 0 && kind < attribute_kinds) return attribute_shape<3>(*this, v, kind);
        if (const auto statistic = shape3_statistic(kind, v)) return *statistic;
        if (shape3_compares_previous(kind)) return shape3_against_previous(kind, v, values_one_back(*this));
        return 0;
    }
};

// Kind 0: which digits are equal.
int32_t equal_digits(int32_t a, int32_t b, int32_t e) {
    if (a == b && b == e) return 4;
    if (a == b) return 3;
    if (b == e) return 1;
    if (a == e) return 2;
    return 5;
}

// Kind 1: which digits are neighbours (0 and 9 too).
int32_t neighbour_digits(int32_t a, int32_t b, int32_t e) {
    auto distance = [](int64_t x, int64_t y) {
        const int64_t d = x > y ? x - y : y - x;
        return d == 9 ? int64_t{1} : d;
    };
    const int64_t d1 = distance(b, a);
    const int64_t d2 = distance(e, b);
    const int64_t d3 = distance(e, a);
    const int k = (d1 == 1) + (d2 == 1) + (d3 == 1);
    if (k == 0) return 7;
    if (k == 1) return d1 == 1 ? 4 : (d2 == 1 ? 5 : 6);
    if (d1 == d2) return 1;
    return d1 == 0 || d2 == 0 || d3 == 0 ? 3 : 2;
}

// Kind 2: 1 + how many pairs are two apart.
int32_t two_apart(int32_t a, int32_t b, int32_t e) {
    auto two = [](int64_t x, int64_t y) { return x - y == 2 || y - x == 2; };
    return 1 + two(b, a) + two(e, b) + two(e, a);
}

// Kind 3: the course of the three digits.
int32_t course(int32_t a, int32_t b, int32_t e) {
    if (a < b && b < e) return 1;
    if (a > b && b > e) return 2;
    if (a > b && b < e) return 3;
    if (a < b && b > e) return 4;
    if (a == b && b == e) return 5;
    return 6;
}

// Kind 4: the quarter of 0..999 of the number abe.
int32_t size_quarter(int32_t a, int32_t b, int32_t e) {
    const int64_t number = int64_t{a} * 100 + int64_t{b} * 10 + e;
    if (number < 250) return 1;
    if (number < 500) return 2;
    return number < 750 ? 3 : 4;
}

class tbtreenode_e_3zbtz final : public tbtreenode {
public:
    explicit tbtreenode_e_3zbtz(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) {}
    int32_t evaluate() const override {
        const auto [a, b, e] = values_here<3>(*this);
        switch (arg_value(3)) {
        case 0: return equal_digits(a, b, e);
        case 1: return neighbour_digits(a, b, e);
        case 2: return two_apart(a, b, e);
        case 3: return course(a, b, e);
        case 4: return size_quarter(a, b, e);
        default: return 0;
        }
    }
};

}  // namespace

void register_shape_functions() {
    register_formula_function("e_2zbxt", build_function_node<tbtreenode_e_2zbxt>, 3);
    register_formula_function("e_3zbxt", build_function_node<tbtreenode_e_3zbxt>, 4);
    register_formula_function("e_3zbtz", build_function_node<tbtreenode_e_3zbtz>, 4);
}
