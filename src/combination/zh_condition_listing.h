#pragma once
// "显示条件" and "条件对错": the main-zone conditions as text in database/showcond.txt (GBK, CR LF),
// shown in the viewer. 条件对错 judges each condition against a drawn draw the user picks (would
// the condition have kept it?) and lists all lines, only the right or only the wrong ones; section
// titles, empty lines and the unjudged lines (不允许和历史数据相同, the tolerance range) always
// stand. Ticked advanced conditions close the list, unjudged.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "combination/zh_model.h"

// The list mode of 条件对错 (Tf_condchoice): 1 all, 2 the right ones, 3 (and 0, the dialog not
// confirmed) the wrong ones.
bool cond_line_wanted(int32_t mode, bool right);

// The draw judged: its row of work_set and the mode.
struct judged_draw {
    int32_t row = 0;
    int32_t mode = 1;
};

// The lines of 显示条件 over the lists as they stand (the regular list already collected); with a
// draw, those of 条件对错.
std::vector<std::string> condition_lines(const zh_model& window, const std::optional<judged_draw>& judge);

void N11Click(zh_model& window);  // 显示条件
// 条件对错: choose_issue is the issue chooser (nothing: the command ends), choose_mode the list-mode
// dialog (0 when it was not confirmed).
void N13Click(zh_model& window, const std::function<std::optional<std::string>()>& choose_issue,
              const std::function<int32_t()>& choose_mode);

inline constexpr const char* condition_list_file = "database/showcond.txt";
