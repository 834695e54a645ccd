/*
 * Stores information boxes and answers questions and file choosers at once with a fixed result, so
 * that no caller waits.
 */
#include "platform/held_messages.h"

void held_messages::show_message(const std::string& text, const std::string& caption) {
    boxes_.push_back({text, caption});
    if (echo_) std::fprintf(echo_, "message not shown: %s\n", text.c_str());
}

bool held_messages::ask_yes_no(const std::string&, const std::string&, answer default_button) {
    return default_button == answer::yes;
}

answer held_messages::ask_yes_no_cancel(const std::string&, const std::string&) { return answer::cancel; }

std::optional<std::string> held_messages::choose_open_file(const std::string&, const std::string&, const std::string&) {
    return std::nullopt;
}

std::optional<std::string> held_messages::choose_save_file(const std::string&, const std::string&, const std::string&) {
    return std::nullopt;
}

// Pass boxes detached with take(): replaying a sink's own boxes() while that sink is installed
// would grow the vector being walked.
void show_messages(const std::vector<held_messages::box>& boxes) {
    for (const held_messages::box& b : boxes) show_message(b.text, b.caption);
}
