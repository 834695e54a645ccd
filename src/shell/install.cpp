#include "shell/install.h"

#include "core/store/store_registry.h"
#include "shell/control_file.h"
#include "shell/playway_list.h"
#include "shell/settings_file_stores.h"
#include "shell/startup.h"

void install_shell_logic() {
    register_store(store_id::history, {[] { load_history(); }, [] { save_history(); }, {}});
    // Read and write errors are reported inside, and the start or the close goes on.
    register_store(store_id::control_ini, {[] { load_control_ini(); }, [] { save_control_ini(); }, {}});
    // The play-way dialog writes its list whenever it closes.
    register_store(store_id::playway_list, {[] { load_playway_list(); }, {}, {}});
    register_settings_file_stores();
}
