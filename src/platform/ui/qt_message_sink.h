#pragma once
// Message boxes and file choosers of the program, shown with Qt.
#include "platform/messages.h"

class QWidget;
class QString;

class qt_message_sink final : public message_sink {
public:
    explicit qt_message_sink(QWidget* parent = nullptr) : parent_(parent) {}
    void set_parent(QWidget* parent) { parent_ = parent; }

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
};
