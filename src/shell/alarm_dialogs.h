#pragma once
// What the alarm page's dialogs are opened with and hand back.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/alarm_list_editing.h"

// The alarm editor: a new alarm from the choices of its last use, or an alarm to modify.
struct alarm_edit_request {
    std::optional<std::string> param{};  // the alarm's parameter text when modifying
};

// "条件复合" (f_tjfh): the chosen alarms' captions; the relation and the name typed.
inline constexpr const char* compound_dialog_caption = "条件复合";
struct compound_request {
    std::vector<std::string> captions{};
};
struct compound_choice {
    compound_relation relation = compound_relation::and_;
    std::string caption{};
};

// The one-line edit "修改" (f_edit).
inline constexpr const char* line_edit_caption = "修改";
struct line_edit_request {
    std::string caption = line_edit_caption;
    std::string label{};
    std::string text{};
};

// The alarm editor's value edits: the values 0..200 offered by the value picker, the checked ones
// joined by ",".
inline constexpr const char* value_choice_caption = "(取值选择)";
inline constexpr int32_t alarm_value_min = 0;
inline constexpr int32_t alarm_value_max = 200;
std::string join_values(const std::vector<int32_t>& values);
