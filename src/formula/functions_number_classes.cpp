// Number-class functions: the class of one formula value on the current draw, or against its value
// on the draws before.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "store/indicators/cold_hot.h"
#include "store/draw_tables.h"
#include "store/indicators/indicators_main_numbers.h"
#include "store/indicators/indicators_position.h"
#include "store/property_tables.h"
#include "store/indicators/shape_codes.h"
#include "formula/attribute_rules.h"
#include "formula/cursor_rules.h"
#include "formula/function_registry.h"
#include "formula/functions_classes.h"
#include "formula/trend_classes.h"
#include "platform/errors.h"

namespace {

// A function of the first argument's value alone.
template <int32_t (*Rule)(int32_t)>
class value_class_node final : public tbtreenode {
public:
    explicit value_class_node(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) {}
    int32_t evaluate() const override { return Rule(arg_value(0)); }
};

int32_t small_tail(int32_t e) { return class_big_small(e); }
// 0 for the tails 6..9, 1 for 3..5, 2 for 0..2 (and the negative tails).
int32_t even(int32_t e) { return class_odd_even(e); }
int32_t composite(int32_t e) { return class_prime(e); }
int32_t yin_yang(int32_t e) { return class_yin_yang(e); }

using tbtreenode_dx = value_class_node<small_tail>;
using tbtreenode_dzx = value_class_node<tail_size>;
using tbtreenode_jo = value_class_node<even>;
using tbtreenode_zh = value_class_node<composite>;
using tbtreenode_yy = value_class_node<yin_yang>;

// 0 rise, 1 otherwise, against the previous draw.
class tbtreenode_sj final : public tbtreenode {
public:
    explicit tbtreenode_sj(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) {}
    int32_t evaluate() const override { return rise_or_not(arg(0)); }
};

// 0 rise, 1 equal, 2 fall.
class tbtreenode_spj final : public tbtreenode {
public:
    explicit tbtreenode_spj(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) {}
    int32_t evaluate() const override { return rise_flat_fall(arg(0)); }
};

// The value n draws back (clamped at the first draw), the cursor put back by row.
int32_t value_back(const tnode_cell& cell, int32_t n) {
    const int32_t row = current_row();
    move_back(n);
    const int32_t v = evaluate_cell(cell);
    restore_row(row);
    return v;
}

// 2 repeated, 0 a neighbour (differs by exactly 1), else 1.
class tbtreenode_lgc final : public tbtreenode {
public:
    explicit tbtreenode_lgc(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) {}
    int32_t evaluate() const override {
        const int32_t previous = value_back(arg(0), 1);
        const std::array<int32_t, 1> earlier{previous};
        return neighbour_class(arg_value(0), earlier);
    }
};

// 0 equal to one draw back, 1 equal to two draws back, else 2.
class tbtreenode_fgz final : public tbtreenode {
public:
    explicit tbtreenode_fgz(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) {}
    int32_t evaluate() const override {
        const std::array<int32_t, 1> one_back{value_back(arg(0), 1)};
        const std::array<int32_t, 1> two_back{value_back(arg(0), 2)};
        return repeat_skip_class(arg_value(0), one_back, two_back);
    }
};

// Cold, warm or hot tail by the indicator-tail rule of the cold/warm/hot settings.
class tbtreenode_lwr final : public tbtreenode {
public:
    explicit tbtreenode_lwr(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) {}
    int32_t evaluate() const override {
        const std::array<const tnode_cell*, 1> cells{&arg(0)};
        const tlwr_rule rule = lwr_zbtail_set;
        return tail_heat_class(cells, 1, 0, rule.window, rule.cold_limit, rule.hot_limit);
    }
};

// The group of the value in the current draw's year of a property table.
template <const tproperty_table* Table>
class property_class_node final : public tbtreenode {
public:
    explicit property_class_node(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) {}
    int32_t evaluate() const override {
        const int32_t e = arg_value(0);
        return property_group_of(*Table, issue_year(active_work_set().get_field(0)), e);
    }
};

using tbtreenode_wh = property_class_node<&property_wh>;
using tbtreenode_sx = property_class_node<&property_sx>;

// 0 when the groups, separated by jgf, cover the main numbers: group g must hold a main number not
// matched before once groups 1..g-1 have; a group without a match ends the matching.
class tbtreenode_fw_ljfs final : public tbtreenode {
public:
    explicit tbtreenode_fw_ljfs(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) {}
    int32_t evaluate() const override {
        constexpr int32_t max_numbers = 7;
        const main_numbers_view draw = current_main_numbers();
        if (draw.k > max_numbers) throw range_error("号码个数超过7个");
        std::array<bool, max_numbers + 1> used{};
        int32_t group = 1;
        int32_t expected = 1;
        int32_t matches = 0;
        for (int32_t i = 0; i < argc(); ++i) {
            const int32_t v = arg_value(i);
            if (v == group_separator_value) {
                ++group;
                continue;
            }
            if (group != expected) continue;
            for (int32_t j = 1; j <= draw.k; ++j) {
                if (!used[static_cast<std::size_t>(j)] && draw.n[j] == v) {
                    used[static_cast<std::size_t>(j)] = true;
                    ++matches;
                    ++expected;
                    break;
                }
            }
        }
        return matches == draw.k ? 0 : 1;
    }
};

}  // namespace

void register_number_class_functions() {
    register_formula_function("dx", build_function_node<tbtreenode_dx>);
    register_formula_function("dzx", build_function_node<tbtreenode_dzx>);
    register_formula_function("jo", build_function_node<tbtreenode_jo>);
    register_formula_function("zh", build_function_node<tbtreenode_zh>);
    register_formula_function("yy", build_function_node<tbtreenode_yy>);
    register_formula_function("sj", build_function_node<tbtreenode_sj>);
    register_formula_function("spj", build_function_node<tbtreenode_spj>);
    register_formula_function("lgc", build_function_node<tbtreenode_lgc>);
    register_formula_function("fgz", build_function_node<tbtreenode_fgz>);
    register_formula_function("lwr", build_function_node<tbtreenode_lwr>);
    register_formula_function("wh", build_function_node<tbtreenode_wh>);
    register_formula_function("sx", build_function_node<tbtreenode_sx>);
    register_formula_function("fw_ljfs", build_function_node<tbtreenode_fw_ljfs>);
}

void register_class_functions() {
    register_number_class_functions();
    register_attribute_class_functions();
    register_shape_functions();
}
