#pragma once
// How a subsystem supplies its page window (and with it the page's message receiver): it registers
// a factory under the page's object name from its install function. The pages themselves, their
// tabs and their orders stand in the page table (shell/page_table.h). Without a registration the
// main window docks a placeholder page under that name. The main window calls the factory the
// first time the page is needed (shown, asked for, or saved at the close).
#include <functional>
#include <string_view>

#include "store/named_registry.h"

class QWidget;
class message_receiver;

// What a factory hands the main window: the new page, which the main window owns from then on,
// and the receiver of its notification messages (usually the page itself; null: the page ignores
// them).
class page_window {
public:
    page_window() = default;
    page_window(QWidget* page, message_receiver* receiver) : page_(page), receiver_(receiver) {}

    QWidget* page() const { return page_; }
    message_receiver* receiver() const { return receiver_; }

private:
    QWidget* page_ = nullptr;
    message_receiver* receiver_ = nullptr;
};
using page_factory = std::function<page_window(QWidget* owner)>;

named_registry<page_factory>& page_windows();
// An empty factory removes the registration.
void register_page_factory(std::string_view name, page_factory factory);
