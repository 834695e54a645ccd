/*
 * Keeps the menu commands and the window slots in function-local statics, created at first use, so
 * registration does not depend on the initialisation order of other source files.
 */
#include "shell/ui/main_window_registry.h"

named_registry<menu_command>& menu_commands() {
    static named_registry<menu_command> commands("command");
    return commands;
}

void register_menu_command(std::string_view entry, menu_command handler) {
    menu_commands().add(entry, std::move(handler));
}

std::vector<std::pair<std::string, bool>> main_window_slots::filled() const {
    std::vector<std::pair<std::string, bool>> out;
    // Generic because the slots hold different function types; a new slot has to be added to this
    // list by hand.
    const auto add = [&out](const auto& slot) { out.emplace_back(slot.name(), slot.has()); };
    add(reset_poll_and_tickers);
    add(check_server_update);
    add(evaluate_alarms);
    add(show_alarm_window);
    add(poll_tick);
    add(refill_draw_grid);
    add(open_url);
    add(start_program);
    return out;
}

main_window_slots& window_slots() {
    static main_window_slots registered;
    return registered;
}
