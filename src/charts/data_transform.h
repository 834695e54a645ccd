#pragma once
// The data transformation "数据变换及荐杀": work_set's main numbers replaced by their places in the
// transform map (transform_map.h), a view that stays in force for the whole program until the next
// rebuild of work_set. data_transform_index names the transform in force (0: the original draws).
#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char* transform_original_item = "原始数据";
// Items of "变换方式": "原始数据", then "变换1" .. "变换50"; the item index is data_transform_index.
std::vector<std::string> transform_style_items();
inline constexpr int32_t transform_parameter_items = 800;  // "变换参数" lists "1" .. "800"
inline constexpr int32_t transform_parameter_max = 1000;   // its up-down goes to 1000

inline constexpr const char* transform_no_values_text = "现在开奖数据类型仍旧是“原始数据”，无需查看对应值。";
inline constexpr const char* transform_digit_game_text =
    "本彩种的号码从0开始，变换表只能容纳从1开始的号码，不能进行数据变换。";
std::string transform_formula_failed_text(const std::string& formula);

// Whether the working zone fits the map (numbers 1..main_max, at most 50); digit games do not.
bool transform_fits_zone();

// The formula behind a parameter: its decimal text up to work_main_count, else the (parameter -
// work_main_count)-th indicator code of the indicator sets listed set after set, else "1".
std::string transform_formula_text(int32_t parameter);

// Builds transform_map_set from work_set for the parameter: the shuffle pass, then the order pass.
// A formula that does not compile leaves the map empty and gives false (the caller tells the user).
bool transform_draws(int32_t parameter);

// Rebuilds work_set through the one rebuild (shell/work_set_view.h), keeps its forecast row (as drawn numbers,
// transformed again), builds the map and, for a style other than 0, writes the transformed values into work_set. False
// when the formula failed (message shown; work_set then holds the original draws).
bool apply_transform(int style, int32_t parameter);

// A change of transform with the selection of the grid carried across: the selected values are
// taken back to drawn numbers through the map in force, the transform applied and
// data_transform_index set, then the same drawn numbers are selected at their new values.
bool change_transform(int style, int32_t parameter, std::vector<int32_t>& selected_values);

// The drawn number the value stands for in the last map row (the number itself without a
// transform), and the opposite; 0 where the map has none.
int32_t drawn_number_of_value(int32_t value);
int32_t value_of_drawn_number(int32_t number);

// "对应值": the items of its period list (the issues of work_set, then "未开奖期"), and the two
// lines "变值：" and "原值：" for item i of that list.
inline constexpr const char* transform_next_period_item = "未开奖期";
std::vector<std::string> transform_value_periods();
std::vector<std::string> transform_value_lines(int item_index, const std::string& item_text);
