#include "shell/install.h"

#include "store/store_registry.h"
#include "shell/playway_list.h"
#include "shell/settings_file_stores.h"
#include "shell/startup.h"

void install_shell_logic(logic_contract& c) {
    c.stores.push_back({store_id::history, {[] { load_history(); }, [] { save_history(); }, {}}});
    // The play-way dialog writes its list whenever it closes.
    c.stores.push_back({store_id::playway_list, {[] { load_playway_list(); }, {}, {}}});
    declare_settings_file_stores(c);
}
