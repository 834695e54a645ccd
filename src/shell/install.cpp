#include "shell/install.h"

#include "store/store_registry.h"
#include "shell/control_file.h"
#include "shell/playway_list.h"
#include "shell/settings_file_stores.h"
#include "shell/startup.h"
#include "shell/vergrid_files.h"
#include "shell/zhgl_xml.h"

void install_shell_logic() {
    register_store(store_id::history, {[] { load_history(); }, [] { save_history(); }, {}});
    // Read and write errors are reported inside, and the start or the close goes on.
    register_store(store_id::control_ini, {[] { load_control_ini(); }, [] { save_control_ini(); }, {}});
    // The play-way dialog writes its list whenever it closes.
    register_store(store_id::playway_list, {[] { load_playway_list(); }, {}, {}});
    register_settings_file_stores();
    // The trend charts load with the start; a default file that cannot be read stays unloaded and is
    // therefore not overwritten at close.
    register_store(store_id::vergrid_default, {[] { load_vergrid_default(); }, [] { save_vergrid_default(); }, {}});
    // The search plans load with the start and on each type or play-way change (program_stores::load).
    register_store(store_id::zhgl_xml, {[] { load_zhgl_xml(); }, [] { save_zhgl_xml(); }, {}});
}
