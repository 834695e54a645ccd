/*
 * Keeps the set of names of stores that loaded and lets it decide whether a save may run. Load and
 * save look up their routines in the registry through one helper.
 */
#include "shell/program_stores.h"

void program_stores::mark_loaded(store_id id, bool loaded) {
    if (loaded)
        loaded_.emplace(id.name);
    else if (const auto it = loaded_.find(id.name); it != loaded_.end())
        loaded_.erase(it);
}

const store_hooks* program_stores::hooks(store_id id) const {
    const store_row* row = registry_.find(id.name);
    // A store that nothing registered is noted, so a test sees it was needed.
    if (!row) note_unregistered_run(registry_.kind(), id.name);
    return row ? &row->hooks : nullptr;
}

void program_stores::load(store_id id) {
    // Cleared first, so a loader that throws during a reload leaves the store unloaded and a later
    // save skips it.
    mark_loaded(id, false);
    const store_hooks* h = hooks(id);
    if (!h || !h->load) return;
    h->load();
    mark_loaded(id);
}

bool program_stores::save(store_id id) {
    if (!loaded(id)) return false;
    const store_hooks* h = hooks(id);
    if (!h || !h->save) return false;
    h->save();
    return true;
}

// Looks the row up directly, so releasing an unregistered store is not noted as `hooks` would do.
void program_stores::release(store_id id) const {
    const store_row* row = registry_.find(id.name);
    if (row && row->hooks.release) row->hooks.release();
}
