#pragma once
// The user's own indicator sets as the analysis window and the indicator management page change
// them: which formulas may be stored, adding a member within the set's 200, and telling every
// page that the sets changed (msg_indicators_changed).
#include <functional>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* indicator_refused_text = "无权限使用该指标，或指标有误";

// True when the formula compiles on the current draw. Otherwise the user is told why: a compile
// error's own message (a number that is no integer, too many arguments, an evaluation context that
// is not ready), else "无权限使用该指标，或指标有误"; and false.
bool own_indicator_formula_accepted(const std::string& formula);
// Why the formula is refused (the message above), or nothing when it compiles. Shows nothing.
std::optional<std::string> formula_refusal(const std::string& formula);

// The names of the own sets, in order.
std::vector<std::string> own_set_names();
// The own set at the index, or nullptr outside the own sets.
struct tzbcollect_node;
tzbcollect_node* own_set(int index);
// "最多可添加200个指标"
std::string own_set_full_text();
// Appends (code, caption) to the own set; a full set is refused with a message (false), and an
// index outside the own sets changes nothing (false).
bool add_own_indicator(int set_index, const std::string& code, const std::string& caption);

// Broadcasts msg_indicators_changed to the main window and the pages. The window layer provides
// the sender when it is installed; until then nothing is sent.
void send_indicators_changed();
// Returns the sender it replaces (tests put it back).
std::function<void()> set_indicators_changed_sender(std::function<void()> sender);
