#pragma once
// The ten page windows the main window docks, and how a subsystem supplies its real page in place
// of the stand-in: register a factory under the page's object name before the main window is shown.
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QWidget;
class message_receiver;

struct page_info {
    const char* name;     // object name, e.g. "f_zh"
    const char* tab;      // tab of the page row, e.g. "ts_zh"
    const char* caption;  // tab caption, e.g. "vava"
};

// In the order the tabs stand in the page row.
const std::vector<page_info>& page_infos();
const page_info* find_page_info(const QString& name_or_caption);

struct page_window {
    QWidget* widget = nullptr;             // owned by the main window once created
    message_receiver* receiver = nullptr;  // null: the page ignores the notification messages
};
using page_factory = std::function<page_window(QWidget* owner)>;

void register_page_factory(const std::string& name, page_factory factory);
// The registered factory, or an empty one (the main window then creates a placeholder page).
page_factory registered_page_factory(const std::string& name);
