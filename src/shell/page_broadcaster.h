#pragma once
// Delivery of the notification messages to the main window and the page windows.
//
// The receivers are fixed by name and order: the main window first, so that its status line and
// alarms are current before any page reacts, then the pages in the order of the page table. A
// page's receiver is attached when its window is made (its registration supplies it). Delivery is synchronous; an
// exception thrown by one receiver is reported as the default error box would and the broadcast goes on with the next.
#include <vector>
#include <string>
#include <string_view>

class message_receiver {
public:
    virtual ~message_receiver() = default;
    // Handles one notification message; a receiver ignores the numbers it has no handler for.
    virtual void handle_message(int message) = 0;
};

class page_broadcaster {
public:
    // The full broadcast, in delivery order: "f_main", then the pages.
    static const std::vector<std::string_view>& page_order();
    // The chart broadcast, in delivery order.
    static const std::vector<std::string_view>& chart_order();

    // Registers (or with nullptr removes) the window of one of the names above. False for a name
    // that takes no part in the broadcasts.
    bool attach(std::string_view name, message_receiver* receiver);
    message_receiver* receiver(std::string_view name) const;

    void send_to_pages(int message) const;
    void send_to_chart_pages(int message) const;
    // One message to one window (the draw poll's message to the main window).
    void send_to(std::string_view name, int message) const;

private:
    static int slot_of(std::string_view name);
    static void deliver(message_receiver* receiver, int message);
    std::vector<message_receiver*> receivers_ = std::vector<message_receiver*>(page_order().size());
};
