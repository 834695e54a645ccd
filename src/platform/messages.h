#pragma once
// The one way the core talks to the user: message boxes and file choosers behind an interface.
// The program installs the Qt implementation; tests install a recorder that also answers.
#include <optional>
#include <string>

enum class answer { yes, no, cancel };

class message_sink {
public:
    virtual ~message_sink() = default;
    // An information or error box with an OK button.
    virtual void show_message(const std::string& text, const std::string& caption) = 0;
    // A question with Yes and No; default_button (answer::yes or answer::no) is what Enter chooses.
    virtual bool ask_yes_no(const std::string& text, const std::string& caption, answer default_button) = 0;
    // A question with Yes, No and Cancel.
    virtual answer ask_yes_no_cancel(const std::string& text, const std::string& caption) = 0;
    // File choosers; filter as "描述(*.ext)|*.ext". Empty result: the user cancelled.
    virtual std::optional<std::string> choose_open_file(const std::string& caption, const std::string& filter,
                                                        const std::string& folder) = 0;
    virtual std::optional<std::string> choose_save_file(const std::string& caption, const std::string& filter,
                                                        const std::string& folder) = 0;
};

// The installed sink; before anything is installed, a silent sink that answers No and Cancel.
message_sink& messages();
// Installs a sink (not owned); nullptr restores the silent one. Returns the previous sink.
message_sink* set_message_sink(message_sink* sink);

// Shorthands used throughout the core. The default caption is the program's title.
void show_message(const std::string& text, const std::string& caption = "提示");
// No is the default button unless the caller names Yes (the common answer of a harmless question).
bool ask_yes_no(const std::string& text, const std::string& caption = "提示", answer default_button = answer::no);
answer ask_yes_no_cancel(const std::string& text, const std::string& caption = "提示");
