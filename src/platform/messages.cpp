/*
 * Forwards the free functions to one process-wide sink pointer. It starts at the silent sink and
 * never becomes null, so the shorthands call through it unchecked.
 */
#include "platform/messages.h"

namespace {

class silent_sink final : public message_sink {
public:
    void show_message(const std::string&, const std::string&) override {}
    bool ask_yes_no(const std::string&, const std::string&, answer) override { return false; }
    answer ask_yes_no_cancel(const std::string&, const std::string&) override { return answer::cancel; }
    std::optional<std::string> choose_open_file(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> choose_save_file(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

silent_sink silent;
message_sink* installed = &silent;

}  // namespace

message_sink& messages() { return *installed; }

message_sink* set_message_sink(message_sink* sink) {
    message_sink* previous = installed;
    // Only the pointer is kept, so a sink must be replaced here before it is destroyed.
    installed = sink ? sink : &silent;
    // The silent sink is reported as nullptr, which this function takes back as silent, so passing
    // the result in again restores the earlier state.
    return previous == &silent ? nullptr : previous;
}

void show_message(const std::string& text, const std::string& caption) { messages().show_message(text, caption); }

bool ask_yes_no(const std::string& text, const std::string& caption, answer default_button) {
    return messages().ask_yes_no(text, caption, default_button);
}

answer ask_yes_no_cancel(const std::string& text, const std::string& caption) {
    return messages().ask_yes_no_cancel(text, caption);
}
