#pragma once
// The one-draw editor "修改组号" without its widgets: three masked edits (issue, main numbers,
// extra numbers) that the caller fills, shows or hides and reads back on OK. Shared by the draw
// maintenance window and the combination window.
#include <string>

// One draw as the three edits hold it.
struct draw_entry_text {
    std::string issue{};
    std::string main{};   // main numbers joined by "-"
    std::string extra{};  // extra numbers joined by "-" (or a single number)
};

inline constexpr const char* draw_editor_caption = "修改组号";
inline constexpr const char* draw_editor_issue_mask = "!9999999;1;_";

struct draw_edit_request {
    std::string caption = draw_editor_caption;
    draw_entry_text texts{};
    bool show_issue = true;  // each edit with its label
    bool show_main = true;
    bool show_extra = true;
    std::string main_mask = "!9-9-9-9-9-9-9-9-9;1;_";  // edit masks as "!99-99;1;_"
    std::string extra_mask = "!99;1;_";
};

// On OK: the three texts as the user left them (hidden edits keep the request's text).
using draw_edit_result = draw_entry_text;
