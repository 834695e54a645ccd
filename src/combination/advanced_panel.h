#pragma once
// The advanced-condition panel of the combination window (the 高级条件 sub-tab): one row per part of
// "database/funcpart.fp" with a select box, the condition's caption, a "设置" button and a 容错 box.
// "设置" opens the builder dialog of the part's kind on the row's caption and formula and takes back
// what its OK hands over. The rows live in zh_model::funcparts; the tester collects the ticked ones.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combination/adv_condition.h"
#include "store/enum_table.h"

class zh_model;

inline constexpr std::string_view funcpart_file = "database/funcpart.fp";
inline constexpr std::string_view funcpart_missing_text = "缺少高级条件的相关文件。";

// The part names of the file's text: every line, a blank one too, without leading and trailing
// characters below code 33; the first 100 lines (the panel's rows) and no more.
std::vector<std::string> parse_funcparts(std::string_view text);

// Tf_zh.loadfuncpart, the first step of the window's creation: the parts and their rows, none
// ticked. A file that is missing, cannot be read or is no text shows "缺少高级条件的相关文件。" and
// leaves the rows as they were.
void loadfuncpart(zh_model& m);

// Tf_zh.cb_adv_sel_testClick: ticking a row makes its caption, "设置" and 容错 box usable; the caption
// and formula stay either way.
void select_advanced_row(zh_model& m, int32_t row, bool ticked);
void set_advanced_tolerance(zh_model& m, int32_t row, bool ticked);
// Tf_zh.b_adv_set_testClick: the builder of the row's part on its caption and formula; OK puts the
// dialog's caption and formula into the row. A part of no known kind opens nothing.
void set_advanced_row(zh_model& m, int32_t row);

// The builder dialogs, one per kind of part, set by the window's install.
enum class adv_builder_kind : uint8_t { datastyle, dwpp, zypp, twomgl };
inline constexpr std::size_t adv_builder_count = 4;
using adv_builder_call = std::function<std::optional<adv_condition>(const adv_condition&)>;
using adv_builder_table = enum_table<adv_builder_kind, adv_builder_call, adv_builder_count>;
adv_builder_table& adv_builder_dialogs();

struct adv_kind {
    std::string_view part_name;  // as funcpart.fp names it
    adv_builder_kind builder;
    std::string_view dialog;  // the builder's object name
};
// "数据类型" f_adv_datastyle, "定位匹配" f_adv_dwpp, "自由匹配" f_adv_zypp, "二码过滤" f_adv_2mgl.
const std::array<adv_kind, adv_builder_count>& adv_kinds();

// What "显示条件" lists of the advanced conditions: after the title, one line per ticked row in row
// order, "<" + j + ">" + part name + "：" + caption, then "（容错）" when its 容错 box is ticked.
inline constexpr std::string_view advanced_conditions_title = "高级条件设置：";
std::vector<std::string> advanced_condition_lines(const zh_model& m);
