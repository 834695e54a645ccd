// Attribute-class functions: the shape functions e_dx .. e_lwr, which class two or three (or more)
// values and return their pattern, count shape, one class or a class count; and the
// distribution-chart functions fbd_ .., which class the value the trend window hands over.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "store/draw_tables.h"
#include "store/indicators/fbd_globals.h"
#include "store/indicators/shape_codes.h"
#include "formula/attribute_rules.h"
#include "formula/cursor_rules.h"
#include "formula/eval_scratch.h"
#include "formula/function_registry.h"
#include "formula/functions_classes.h"
#include "formula/trend_classes.h"
#include "platform/checked_int.h"
#include "platform/errors.h"

namespace {

// ---- the shape result ----

// Style 0: the pattern index; 1: the count-shape index; 2: the class of value `which`; 3: how many
// values are in class which - 1. Three values use the three-value forms, any other number the
// first two values (the count shape: the two smallest classes). What the forms do not define
// (another style, fewer than two values, `which` outside the values) gives 0.
int32_t shape_by_style(std::span<const int32_t> classes, int32_t class_count, int32_t style, int32_t which) {
    const std::size_t n = classes.size();
    switch (style) {
    case 0:
        if (n < 2) return 0;
        if (n == 3)
            return class_count == 2 ? classes[0] * 4 + classes[1] * 2 + classes[2]
                                    : classes[0] * 9 + classes[1] * 3 + classes[2];
        return classes[0] * class_count + classes[1];
    case 1: {
        if (n < 2) return 0;
        if (n == 3)
            return triple_shape(class_count == 2 ? std::span<const uint8_t>(triple_codes_2) : triple_codes_3,
                                classes[0], classes[1], classes[2]);
        int32_t lowest = classes[0];
        int32_t second = classes[1];
        if (second < lowest) std::swap(lowest, second);
        for (std::size_t i = 2; i < n; ++i) {
            if (classes[i] < lowest) {
                second = lowest;
                lowest = classes[i];
            } else if (classes[i] < second) {
                second = classes[i];
            }
        }
        return pair_shape(class_count == 2 ? std::span<const uint8_t>(pair_codes_2) : pair_codes_3, lowest, second);
    }
    case 2:
        if (which < 1 || static_cast<std::size_t>(which) > n) return 0;
        return classes[static_cast<std::size_t>(which - 1)];
    case 3: return static_cast<int32_t>(std::count(classes.begin(), classes.end(), int64_t{which} - 1));
    default: return 0;
    }
}

// ---- general shape functions (x1, .., xn, style, which) ----

using attribute = number_attribute;

template <attribute A>
class general_shape_node final : public tbtreenode {
public:
    explicit general_shape_node(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) {}

    // The values are evaluated first, in order, then style and which, then the earlier draws.
    int32_t evaluate() const override {
        if (argc() < 2) throw range_error("函数缺少参数");
        const int32_t n = argc() - 2;
        scratch_values v(static_cast<std::size_t>(n));
        for (int32_t i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = arg_value(i);
        const int32_t style = arg_value(n);
        const int32_t which = arg_value(n + 1);
        classify(v.values(), n);  // the classes replace the values
        return shape_by_style(v.values(), class_count_of(A), style, which);
    }

private:
    // The values x1..xn on the draw the cursor is on, into out.
    void values_here(std::span<int32_t> out, int32_t n) const {
        for (int32_t i = 0; i < n; ++i) out[static_cast<std::size_t>(i)] = arg_value(i);
    }

    void classify(std::span<int32_t> v, int32_t n) const {
        if constexpr (A == attribute::rise || A == attribute::rise_flat_fall || A == attribute::neighbour ||
                      A == attribute::repeat_skip) {
            scratch_values earlier(static_cast<std::size_t>(A == attribute::repeat_skip ? 2 * n : n));
            const std::span<int32_t> previous = earlier.values().first(static_cast<std::size_t>(n));
            const std::span<int32_t> before = earlier.values().subspan(previous.size());
            const int32_t row = current_row();
            move_back(1);
            values_here(previous, n);
            if constexpr (A == attribute::repeat_skip) {
                move_back(1);
                values_here(before, n);
            }
            restore_row(row);
            for (std::size_t i = 0; i < v.size(); ++i) {
                const int32_t x = v[i];
                if constexpr (A == attribute::rise) v[i] = x > previous[i] ? 0 : 1;
                if constexpr (A == attribute::rise_flat_fall) v[i] = x > previous[i] ? 0 : (x == previous[i] ? 1 : 2);
                if constexpr (A == attribute::neighbour) v[i] = neighbour_class(x, previous);
                if constexpr (A == attribute::repeat_skip) v[i] = repeat_skip_class(x, previous, before);
            }
        } else {
            for (int32_t& x : v) x = plain_class(x);
        }
    }

    static int32_t plain_class(int32_t x) {
        switch (A) {
        case attribute::odd_even: return class_odd_even(x);
        case attribute::prime: return class_prime(x);
        case attribute::big_small: return class_big_small(x);
        case attribute::yin_yang: return class_yin_yang(x);
        case attribute::big_mid_small: return class_big_mid_small(x);
        case attribute::road: return class_road(x);
        default: return 0;
        }
    }
};

using tbtreenode_e_jo = general_shape_node<attribute::odd_even>;
using tbtreenode_e_zh = general_shape_node<attribute::prime>;
using tbtreenode_e_dx = general_shape_node<attribute::big_small>;
using tbtreenode_e_yy = general_shape_node<attribute::yin_yang>;
using tbtreenode_e_dzx = general_shape_node<attribute::big_mid_small>;
using tbtreenode_e_012l = general_shape_node<attribute::road>;
using tbtreenode_e_sj = general_shape_node<attribute::rise>;
using tbtreenode_e_spj = general_shape_node<attribute::rise_flat_fall>;
using tbtreenode_e_lgc = general_shape_node<attribute::neighbour>;
using tbtreenode_e_fgz = general_shape_node<attribute::repeat_skip>;

// e_sxp(x1, x2, x3, style, which): above, below or level with the rounded mean of the three.
class tbtreenode_e_sxp final : public tbtreenode {
public:
    explicit tbtreenode_e_sxp(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) {}
    int32_t evaluate() const override {
        std::array<int32_t, 3> v{arg_value(0), arg_value(1), arg_value(2)};
        const int32_t style = arg_value(3);
        const int32_t which = arg_value(4);
        const int32_t m = level_of(int64_t{v[0]} + v[1] + v[2], 3);
        for (int32_t& x : v) x = class_above_below(x, m);
        return shape_by_style(v, 3, style, which);
    }
};

// e_lwr(x1, x2, x3, style, which, mode, N, cold, hot): the cold/warm/hot class of each value's tail
// among the tails of the three over the N draws before. With more than nine arguments styles 0 and
// 1 use the first two classes.
class tbtreenode_e_lwr final : public tbtreenode {
public:
    explicit tbtreenode_e_lwr(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) {}
    int32_t evaluate() const override {
        const int32_t style = arg_value(3);
        const int32_t which = arg_value(4);
        const uint8_t mode = checked_byte(arg_value(5));
        const int32_t n = arg_value(6);
        const int32_t cold = arg_value(7);
        const int32_t hot = arg_value(8);
        // One walk serves the three classes: the counts do not depend on the value classed.
        const std::array<const tnode_cell*, 3> cells{&arg(0), &arg(1), &arg(2)};
        const int32_t row = current_row();
        const std::array<int32_t, 10> counts = count_tails_back(cells, mode == 1, n, false);
        restore_row(row);
        std::array<int32_t, 3> classes{};
        for (std::size_t i = 0; i < 3; ++i)
            classes[i] = heat_class(counts[static_cast<std::size_t>(tail_digit(evaluate_cell(*cells[i])))], cold, hot);
        if ((style == 0 || style == 1) && argc() != 9)
            return shape_by_style(std::span(classes).first(2), 3, style, which);
        return shape_by_style(classes, 3, style, which);
    }
};

// ---- distribution-chart functions ----

bool selection_mode() { return fbd_sel_active == 1; }

// fbd_regular(f1, ..): how often the handed value occurs among the fi: 0 at most once, 1 twice,
// 2 three times or more. Values and the handed value must lie in 0..49.
class tbtreenode_fbd_regular final : public tbtreenode {
public:
    explicit tbtreenode_fbd_regular(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) {}
    int32_t evaluate() const override {
        if (selection_mode()) return 0;
        const int32_t c = fbd_cur_value;
        int32_t k = 0;
        for (int32_t i = 0; i < argc(); ++i) {
            const int32_t v = arg_value(i);
            if (v < 0 || v > 49) throw range_error("数值超出0..49");
            if (v == c) ++k;
        }
        if (c < 0 || c > 49) throw range_error("数值超出0..49");
        return k <= 1 ? 0 : (k == 2 ? 1 : 2);
    }
};

// The class of the handed value alone; the arguments are not evaluated.
template <int32_t (*Rule)(int32_t)>
class handed_value_node final : public tbtreenode {
public:
    explicit handed_value_node(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) {}
    int32_t evaluate() const override { return Rule(fbd_cur_value); }
};

// "大小" of the value itself here, not of its last digit.
int32_t small_value(int32_t c) { return c < 5 ? 1 : 0; }

using tbtreenode_fbd_dx = handed_value_node<small_value>;
using tbtreenode_fbd_jo = handed_value_node<class_odd_even>;
using tbtreenode_fbd_zh = handed_value_node<class_prime>;
using tbtreenode_fbd_yy = handed_value_node<class_yin_yang>;
using tbtreenode_fbd_dzx = handed_value_node<class_big_mid_small>;
using tbtreenode_fbd_012l = handed_value_node<class_road>;

// fbd_sxp(a, b, e): the handed value against the rounded mean of a, b, e, or in selection mode
// against the rounded mean of the selected row positions (none selected: 0/0, a float error).
class tbtreenode_fbd_sxp final : public tbtreenode {
public:
    explicit tbtreenode_fbd_sxp(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) {}
    int32_t evaluate() const override {
        int32_t m = 0;
        if (selection_mode()) {
            if (fbd_sel_from < 0 || fbd_sel_to > fbd_sel_max) throw range_error("选择行超出0..2000");
            int64_t sum = 0;
            int64_t count = 0;
            for (int32_t p = fbd_sel_from; p <= fbd_sel_to; ++p) {
                if (fbd_sel_flags[static_cast<std::size_t>(p)] == 1) {
                    sum += p;
                    ++count;
                }
            }
            if (count == 0) throw float_error("浮点运算无效（0/0）");
            m = level_of(sum, count);
        } else {
            m = level_of(int64_t{arg_value(0)} + arg_value(1) + arg_value(2), 3);
        }
        return class_above_below(fbd_cur_value, m);
    }
};

// Moves to the reference draw of the fbd_ functions: the previous draw (clamped), or in selection
// mode the last draw.
void go_to_reference() {
    if (selection_mode())
        active_work_set().last();
    else
        move_back(1);
}

// Over the argument values on the current draw: whether one equals c, and whether one lies next to c.
struct near_hits {
    bool equal = false;
    bool next_to = false;
};

near_hits hits_of(const tbtreenode& node, int32_t c) {
    near_hits h;
    for (int32_t i = 0; i < node.argc(); ++i) {
        const int64_t v = evaluate_cell(node.arg(i));
        if (v == c) h.equal = true;
        if (v - c == 1 || c - v == 1) h.next_to = true;
    }
    return h;
}

// fbd_lgc(f1, ..): 2 when the handed value is among the fi on the reference draw, else 0 when it
// lies next to one, else 1.
class tbtreenode_fbd_lgc final : public tbtreenode {
public:
    explicit tbtreenode_fbd_lgc(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) {}
    int32_t evaluate() const override {
        const int32_t c = fbd_cur_value;
        const int32_t row = current_row();
        go_to_reference();
        const near_hits h = hits_of(*this, c);
        restore_row(row);
        return h.equal ? 2 : (h.next_to ? 0 : 1);
    }
};

// fbd_fgz(f1, ..): 0 when the handed value is among the fi on the reference draw, else 1 when on the
// draw before it, else 2.
class tbtreenode_fbd_fgz final : public tbtreenode {
public:
    explicit tbtreenode_fbd_fgz(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) {}
    int32_t evaluate() const override {
        const int32_t c = fbd_cur_value;
        const int32_t row = current_row();
        go_to_reference();
        const bool on_first = hits_of(*this, c).equal;
        move_back(1);
        const bool on_second = hits_of(*this, c).equal;
        restore_row(row);
        return on_first ? 0 : (on_second ? 1 : 2);
    }
};

// fbd_lwr(a, b, e, mode, N, cold, hot): the cold/warm/hot class of the handed value's last digit
// among the tails of a, b, e over at most N draws from the reference draw back.
class tbtreenode_fbd_lwr final : public tbtreenode {
public:
    explicit tbtreenode_fbd_lwr(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) {}
    int32_t evaluate() const override {
        const int32_t mode = arg_value(3);
        const int32_t n = arg_value(4);
        const int32_t cold = arg_value(5);
        const int32_t hot = arg_value(6);
        const std::array<const tnode_cell*, 3> cells{&arg(0), &arg(1), &arg(2)};
        const int32_t row = current_row();
        go_to_reference();
        const std::array<int32_t, 10> counts = count_tails_back(cells, mode == 1, n, true);
        restore_row(row);
        return heat_class(counts[static_cast<std::size_t>(tail_digit(fbd_cur_value))], cold, hot);
    }
};

}  // namespace

void register_attribute_class_functions() {
    // Style and which follow the values, so a call gives at least two arguments.
    register_formula_function("e_dx", build_function_node<tbtreenode_e_dx>, 2);
    register_formula_function("e_jo", build_function_node<tbtreenode_e_jo>, 2);
    register_formula_function("e_zh", build_function_node<tbtreenode_e_zh>, 2);
    register_formula_function("e_yy", build_function_node<tbtreenode_e_yy>, 2);
    register_formula_function("e_dzx", build_function_node<tbtreenode_e_dzx>, 2);
    register_formula_function("e_012l", build_function_node<tbtreenode_e_012l>, 2);
    register_formula_function("e_sj", build_function_node<tbtreenode_e_sj>, 2);
    register_formula_function("e_spj", build_function_node<tbtreenode_e_spj>, 2);
    register_formula_function("e_lgc", build_function_node<tbtreenode_e_lgc>, 2);
    register_formula_function("e_fgz", build_function_node<tbtreenode_e_fgz>, 2);
    register_formula_function("e_sxp", build_function_node<tbtreenode_e_sxp>, 5);
    register_formula_function("e_lwr", build_function_node<tbtreenode_e_lwr>, 9);

    register_formula_function("fbd_regular", build_function_node<tbtreenode_fbd_regular>);
    register_formula_function("fbd_dx", build_function_node<tbtreenode_fbd_dx>);
    register_formula_function("fbd_jo", build_function_node<tbtreenode_fbd_jo>);
    register_formula_function("fbd_zh", build_function_node<tbtreenode_fbd_zh>);
    register_formula_function("fbd_yy", build_function_node<tbtreenode_fbd_yy>);
    register_formula_function("fbd_dzx", build_function_node<tbtreenode_fbd_dzx>);
    register_formula_function("fbd_012l", build_function_node<tbtreenode_fbd_012l>);
    register_formula_function("fbd_sxp", build_function_node<tbtreenode_fbd_sxp>, 3);
    register_formula_function("fbd_lgc", build_function_node<tbtreenode_fbd_lgc>);
    register_formula_function("fbd_fgz", build_function_node<tbtreenode_fbd_fgz>);
    register_formula_function("fbd_lwr", build_function_node<tbtreenode_fbd_lwr>, 7);
}
