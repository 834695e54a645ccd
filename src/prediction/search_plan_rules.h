#pragma once
// The rules every search plan (追号攻略 "搜索计划") is judged by: what an item type predicts and over
// which values, how a plan formula turns into digits that permute those values, when a draw
// satisfies a prediction, and the labels some indicator items show. All of it reads the current
// row of work_set and leaves the cursor where it was.
//
// An item type is a fixed name such as "不定位胆码", or an indicator item: a caption, one blank and
// an indicator code or integer formula ("和值 z_hz").
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formula/tbtreenode.h"
#include "formula/tbtreenode_float.h"

// Up to this many values in a range (the prediction arrays hold 2001).
constexpr int32_t plan_value_max = 2001;
// Formulas in one group of a plan formula.
constexpr int32_t plan_group_formula_max = 300;
// Pair values one draw may give.
constexpr int32_t plan_pair_value_max = 21;
// Labels an indicator item may name (values 0..50).
constexpr int32_t plan_label_max = 51;

using plan_numbers = std::array<int32_t, plan_value_max>;
using plan_labels = std::array<std::string, plan_label_max>;

// The kinds the hit rule tells apart.
enum class plan_item_kind {
    dingdan,        // 不定位胆码
    shama,          // 不定位杀码
    weidan,         // 尾胆
    shawei,         // 杀尾
    zuxuan_fushi,   // 组选复式
    zhixuan_fushi,  // 直选复式
    baishi_fushi,   // 百十位复式
    shige_fushi,    // 十个位复式
    baige_fushi,    // 百个位复式
    pair_hecha,     // 不定位两码合差
    pair_hezhi,     // 不定位两码合值
    pair_chazhi,    // 不定位两码差值
    danxuan_dadi,   // 单选大底
    zuxuan_dadi,    // 组选大底
    indicator,      // caption + blank + code
    unknown,        // any other text: never a hit
};

plan_item_kind plan_item_kind_of(std::string_view type);
// A type holding a blank is an indicator item.
bool is_indicator_item(std::string_view type);
// The part before the first blank (the whole type without one).
std::string plan_item_display_name(std::string_view type);
// The text after the first blank, trimmed; empty for a fixed type.
std::string plan_item_code(std::string_view type);
// The four kinds whose plan style is fixed: 定码 for 不定位胆码 and 尾胆, 杀码 for the two kill kinds.
bool plan_style_fixed(plan_item_kind kind);
// 0 定码 or 1 杀码 for those four; -1 for the others.
int plan_fixed_style(plan_item_kind kind);
// The unit of a plan's title: "个值" for indicator items and the three pair kinds, else "码".
std::string plan_item_unit(std::string_view type);

struct plan_value_range {
    int32_t min = 0;
    int32_t max = 0;
    int32_t size() const { return max - min + 1; }
};

// The values the item predicts over. An indicator item's range is that of its code over every row
// of work_set; a code that does not compile has the range of the main numbers (and never hits).
plan_value_range plan_item_value_range(std::string_view type);

// Labels of the value range when the type names a labelled family ("单选奇偶" .. "组选冷温热");
// false (labels untouched) otherwise. range_error for a value outside the family's table.
bool fill_plan_value_labels(std::string_view type, plan_labels& labels, plan_value_range range);

// The general float format of the plans: at most 15 significant digits, trailing zeros dropped,
// fixed notation for 0 and for 1e-5 <= |v| < 1e15, otherwise mantissa "E" exponent ("1.5E-7",
// "1E15"). The accuracy of a run is written the same way.
std::string plan_float_text(double v);

// One plan formula: up to three groups of compiled float formulas. A missing group holds none.
struct plan_formula {
    std::array<std::vector<tnode_cell_float>, 3> groups;
    bool empty = true;  // the text gave no group at all
    int32_t count(int g) const { return static_cast<int32_t>(groups[static_cast<std::size_t>(g)].size()); }
};
// Splits at "~" into groups (the first three count) and each group at "$" into formulas, the way
// delimited texts split (blanks end an entry too), and compiles each entry. An entry that does not
// compile stays as a nil tree. range_error for more than 300 formulas in a group.
plan_formula compile_plan_formula(std::string_view text);

// Fills values[0..R-1] with range.min.. ascending, then lets each formula's value swap them: its
// digits, cut into chunks of the width of range.max, each chunk (mod R) swapped into the running
// position. False at the first nil tree. range_error for a range beyond the array.
bool permute_by_formulas(const std::vector<tnode_cell_float>& trees, plan_value_range range, std::span<int32_t> values);

// What a hit is judged against: the item, its style and the first `count` values of each group.
struct plan_hit_rule {
    plan_item_kind kind = plan_item_kind::unknown;
    int style = 0;         // 0 定码, else 杀码
    int32_t count = 0;     // values of each group that form the prediction
    tnode_cell indicator;  // the compiled code of an indicator item (nil: never a hit)
};
// The rule for a type; an indicator item's code is compiled here, once.
plan_hit_rule make_plan_hit_rule(std::string_view type, int style, int32_t count);

// Whether the current row of work_set satisfies the prediction (group 2 or 3 is missing when its
// element 0 is -1). range_error for more than 21 pair values.
bool plan_hit(const plan_hit_rule& rule, std::span<const int32_t> values1, std::span<const int32_t> values2,
              std::span<const int32_t> values3);
