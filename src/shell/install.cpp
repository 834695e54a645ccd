#include "shell/install.h"

#include "store/store_registry.h"
#include "shell/playway_list.h"
#include "shell/settings_file_stores.h"
#include "shell/startup.h"

void install_shell_logic(logic_contract& c) {
    // The keys: store/store_registry.h.
    c.stores.push_back(
        {store_id::history,
         {"开奖数据", {.start = 90, .close = 10}, {[] { load_history(); }, [] { save_history(); }, {}}}});
    // The play-way dialog writes its list whenever it closes.
    c.stores.push_back({store_id::playway_list, {"玩法列表", {.start = 150}, {[] { load_playway_list(); }, {}, {}}}});
    declare_settings_file_stores(c);
}
