#pragma once
// A message sink for tests: records every box the code shows and answers questions from a queue
// (the default button / Cancel / no file when the queue is empty). Installs itself for its lifetime.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/messages.h"

class recording_messages final : public message_sink {
public:
    struct entry {
        std::string kind;  // "message", "yes_no", "yes_no_cancel", "open", "save"
        std::string text;
        std::string caption;
        std::string folder{};                // where a file chooser opens (and the name it proposes)
        answer default_button = answer::no;  // of a yes/no question
    };

    recording_messages();
    ~recording_messages() override;

    void show_message(const std::string& text, const std::string& caption) override;
    // An empty answer queue takes the default button, as Enter would.
    bool ask_yes_no(const std::string& text, const std::string& caption, answer default_button) override;
    answer ask_yes_no_cancel(const std::string& text, const std::string& caption) override;
    std::optional<std::string> choose_open_file(const std::string& caption, const std::string& filter,
                                                const std::string& folder) override;
    std::optional<std::string> choose_save_file(const std::string& caption, const std::string& filter,
                                                const std::string& folder) override;

    std::deque<answer> answers;                    // for questions
    std::deque<std::optional<std::string>> files;  // for file choosers
    std::vector<entry> log;

    // Texts of all boxes, in order.
    std::vector<std::string> texts() const;
    bool saw(const std::string& text) const;
    bool saw_containing(const std::string& part) const;
    void clear() { log.clear(); }

private:
    message_sink* previous_;
};
