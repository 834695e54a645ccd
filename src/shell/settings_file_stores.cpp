#include "shell/settings_file_stores.h"

#include "store/store_registry.h"
#include "shell/alarm_data.h"
#include "shell/alarm_files.h"
#include "shell/predict_xml.h"

void register_settings_file_stores() {
    register_store(store_id::alarm_settings,
                   {[] { load_alarm_files_reporting(); }, [] { save_loaded_alarm_files(); }, [] { clear_alarms(); }});
    register_store(store_id::predict_xml,
                   {[] { load_predict_xml(default_predict_xml_file()); },
                    [] { save_predict_xml(default_predict_xml_file()); }, [] { mlszh_schemes.clear(); }});
}
