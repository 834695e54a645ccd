#pragma once
// Message boxes and file choosers of the program, shown with Qt. With ORVANTA_MESSAGE_REPORT set,
// each box also writes "message: <text>" to the standard error stream as it opens, so that a
// program run from a script can tell when it waits for its user.
#include "platform/messages.h"

class QWidget;
class QString;

class qt_message_sink final : public message_sink {
public:
    explicit qt_message_sink(QWidget* parent = nullptr) : parent_(parent) {}
    void set_parent(QWidget* parent) { parent_ = parent; }
    // From now on every box and question goes to `instead` and nothing opens (nullptr: shown
    // again). Set on the sink that shows, it holds whichever sink is installed at the moment.
    void redirect_to(message_sink* instead) { instead_ = instead; }

    void show_message(const std::string& text, const std::string& caption) override;
    bool ask_yes_no(const std::string& text, const std::string& caption, answer default_button) override;
    answer ask_yes_no_cancel(const std::string& text, const std::string& caption) override;
    std::optional<std::string> choose_open_file(const std::string& caption, const std::string& filter,
                                                const std::string& folder) override;
    std::optional<std::string> choose_save_file(const std::string& caption, const std::string& filter,
                                                const std::string& folder) override;

    // "描述(*.a;*.b)|*.a;*.b|..." -> "描述 (*.a *.b);;..."
    static QString qt_filter(const std::string& filter);

private:
    QWidget* parent_;
    message_sink* instead_ = nullptr;
};
