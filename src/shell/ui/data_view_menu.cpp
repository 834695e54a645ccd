/*
 * Binds menu entries to command functions that know only the data_view_host interface, not the
 * main window. Choosing an entry wraps the window in a short-lived host and runs the command on
 * it. Stores, sound, broadcasts and the status line are forwarded to the window, while requests
 * for user input go to the static run functions of the dialogs.
 */
#include "shell/ui/data_view_menu.h"

#include <exception>

#include "platform/messages.h"
#include "shell/data_view_commands.h"
#include "shell/program_title.h"
#include "shell/ui/main_window_registry.h"
#include "shell/ui/tf_cpstyle.h"
#include "shell/ui/tf_main.h"
#include "shell/ui/tf_perm_style.h"
#include "shell/ui/tf_playway.h"

namespace {

// The main window as the commands' host: its stores, sound, broadcasts and status line, the
// shell's dialogs, and the window slots of the later subsystems.
class main_window_host final : public data_view_host {
public:
    // Holds a reference and no state of its own, so a host must not outlive the window it was made
    // for.
    explicit main_window_host(Tf_main& w) : w_(w) {}

    program_stores& stores() override { return w_.stores(); }
    void play_click_sound() override { w_.play_click_sound(); }
    void send_to_pages(int message) override { w_.send_to_pages(message); }
    void show_data_view_status() override { w_.show_data_view_status(); }

    std::optional<playway_result> choose_playway(const playway_request& r) override { return Tf_playway::run(r); }
    std::optional<draw_order_result> choose_draw_order(const draw_order_request& r) override {
        return Tf_perm_style::run(r);
    }
    std::optional<lottery_type_edit_result> edit_lottery_types(const lottery_type_edit_request& r) override {
        return Tf_cpstyle::run(r);
    }

private:
    Tf_main& w_;
};

// A command's error is shown as the program's error box; the window goes on.
void register_command(std::string_view entry, void (*command)(data_view_host&)) {
    // The lambda keeps just a plain function pointer; the window arrives with each call, so
    // nothing here ties the registration to one window.
    register_menu_command(entry, [command](Tf_main& w) {
        main_window_host host(w);
        // Qt does not support exceptions passing through its event handling, so a command's
        // failure has to end here.
        try {
            command(host);
        } catch (const std::exception& e) {
            show_message(e.what(), program_title);
        }
    });
}

}  // namespace

// A new command is a function written against data_view_host plus one line here; whatever else it
// needs from the window must first become a method of the host.
void register_data_view_commands() {
    register_command("n_playway", run_playway_command);
    register_command("n_perm_style", run_draw_order_command);
    register_command("n_gqcl", run_interval_command);
    register_command("n_sjbh", run_transform_command);
    register_command("n_saveset", run_profile_save_command);
    register_command("n_loadset", run_profile_load_command);
    register_command("n_zntj", run_recommendation_command);
    register_command("n_jzcondsearch", run_condition_search_command);
    register_command("n_cpstyle", run_lottery_type_command);
}
