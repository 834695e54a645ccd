#pragma once
// A message sink that shows nothing and waits for no one, for the times when no box may open: a
// window made only so that the close can write what it holds, and an end of the program that no one
// watches. Each information box is kept, to be shown later or written to a log; each question takes
// its default button (Yes/No/Cancel: Cancel) and each file chooser chooses nothing, as if the user
// had pressed Enter or Esc.
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/messages.h"

class held_messages final : public message_sink {
public:
    struct box {
        std::string text;
        std::string caption;
        bool operator==(const box&) const = default;
    };

    // echo: where each box is also written as it comes, one line "message not shown: <text>"
    // (nullptr: nowhere).
    explicit held_messages(std::FILE* echo = nullptr) : echo_(echo) {}

    void show_message(const std::string& text, const std::string& caption) override;
    bool ask_yes_no(const std::string& text, const std::string& caption, answer default_button) override;
    answer ask_yes_no_cancel(const std::string& text, const std::string& caption) override;
    std::optional<std::string> choose_open_file(const std::string& caption, const std::string& filter,
                                                const std::string& folder) override;
    std::optional<std::string> choose_save_file(const std::string& caption, const std::string& filter,
                                                const std::string& folder) override;

    const std::vector<box>& boxes() const { return boxes_; }
    // The kept boxes, handed over and forgotten.
    std::vector<box> take() { return std::exchange(boxes_, {}); }

private:
    std::FILE* echo_;
    std::vector<box> boxes_;
};

// The boxes shown, in order, through the installed sink.
void show_messages(const std::vector<held_messages::box>& boxes);

// Installs a sink for the scope's life and puts back the one installed before.
class scoped_message_sink {
public:
    explicit scoped_message_sink(message_sink* sink) : previous_(set_message_sink(sink)) {}
    ~scoped_message_sink() { set_message_sink(previous_); }
    scoped_message_sink(const scoped_message_sink&) = delete;
    scoped_message_sink& operator=(const scoped_message_sink&) = delete;

private:
    message_sink* previous_;
};
