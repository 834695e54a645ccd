#include "shell/settings_file_stores.h"

#include "shell/alarm_data.h"
#include "shell/alarm_files.h"

void declare_settings_file_stores(logic_contract& c) {
    c.stores.push_back(
        {store_id::alarm_settings,
         {[] { load_alarm_files_reporting(); }, [] { save_loaded_alarm_files(); }, [] { clear_alarms(); }}});
}
