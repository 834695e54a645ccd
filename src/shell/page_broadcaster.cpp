/*
 * Maps window names to slots in a fixed order and passes a message number to the receiver in each
 * slot. page_order() gives both the slot numbers and the size of receivers_, so the two agree. The
 * broadcasts and the single send all end in deliver. Receivers are plain pointers that are not
 * owned here, so a window has to be detached with nullptr before it is destroyed.
 */
#include "shell/page_broadcaster.h"

#include <exception>

#include "platform/messages.h"
#include "shell/page_table.h"
#include "shell/program_title.h"

const std::vector<std::string_view>& page_broadcaster::page_order() {
    // The lambda runs once, on the first call. "f_main" takes slot 0 and the ten ranked pages take
    // slots 1 to 10, starting with "f_fxd".
    static const std::vector<std::string_view> order = [] {
        std::vector<std::string_view> names{"f_main"};
        for (std::string_view page : pages_in_broadcast_order()) names.push_back(page);
        return names;
    }();
    return order;
}

const std::vector<std::string_view>& page_broadcaster::chart_order() {
    static const std::vector<std::string_view> order = pages_in_chart_order();
    return order;
}

int page_broadcaster::slot_of(std::string_view name) {
    for (std::size_t i = 0; i < page_order().size(); ++i) {
        if (page_order()[i] == name) return static_cast<int>(i);
    }
    return -1;
}

bool page_broadcaster::attach(std::string_view name, message_receiver* receiver) {
    const int slot = slot_of(name);
    if (slot < 0) return false;
    // A second attach under the same name replaces the earlier receiver.
    receivers_[static_cast<std::size_t>(slot)] = receiver;
    return true;
}

message_receiver* page_broadcaster::receiver(std::string_view name) const {
    const int slot = slot_of(name);
    return slot < 0 ? nullptr : receivers_[static_cast<std::size_t>(slot)];
}

void page_broadcaster::deliver(message_receiver* receiver, int message) {
    if (!receiver) return;  // a page that does not exist (yet) simply misses the message
    // The receiver's own failure must not keep the windows after it from hearing the news.
    try {
        receiver->handle_message(message);
    } catch (const std::exception& e) {
        show_message(e.what(), program_title);
    } catch (...) {
        show_message("未知错误", program_title);
    }
}

void page_broadcaster::send_to_pages(int message) const {
    // The vector is never resized, so a handler may attach a page during the loop; if its slot is
    // still to come, that page gets this message too.
    for (message_receiver* r : receivers_) deliver(r, message);
}

void page_broadcaster::send_to_chart_pages(int message) const {
    for (std::string_view name : chart_order()) deliver(receiver(name), message);
}

void page_broadcaster::send_to(std::string_view name, int message) const { deliver(receiver(name), message); }
