#include "shell/ui/main_window_commands.h"

#include <QAction>
#include <QTabBar>
#include <QTimer>
#include <QUrl>
#include <optional>
#include <string>
#include <vector>

#include "store/settings.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "shell/external_programs.h"
#include "shell/menu_table.h"
#include "shell/page_table.h"
#include "shell/ui/help_viewer.h"
#include "shell/ui/main_window_registry.h"
#include "shell/ui/skins.h"
#include "shell/ui/tf_main.h"

namespace {

// A menu entry that starts a desktop program: "计算器" or "记事本". Without one, or when it does not
// start, the user learns what could not be opened instead of seeing nothing happen.
void start_found_program(Tf_main& w, const std::string& what, const std::vector<std::string>& candidates) {
    w.play_click_sound();
    const std::string program = first_installed(candidates);
    if (program.empty())
        show_message(program_missing_text(what, candidates));
    else if (!window_slots().start_program(program, std::vector<std::string>{}))
        show_message(open_failed_text(what, program));
}

// A help page in the desktop's browser, or in the program's own viewer when the desktop has none.
void open_help_page(const std::string& file) {
    if (!window_slots().open_url(QUrl::fromLocalFile(QString::fromStdString(file)).toString().toStdString()))
        show_help_viewer(file);
}

void open_help(Tf_main& w) {
    w.play_click_sound();
    if (file_exists(help_file_path()))
        open_help_page(help_file_path());
    else
        show_message(help_missing_text);
    if (file_exists(help_start_page_path())) open_help_page(help_start_page_path());
}

void toggle_tickers(Tf_main& w) {
    const bool on = !w.menu_item_checked("n_ggroll");
    w.check_menu_item("n_ggroll", on);
    w.run_tickers(on);
}

void load_skin(Tf_main&) {
    const std::optional<std::string> file = messages().choose_open_file("载入", skin_file_filter, app_dir());
    if (file && !file->empty()) load_skin_file(*file);  // nothing is saved
}

void close_current_tab(Tf_main& w) { w.close_current_tab(); }

}  // namespace

void register_main_window_commands() {
    register_menu_command("n_jsq", [](Tf_main& w) { start_found_program(w, "计算器", calculator_candidates()); });
    register_menu_command("n_jsb", [](Tf_main& w) { start_found_program(w, "记事本", text_editor_candidates()); });
    register_menu_command("n_ggroll", toggle_tickers);
    register_menu_command("n_changeskin", [](Tf_main&) {
        cpdatainfo.i_skin_index = next_skin_index(cpdatainfo.i_skin_index, skin_count());
        activate_skin(cpdatainfo.i_skin_index);
    });
    register_menu_command("N16", load_skin);
    register_menu_command("n_forbiddenskin", [](Tf_main&) {
        cpdatainfo.i_skin_index = -1;
        deactivate_skin();
    });
    register_menu_command("n_help", open_help);
    register_menu_command("mi_close", close_current_tab);
}
