#pragma once
// An advanced condition as the panel and its builder dialogs hand it to each other: a caption of
// list lines (each ending ";", after an optional tolerance head "E|from-to,") and a formula
// "combine_cond(" + each line's sub-formula + "," + from + "," + to + ")", which holds when the
// number of failing lines lies in from..to. The builders keep the same content in ".fsf" files.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the panel hands to a builder and gets back on OK.
struct adv_condition {
    std::string caption{};
    std::string formula{};
};

// A builder's list with its tolerance controls: line i has the sub-formula line_formulas[i].
struct adv_settings {
    std::vector<std::string> lines{};
    std::vector<std::string> line_formulas{};
    bool rc = false;            // 容错 (cb_rc)
    std::string rc_from = "0";  // e_rc_from as typed
    std::string rc_to = "0";    // e_rc_to as typed
};

// The text without leading and trailing characters below code 33 (blanks, tabs, control characters).
std::string trim_controls(std::string_view text);

// OK: the caption and formula of the list (both empty for an empty list). The range is written
// trimmed and not checked: a range that is no number reaches the compiler unchanged.
adv_condition build_adv_condition(const adv_settings& s);

// The dialog's show: the lines of the caption, one sub-formula slot per line filled from the
// formula's depth-0 members, and, with a tolerance head, the ticked box and the range. Without a
// head the box is unticked and the range is `range_kept` (the edits keep their texts). Sub-formulas
// beyond the caption's lines are dropped: the lines are what the user sees and OK rebuilds.
adv_settings parse_adv_condition(const adv_condition& c, const adv_settings& range_kept);

// ---- ".fsf" files (过滤设置文件) ----
inline constexpr std::string_view fsf_filter = "过滤设置文件(*.fsf)|*.fsf";
inline constexpr std::string_view fsf_save_title = "保存文件";
inline constexpr std::string_view fsf_open_title = "打开文件";

// The name a save writes: ".fsf" appended unless the file's name (not its folder) holds it anywhere.
std::string fsf_file_name(const std::string& chosen);
// The file's text (UTF-8, CR LF): the line count, each line and its sub-formula, the box as "1" or
// "0", the range as typed.
std::string fsf_text(const adv_settings& s);
// The text read back; nothing when it is not such a file (the count is no number, or fewer lines
// than it announces), so a damaged file changes nothing.
std::optional<adv_settings> parse_fsf(std::string_view text);
// The message for a file that parse_fsf refuses.
std::string fsf_damaged_text(const std::string& file);
