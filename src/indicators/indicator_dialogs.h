#pragma once
// The dialogs that the analysis window's signal chart and the indicator management page open, as
// typed calls: the filter options "过滤设置" (f_filter_zbpxz), the code dialog "指标操作" (f_zbcode),
// the custom-indicator dialog "添加自定义指标" (f_addselfzb) and the shell's list editor "编辑"
// (f_memo). The widgets provide them when the subsystem is installed; tests provide their own.
#include <optional>
#include <string>
#include <vector>

#include "shell/dialog_requests.h"
#include "shell/dialog_slot.h"
#include "shell/list_editor.h"

// "过滤设置": the value range (masked edits of four digits, read back as typed) and the filters.
struct filter_options_request {
    std::string from_text{};
    std::string to_text{};
};
struct analysis_filter_settings {
    std::string from_text{};
    std::string to_text{};
    std::optional<bool> rising{};  // "升降" ticked: true "升", false "降"
    std::optional<bool> odd{};     // "奇偶" ticked: true "奇数", false "偶数"
    std::optional<bool> prime{};   // "质合" ticked: true "质数", false "合数"
    bool tolerance = false;        // "是否容错"
};

// "指标操作": the formula and name of the view, the own sets to save it in and the set chosen at
// the start. Only "保存指标" answers; "复制代码" and "取消" give nothing.
struct indicator_code_request {
    std::string code{};
    std::string name{};
    std::vector<std::string> set_names{};
    int set_index = 0;
};
struct indicator_code_result {
    std::string code{};
    std::string name{};
    int set_index = 0;
};

// "添加自定义指标" / "修改自定义指标": the formula and name in the fields at the start.
struct custom_indicator_request {
    std::string caption{"添加自定义指标"};
    std::string formula{};
    std::string name{};
};
struct custom_indicator_result {
    std::string formula{};  // without blanks, compiled once to check it
    std::string name{};
};

struct indicator_dialog_slots {
    dialog_slot<std::optional<analysis_filter_settings>(const filter_options_request&)> filter_settings{
        "f_filter_zbpxz", "indicators"};
    dialog_slot<std::optional<indicator_code_result>(const indicator_code_request&)> indicator_code{"f_zbcode",
                                                                                                    "indicators"};
    dialog_slot<std::optional<custom_indicator_result>(const custom_indicator_request&)> custom_indicator{"f_addselfzb",
                                                                                                          "indicators"};
    dialog_slot<std::optional<list_edit_result>(const list_edit_request&)> list_editor{"f_memo", "shell"};
};
indicator_dialog_slots& indicator_dialogs();
