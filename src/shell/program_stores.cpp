#include "shell/program_stores.h"

void program_stores::load(store_id id) {
    slot& s = slots_[index(id)];
    s.loaded = false;
    if (!s.hooks.load) return;
    s.hooks.load();
    s.loaded = true;
}

bool program_stores::save(store_id id) {
    slot& s = slots_[index(id)];
    if (!s.loaded || !s.hooks.save) return false;
    s.hooks.save();
    return true;
}

const char* program_stores::name(store_id id) {
    switch (id) {
    case store_id::datainfo: return "datainfo";
    case store_id::procinfo: return "procinfo";
    case store_id::property_tables: return "property_tables";
    case store_id::lottery_types_file: return "lottery_types_file";
    case store_id::history: return "history";
    case store_id::alarm_settings: return "alarm_settings";
    case store_id::ssjh_library: return "ssjh_library";
    case store_id::lwrset: return "lwrset";
    case store_id::vergrid_default: return "vergrid_default";
    case store_id::indicator_sets: return "indicator_sets";
    case store_id::control_ini: return "control_ini";
    case store_id::predict_xml: return "predict_xml";
    case store_id::zhgl_xml: return "zhgl_xml";
    case store_id::count: break;
    }
    return "?";
}
