#pragma once
// The files the program loads at start-up and writes back when it closes.
//
// Each store remembers whether it was loaded. A start that stopped part-way (a damaged file, a
// value out of range) leaves the later stores unloaded; closing then writes only the stores that
// loaded, so defaults or empty lists never replace the user's files.
#include <array>
#include <functional>

enum class store_id : int {
    datainfo,            // "save/datainfo.ini", the settings record
    procinfo,            // "database/procinfo.ini", the data version (never written on close)
    property_tables,     // "save/property_wh.ini" and "save/property_sx.ini"
    lottery_types_file,  // "database/cps.typ" (never written on close)
    history,             // the draw history of the current type, base_set
    alarm_settings,      // the default alarm file and "save/alarm_calc.xml"
    ssjh_library,        // "save/zhgl_ssjh_gs_library.txt"
    lwrset,              // "save/lwrset.lwr" (never written on close)
    vergrid_default,     // the default trend-chart grid file
    indicator_sets,      // the system and own indicator sets; the own sets are written on close
    control_ini,         // "save/control.ini"
    predict_xml,         // the prediction schemes of the current play way
    zhgl_xml,            // "save/zhgl_xml_file.xml"
    count
};

inline constexpr int store_count = static_cast<int>(store_id::count);

struct store_hooks {
    std::function<void()> load;
    std::function<void()> save;
};

class program_stores {
public:
    store_hooks& hooks(store_id id) { return slots_[index(id)].hooks; }
    bool loaded(store_id id) const { return slots_[index(id)].loaded; }
    // For stores loaded outside the start-up (a page that loads its own settings file).
    void mark_loaded(store_id id, bool loaded = true) { slots_[index(id)].loaded = loaded; }

    // Runs the load hook; the store counts as loaded only when the hook returned normally.
    // Errors travel to the caller. Without a hook nothing happens and the store stays unloaded.
    void load(store_id id);
    // Runs the save hook when the store was loaded. True when it wrote. Errors travel to the caller.
    bool save(store_id id);

    static const char* name(store_id id);

private:
    static std::size_t index(store_id id) { return static_cast<std::size_t>(id); }
    struct slot {
        store_hooks hooks;
        bool loaded = false;
    };
    std::array<slot, store_count> slots_{};
};
