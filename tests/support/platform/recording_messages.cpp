/*
 * Each call first appends an entry to the log and then, where a reply is due, takes the front of a
 * queue, so a test fills the queues in the order the code will ask. Both kinds of question draw
 * from answers and both choosers from files. The queries at the end look only at the text field of
 * the entries, not at captions.
 */
#include "support/platform/recording_messages.h"

#include <algorithm>

// What set_message_sink returns is kept and installed again by the destructor, so nested recorders
// must go in the reverse order of their making.
recording_messages::recording_messages() : previous_(set_message_sink(this)) {}

recording_messages::~recording_messages() { set_message_sink(previous_); }

void recording_messages::show_message(const std::string& text, const std::string& caption) {
    log.push_back({"message", text, caption});
}

bool recording_messages::ask_yes_no(const std::string& text, const std::string& caption, answer default_button) {
    log.push_back({"yes_no", text, caption, {}, default_button});
    if (answers.empty()) return default_button == answer::yes;
    const answer a = answers.front();
    answers.pop_front();
    // A queued cancel counts as no here, since only yes gives true.
    return a == answer::yes;
}

answer recording_messages::ask_yes_no_cancel(const std::string& text, const std::string& caption) {
    log.push_back({"yes_no_cancel", text, caption});
    if (answers.empty()) return answer::cancel;
    const answer a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<std::string> recording_messages::choose_open_file(const std::string& caption, const std::string& filter,
                                                                const std::string& folder) {
    // The filter goes into the entry's text, so texts() and saw() find a chooser by its filter,
    // not its caption.
    log.push_back({"open", filter, caption, folder});
    // A queued nullopt is handed on like a path, so a test can cancel one chooser and answer the
    // next.
    if (files.empty()) return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
}

std::optional<std::string> recording_messages::choose_save_file(const std::string& caption, const std::string& filter,
                                                                const std::string& folder) {
    log.push_back({"save", filter, caption, folder});
    if (files.empty()) return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
}

std::vector<std::string> recording_messages::texts() const {
    std::vector<std::string> out;
    for (const auto& e : log) out.push_back(e.text);
    return out;
}

bool recording_messages::saw(const std::string& text) const {
    return std::any_of(log.begin(), log.end(), [&](const entry& e) { return e.text == text; });
}

bool recording_messages::saw_containing(const std::string& part) const {
    return std::any_of(log.begin(), log.end(), [&](const entry& e) { return e.text.find(part) != std::string::npos; });
}
