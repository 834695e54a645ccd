#include "shell/program_stores.h"

const store_hooks* program_stores::hooks(store_id id) const {
    const store_hooks* h = registry_.find(store_name(id));
    // A store that nothing registered is noted, so a test sees it was needed.
    if (!h) note_unregistered_run(registry_.kind(), store_name(id));
    return h;
}

void program_stores::load(store_id id) {
    loaded_[index(id)] = false;
    const store_hooks* h = hooks(id);
    if (!h || !h->load) return;
    h->load();
    loaded_[index(id)] = true;
}

bool program_stores::save(store_id id) {
    if (!loaded_[index(id)]) return false;
    const store_hooks* h = hooks(id);
    if (!h || !h->save) return false;
    h->save();
    return true;
}

void program_stores::release(store_id id) const {
    const store_hooks* h = registry_.find(store_name(id));
    if (h && h->release) h->release();
}
