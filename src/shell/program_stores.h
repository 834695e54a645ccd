#pragma once
// Whether each store of the program loaded.
//
// A start that stopped part-way (a damaged file, a value out of range) leaves the later stores
// unloaded; closing then writes only the stores that loaded, so defaults or empty lists never
// replace the user's files. The routines of the stores come from their registrations.
#include <set>
#include <string>
#include <string_view>

#include "store/store_registry.h"

class program_stores {
public:
    explicit program_stores(const store_registry& registry = registered_stores()) : registry_(registry) {}

    bool loaded(store_id id) const { return loaded_.count(id.name) > 0; }
    // For stores loaded outside the start-up (a page that loads its own settings file).
    void mark_loaded(store_id id, bool loaded = true);

    // Runs the loader; the store counts as loaded only when it returned normally. Errors travel to
    // the caller. Without a loader nothing happens and the store stays unloaded.
    void load(store_id id);
    // Runs the saver when the store was loaded. True when it wrote. Errors travel to the caller.
    bool save(store_id id);
    // Runs the release routine, whether or not the store loaded. Errors travel to the caller.
    void release(store_id id) const;

    const store_registry& registry() const { return registry_; }

private:
    const store_hooks* hooks(store_id id) const;

    const store_registry& registry_;
    std::set<std::string, std::less<>> loaded_;
};
