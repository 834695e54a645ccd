#pragma once
// The logic behind the 追号攻略 page's "搜索计划" tab, apart from its widgets: what the controls show
// of a plan item, the fixed start issue, the bet panel's visibility, the two formula buttons that
// reach the formula library, the text export and the item lists the plan-item editor works on.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "prediction/search_plan_engine.h"
#include "prediction/ssjh_library.h"

// What the evaluation text shows while the page has no plan item (a fresh install): how to add one.
inline constexpr const char* no_plan_items_hint =
    "还没有计划项目。\n\n"
    "请点击下方的“编辑项目”，添加计划项目（如不定位胆码、杀尾或某个指标）并确定。\n"
    "之后可在“当前公式”中输入公式并点击“应用当前公式”，\n"
    "或点击“随机生成公式”、“智能搜索公式”、“导入公式”得到公式。";

// What the controls show of one plan item.
struct plan_item_view {
    int style_index = 0;
    int scheme_index = 0;
    int32_t qs = 20;
    int32_t hmgs = 3;
    int32_t zq = 3;
    bool fixed_start = true;
    std::string fixed_start_text;
    std::string formula;
    bool style_enabled = true;  // false for the four types whose style is fixed
};

// The view of item `index` (none for an index outside the list). A 期数 below 2 becomes 20 and a
// 号码个数 or 周期 of 0 becomes 3, written into the item; a stored start issue of fewer than 7
// characters becomes the first of the last 期数 draws.
std::optional<plan_item_view> view_of_plan_item(int32_t index);

// The issue of the first of the last n draws of work_set (the first draw when n is larger); 0 for
// an empty table. The cursor stays where it was.
int32_t first_of_last_draws(int32_t n);

// The bet panel "计划组号" and the box "显示组号结果" for the current type and play way.
struct bet_panel_visibility {
    bool panel = true;
    bool getzh_box = true;
};
bet_panel_visibility bet_panel_for(bool getzh_checked);

// The library entry "保存公式" adds: every field is read (conversion_error for 号码个数 or 周期 that
// is no integer) before anything is added. The statistics name the start issue, the last issue,
// the draws from the start on and the accuracy and run lines of the memo.
tzhgl_ssjh_gs_library plan_library_entry(int32_t item, const search_plan_controls& controls,
                                         const std::vector<std::string>& memo);
// Text files of the page and its editor (the result text, the item lists): GBK, one line per text
// line, CRLF line ends; written through a temporary file. Reading takes CRLF or LF and keeps
// empty lines; a line end after the last line adds none. Both raise io_error.
void write_plan_text_file(const std::string& path, const std::vector<std::string>& lines);
std::vector<std::string> read_plan_text_file(const std::string& path);

// "编辑项目": one line per item, name + "|" + type.
std::vector<std::string> plan_item_lines();
// The editor's lines become the items (at most 150): names and types from the lines, the other
// settings and the formulas of the item of the same name when there was one, defaults otherwise.
void apply_plan_item_lines(const std::vector<std::string>& lines);
