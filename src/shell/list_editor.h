#pragma once
// The list editor "编辑": one item per line; on OK the caller gets the lines back (a new line adds
// an item, a removed line deletes it, an edited line changes it).
#include <string>
#include <vector>

inline constexpr const char* list_editor_caption = "编辑";
inline constexpr const char* list_editor_hint =
    "提示：增加项目请另起一行，删除项目则将其所在行去除，修改项目在其所在行修改。";

struct list_edit_request {
    std::string caption = list_editor_caption;
    std::vector<std::string> lines{};
    bool show_hint = true;  // the hint line under the text
};

struct list_edit_result {
    std::vector<std::string> lines{};  // as memo_lines reads the edited text
};
