#pragma once
// Delivery of the notification messages to the main window and the page windows.
//
// The receivers are fixed by name and order: the main window first, so that its status line and
// alarms are current before any page reacts. Delivery is synchronous; an exception thrown by one
// receiver is reported as the default error box would and the broadcast goes on with the next.
#include <array>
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
    // The full broadcast, in delivery order.
    static constexpr std::array<std::string_view, 11> page_order{
        "f_main", "f_fxd", "f_zh", "f_tjq", "f_tdsh", "f_moredb", "f_predict", "f_zhgl", "f_zbpx", "f_set", "f_vedio"};
    // The chart broadcast, in delivery order.
    static constexpr std::array<std::string_view, 3> chart_order{"f_fxd", "f_tjq", "f_moredb"};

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
    std::array<message_receiver*, page_order.size()> receivers_{};
};
