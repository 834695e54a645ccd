#pragma once
// The alarm editor "警报设置（统计期包含当前分析期在内）" without its widgets: the six kinds of
// alarm with their fields, and the three texts each choice makes (caption, condition formula and
// the "@"-joined parameter text from which the editor is filled again on modify). A choice that
// makes several alarms ("任意码") joins the parts of each text with "\".
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* alarm_editor_caption = "警报设置（统计期包含当前分析期在内）";

enum alarm_kind : int {
    alarm_single_number = 0,  // 单码报警
    alarm_number_group = 1,   // 号码组报警
    alarm_tail_group = 2,     // 尾号组报警
    alarm_tail_shape = 3,     // 尾形态报警
    alarm_indicator = 4,      // 指标报警
    alarm_base = 5,           // 大底报警
};

enum alarm_indicator_subkind : int {
    indicator_value_omission = 0,  // 值遗漏
    indicator_repeat = 1,          // 遗传
    indicator_value_count = 2,     // 值出现次数
};

// The item lists of the editor's choices.
const std::vector<std::string>& alarm_number_items();         // "任意码", "01" .. "49"
const std::vector<std::string>& alarm_style_items();          // "遗漏", "出现次数"
const std::vector<std::string>& alarm_compare_items();        // ">", "<", "="
const std::vector<std::string>& alarm_tail_position_items();  // "尾1" .. "尾7"
const std::vector<std::string>& alarm_shape_items();          // "大" "小" "奇" "偶" "质" "合" "阴" "阳"
const std::vector<std::string>& alarm_base_style_items();     // "单选", "组选"

// The editor's fields with their design defaults; kept between uses of the editor. Counts are
// texts as typed; list choices are item indexes.
struct alarm_editor_fields {
    int kind = alarm_single_number;

    int dm_hm = 0;  // 0 "任意码", k the number k
    int dm_style = 0;
    std::string dm_qs = "5";
    std::string dm_compare = ">";
    std::string dm_cs = "3";
    bool dm_onlyone = false;

    std::string fs_hm = "01,02,03";
    int fs_style = 0;
    std::string fs_qs = "5";
    std::string fs_compare = ">";
    std::string fs_cs = "3";

    std::string whz_hm = "012";
    int whz_style = 0;
    std::string whz_qs = "5";
    std::string whz_compare = ">";
    std::string whz_cs = "3";

    int xt_w = 0;
    int xt_xt = 0;
    std::string xt_qs = "6";

    std::string zb_sel;  // display name, one blank, code
    int zb_subkind = indicator_value_omission;
    std::string zb_yl_z = "1,2";
    std::string zb_yl_qs = "5";
    std::string zb_cs_z = "1,2";
    std::string zb_cs_qs = "5";
    std::string zb_cs_compare = ">";
    std::string zb_cs_cs = "3";
    std::string zb_yc_qs = "2";

    std::string dd_content;  // the base; lines joined by '\n'
    int dd_style = 0;
    std::string dd_qs = "5";
    std::string dd_compare = "=";
    std::string dd_cs = "0";
};

// The editor's result: one part per alarm in each text, joined by "\".
struct alarm_texts {
    std::string caption;
    std::string formula;
    std::string param;
    bool addition = false;
};

struct alarm_build {
    std::optional<alarm_texts> texts;
    std::string message;  // why nothing was built (the editor stays open)
};

// "确定": trims the edits the kind reads (writing them back), checks them and builds the texts
// for work_main_count main numbers. Fails with "号码组不能为空！", "尾号组不能为空！",
// "请先选择指标。", "未选择指标值。", "大底中没有包含一注号码，请重新输入。" or, for a draw count
// that is no whole number, the conversion message.
alarm_build build_alarm_texts(alarm_editor_fields& fields);

// Fills the fields from a parameter text (modify). False for an empty parameter (a compound alarm,
// which cannot be modified). Missing or unreadable fields keep the editor's current values.
bool fill_alarm_fields(const std::string& param, alarm_editor_fields& fields);

// Splits an editor text at "\" into the parts of its alarms.
std::vector<std::string> alarm_text_parts(const std::string& text);

// The formula refused when it does not compile on the newest draw: the message naming it, or
// nothing when it compiles.
std::optional<std::string> alarm_formula_error(const std::string& formula);
