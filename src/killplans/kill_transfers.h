#pragma once
// What the kill-number window hands to the combination window: the forecast of a tab as a number
// group (killed numbers none of which may come, fixed numbers all of which must) or as a custom
// indicator condition (the values still allowed after the kills), each with its list line and the
// message the window shows afterwards. Plain data: the window adds them to the lists.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "killplans/xtjs_styles.h"
#include "killplans/plan_evaluation.h"
#include "store/combo_list.h"
#include "store/condition_records.h"

struct kill_group_transfer {
    tgroup_cond condition;
    std::string line;
    std::string message;
};

// The forecast values inside lo..hi, each once, ascending; the rest are ignored.
std::vector<int32_t> flagged_values(std::span<const int32_t> forecast, int lo, int hi);
// A forecast without a value inside lo..hi has nothing to hand over (a group without numbers, a
// condition or a second zone that every value passes): the transfers refuse it with this text.
std::string no_forecast_values_text(int lo, int hi);

// 不定位杀号 (fixed false: hit count 0) and 不定位定胆 (fixed: hit count = the number count).
kill_group_transfer number_group_transfer(std::span<const int32_t> forecast, int lo, int hi, bool fixed, bool tolerant,
                                          const std::string& tab_caption);

struct kill_indicator_transfer {
    tselfzbnode condition;
    std::string line;
    std::string message;
};

// 形态及常用指标荐杀: the style's values lo..hi not killed by the forecast.
kill_indicator_transfer xtjs_transfer(std::span<const int32_t> forecast, int lo, int hi, const std::string& caption,
                                      const std::string& formula, bool tolerant);

// The 形态 tab's transfers refuse 组选二码: its pairs are set by hand in the advanced conditions.
inline constexpr const char* xtjs_group_pairs_text =
    "组选二码暂不支持直接转至过滤，请在vava的高级条件中的二码过滤中进行手工设置。";
bool is_xtjs_group_pairs(const xtjs_choice& choice);

// "过滤条件" of the 形态 grid: one picker item per value lo..hi of the style, the number for an
// indicator, two digits for a pair, the label + "=  " + number for a pattern (奇偶奇=  2).
std::vector<std::string> xtjs_pick_items(const xtjs_choice& choice, const xtjs_style& style);
// The ticked items (indexes into the items above) as a custom condition on the style's formula,
// named as the picker's name edit says; the message names the style.
kill_indicator_transfer xtjs_picked_condition(const xtjs_style& style, std::span<const int> ticked,
                                              const std::string& name, bool tolerant);

// What 自定义杀's buttons say before a file of custom kills is loaded: they have no indicator yet.
inline constexpr const char* selfsh_no_file_text =
    "还没有载入自定义杀号文件，请先点击“载入指标杀值”打开一个，或点击“新建指标杀值”新建一个。";

// 自定义杀: the indicator's values from..to not killed by the forecast.
kill_indicator_transfer selfsh_transfer(std::span<const int32_t> forecast, int from, int to, const std::string& caption,
                                        const std::string& code, bool tolerant);

// 大底推荐: the codes of the clicked row in the tab's memo, separated by commas. The memo still
// showing its help lines (the first holds "单击") gives no codes; an item that is no integer
// throws conversion_error; codes outside 0..999 are ignored; the rest once each, ascending.
enum class ddtj_memo_state : uint8_t { empty, help_text, codes };
struct ddtj_memo {
    ddtj_memo_state state = ddtj_memo_state::empty;
    std::vector<int32_t> codes;
};
ddtj_memo read_ddtj_memo(const std::string& memo_text);
// "形成条件": a custom condition on the 单选 (z_dxhm) or 组选 (z_zxhm) code.
kill_indicator_transfer ddtj_condition(std::span<const int32_t> codes, bool single, bool tolerant);
// "转至投注": one bet per code, its digits written with `digits` places, leading zeros, first digit first.
std::vector<tcombo_row> ddtj_bets(std::span<const int32_t> codes, int digits);

// The forecast row of a tab's grid (the third row from the bottom, "预测期" in column 1): the cells
// of formulas 1..count from column first_col, trimmed (a cell that also holds "正确" read up to that
// word), as integers; an empty cell (a formula without values) is left out. conversion_error for a
// cell that is not one, or for a formula beyond the grid's columns, so a transfer stops before it
// adds anything; none when the grid shows no forecast row.
std::optional<std::vector<int32_t>> forecast_cells(const plan_grid& grid, int first_col, int count);

// 蓝码杀号 and 副区定胆: what the combination window's second-zone pages take.
enum class extra_zone_target : uint8_t {
    none,              // no extra numbers: nothing happens
    optional_numbers,  // the flags and memo of the optional numbers (副区过滤)
    results,           // the result list (蓝号过滤)
    fixed_numbers,     // the flags and memo of the fixed numbers (副区过滤)
};
struct extra_zone_transfer {
    extra_zone_target target = extra_zone_target::none;
    int32_t lo = 0;  // the numbers whose flags the transfer writes
    int32_t hi = -1;
    std::vector<int32_t> numbers;  // ascending: left after the kills, or fixed
    std::string memo;              // the flags' memo
    std::string message;           // empty: the transfer says nothing
};
// 蓝码杀号: the numbers of lo..hi that the forecast does not kill (values outside are ignored);
// with two extra numbers or more they become the optional numbers, with one the result list.
extra_zone_transfer extra_kill_transfer(std::span<const int32_t> forecast, int lo, int hi, int extra_count,
                                        const std::string& zone_label);
// 副区定胆: the forecast values inside 1..hi become the fixed numbers.
extra_zone_transfer extra_fixed_transfer(std::span<const int32_t> forecast, int hi);

// ---- Formula set files: one formula a line, CR LF, GBK on disk ----
inline constexpr const char* formula_set_filter = "公式集文件(*.txt)|*.txt";
// Up to `slots` lines of the file (blanks kept) under the rule of plan_lines.h; the last line may
// lack its end.
std::vector<std::string> parse_formula_set(std::string_view gbk_bytes, int slots);
std::string formula_set_bytes(std::span<const std::string> formulas);
