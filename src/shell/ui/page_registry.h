#pragma once
// How a subsystem supplies its page window (and with it the page's message receiver): it registers
// a factory under the page's object name from its install function. The pages themselves, their
// tabs and their orders stand in the page table (shell/page_table.h). Without a registration the
// main window docks a placeholder page under that name.
#include <functional>
#include <string_view>

#include "store/named_registry.h"

class QWidget;
class message_receiver;

struct page_window {
    QWidget* widget = nullptr;             // owned by the main window once created
    message_receiver* receiver = nullptr;  // null: the page ignores the notification messages
};
using page_factory = std::function<page_window(QWidget* owner)>;

named_registry<page_factory>& page_windows();
// An empty factory removes the registration.
void register_page_factory(std::string_view name, page_factory factory);
