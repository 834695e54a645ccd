#pragma once
// The condition-set file ".zh" ("主区过滤条件格式文件") without the window: the whole main-zone
// condition state as text, and back. Six sections, each a head on its own line followed by one
// line per entry, fields separated by "\" and list items by ",":
//
//   {常规参数}    optional flags \ fixed flags \ h,e,s,r,from,to \        (one line)
//   {常用指标}    caption \ formula \ values \ tolerance                 (ticked panel rows)
//   {自定义指标}  caption \ formula \ values \ tolerance                 (captions without blanks)
//   {出号设置}    numbers \ hit counts \ same-digit byte \ tolerance
//   {尾号设置}    digits \ hit counts \ same-digit byte \ tolerance
//   {高级条件}    caption \ formula \ panel row \ tolerance
//
// Text in GBK on disk with CR LF line ends. Fields are split by the rules of
// platform/delimited_text.h: a blank ends a field and a field that starts with
// a double quote is read up to its closing quote. So that every text reads back as written, a
// caption or formula holding a blank, a "\" or a leading quote is written quoted; every other
// field is written as it stands.
//
// Reading checks the whole file before anything is used: a line with too few fields, an item that
// is not a whole number, a number out of its range, an advanced row the panel does not have or
// more entries than a list holds refuses the file, naming the line. Formulas are not compiled
// here: one that does not compile (say, a panel indicator the user has since deleted) is loaded
// as a condition like any other, and the filtering run that compiles it names it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combination/zh_panel_records.h"
#include "store/condition_records.h"

inline constexpr const char* zh_file_filter = "主区过滤条件格式文件(*.zh)|*.zh";
inline constexpr const char* zh_save_title = "保存主区过滤条件";
inline constexpr const char* zh_open_title = " 打开主区过滤条件存储文件";
inline constexpr const char* zh_standing_file = "save/cgset.zh";
inline constexpr const char* zh_exit_file = "exitset.zh";
inline constexpr const char* zh_standing_missing_text =
    "常规过滤条件的文件不存在，请先设置好常用的过滤条件，再覆盖常规过滤条件";
inline constexpr const char* zh_exit_missing_text = "你是第一次使用，上次退出前的过滤条件的文件并不存在";
inline constexpr const char* zh_ring_empty_text = "没有过滤条件可供恢复";
inline constexpr const char* zh_ring_missing_text = "恢复上一次过滤条件的相关文件不存在";
inline constexpr const char* zh_regular_moved_head =
    "由于用户对组号面版中常用指标的删减，以下指标在常用指标列表中已无法找到：";
inline constexpr const char* zh_regular_moved_tail = ",现已将这些指标保存内容转载到自定义指标过滤面版中，不影响过滤";

// The six section heads, in file order.
inline constexpr std::array<const char*, 6> zh_section_heads = {"{常规参数}", "{常用指标}", "{自定义指标}",
                                                                "{出号设置}", "{尾号设置}", "{高级条件}"};

// The main-zone condition state a file holds.
struct zh_condition_set {
    // The general line: the flags of the numbers main_min, main_min + 1, ..; a file without one
    // leaves the window's numbers as a reset leaves them.
    bool has_general = false;
    std::vector<bool> optional;
    std::vector<bool> fixed;
    bool no_history = false;       // cb_nothistory
    bool no_equal_steps = false;   // cb_notequaldist
    bool no_special_runs = false;  // cb_specnext
    bool tolerance_range = false;  // cb_rcnumlimit
    std::string tolerance_from = "0";
    std::string tolerance_to = "3";

    std::vector<tselfzbnode> regular;  // their captions are not read back
    std::vector<tselfzbnode> custom;
    std::vector<tgroup_cond> number_groups;
    std::vector<tgroup_cond> tail_groups;
    std::vector<tfuncpart_collect_data> advanced;
};

// The file's text (UTF-8, CR LF).
std::string zh_file_text(const zh_condition_set& set);

// What a file must fit: the first number of the zone and the advanced panel's rows.
struct zh_read_limits {
    int32_t main_min = 1;
    int32_t part_count = 0;
};

struct zh_read_result {
    std::optional<zh_condition_set> set;  // absent when the file was refused
    int32_t error_line = 0;               // 1-based
    std::string error;
};

// Reads a file's text (UTF-8; CR LF or LF); lines before the first head are general lines.
zh_read_result read_zh_text(std::string_view text, const zh_read_limits& limits);

// The message for a refused file.
std::string zh_refused_text(const zh_read_result& r);

// ".zh" appended unless it occurs anywhere in the name.
std::string zh_file_name(const std::string& chosen);
