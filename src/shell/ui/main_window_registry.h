#pragma once
// What the subsystems plug into the main window, registered by their install functions before the
// window is made: the handlers of the menu commands and the window-side slots. Page windows are
// registered in page_registry.h, stores and start-up steps in store/store_registry.h.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/named_registry.h"

class Tf_main;

// The handler of a menu entry whose action in the menu table is a command, by the entry's object
// name. Choosing an entry that nothing registered does nothing (the run is noted).
using menu_command = std::function<void(Tf_main&)>;
named_registry<menu_command>& menu_commands();
void register_menu_command(std::string_view entry, menu_command handler);

// Steps of the main window that other subsystems carry out, and how the window reaches the desktop.
struct main_window_slots {
    using window_step = std::function<void(Tf_main&)>;
    named_slot<window_step> reset_poll_and_tickers{"reset_poll_and_tickers"};  // the show handler: poll_idle := 1
    named_slot<window_step> check_server_update{"check_server_update"};        // server notice; offer a newer version
    named_slot<window_step> evaluate_alarms{"evaluate_alarms"};      // after the latest-draw label is rewritten
    named_slot<window_step> show_alarm_window{"show_alarm_window"};  // Timer_alarm's one-shot
    named_slot<window_step> poll_tick{"poll_tick"};                  // timer_nadrel: start a draw poll
    named_slot<window_step> refill_draw_grid{"refill_draw_grid"};    // the quick update: the maintenance grid
    // Gets only http(s) and local file addresses. False when the desktop could not open it.
    named_slot<std::function<bool(const std::string&)>> open_url{"open_url"};
    // Gets only absolute paths; started without a shell. False when it could not be started.
    named_slot<std::function<bool(const std::string& program, const std::vector<std::string>& args)>> start_program{
        "start_program"};

    // Every slot's name and whether something fills it, in the order above.
    std::vector<std::pair<std::string, bool>> filled() const;
};
main_window_slots& window_slots();
