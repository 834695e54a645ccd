/*
 * Merges the registered stores and steps of one sequence with the caller's own entries into a
 * single list of closures sorted by key. Nothing runs here; the closures refer to `stores` and
 * `steps`, so both must outlive the list.
 */
#include "shell/program_sequence.h"

#include <algorithm>

std::vector<sequence_item> program_sequence(int sequence_keys::*key, program_stores& stores, const step_registry& steps,
                                            const std::function<void(program_stores&, store_id)>& store_work,
                                            std::vector<sequence_item> own, int from, int to) {
    std::vector<sequence_item> items;
    for (const sequence_entry& e : sequence_of(key, stores.registry(), steps, from, to)) {
        if (e.is_store)
            items.push_back({e.key, e.name, [&stores, store_work, name = e.name] { store_work(stores, {name}); }});
        else
            items.push_back({e.key, e.name, [&steps, name = e.name] { steps.run(name); }});
    }
    // `own` has not passed through `sequence_of`, so the range is applied here: `from` is
    // included, `to` is not.
    for (sequence_item& item : own) {
        if (item.key >= from && item.key < to) items.push_back(std::move(item));
    }
    // Stable, so at equal keys registered entries stay ahead of the caller's own.
    std::stable_sort(items.begin(), items.end(),
                     [](const sequence_item& a, const sequence_item& b) { return a.key < b.key; });
    return items;
}
