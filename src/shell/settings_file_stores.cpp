/*
 * Declares the alarm files as one store: its keys in the program's sequences and the routines that
 * load, save and clear them.
 */
#include "shell/settings_file_stores.h"

#include "shell/alarm_data.h"
#include "shell/alarm_files.h"

void declare_settings_file_stores(logic_contract& c) {
    c.stores.push_back(
        {store_id::alarm_settings,
         {"警报设置",
          {.start = 110, .close = 70, .shape_save = 20, .shape_load = 10, .profile_save = 40, .profile_load = 70},
          {[] { load_alarm_files_reporting(); }, [] { save_loaded_alarm_files(); }, [] { clear_alarms(); }}}});
}
