/*
 * Gathers what the shell contributes to the program: start-up steps and request handlers collect
 * in one local contract, while menu commands, pages and window slots go straight to their own
 * registries. The contract is handed over last.
 */
#include "shell/ui/install.h"

#include <utility>

#include "store/store_registry.h"
#include "shell/dialog_requests.h"
#include "shell/install.h"
#include "shell/page_request.h"
#include "shell/ui/data_view_menu.h"
#include "shell/ui/desktop_services.h"
#include "shell/ui/draw_poll_host.h"
#include "shell/ui/main_window_commands.h"
#include "shell/ui/program_pictures.h"
#include "shell/ui/server_update.h"
#include "shell/ui/subsystem_contract.h"
#include "shell/ui/tf_alarm.h"
#include "shell/ui/tf_formwait.h"
#include "shell/ui/tf_gxsjq.h"
#include "shell/ui/tf_hmtj.h"
#include "shell/ui/tf_main.h"
#include "shell/ui/tf_vedio.h"
#include "shell/ui/tf_set.h"

void install_shell() {
    subsystem_contract c("shell");
    install_shell_logic(c);
    // The lambda puts the loading off until the step runs; installing reads no picture.
    c.steps.push_back({program_step::pictures, {[] { load_program_pictures(); }, {.start = 50}}});
    register_desktop_services();
    register_main_window_commands();
    register_data_view_commands();
    install_draw_maintenance();
    register_draw_poll();
    register_server_update();
    register_frequency_counter();
    register_video_page();
    c.offer<page_request>([](const page_request& r) {
        // A page asked for while there is no main window is dropped silently.
        if (f_main) f_main->make_page(QString::fromStdString(r.page));
    });
    c.offer<wait_box_request>(
        [](const wait_box_request& r) { f_formwait()->show_text(QString::fromStdString(r.text)); });
    register_alarm_window_slots();
    register_settings_page();
    // The move empties c, so each step and offer has to be added before this line.
    register_subsystem(std::move(c));
}
