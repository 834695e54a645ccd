/*
 * Holds the two process-wide tables of stores and steps and merges them into ordered sequences.
 * Rows arrive singly or through register_logic; sequence_of then reads both tables without
 * changing them.
 */
#include "store/store_registry.h"

#include <algorithm>

store_registry& registered_stores() {
    static store_registry stores("store");
    return stores;
}

void register_store(store_id id, store_row row) { registered_stores().add(id.name, std::move(row)); }

step_registry& registered_steps() {
    static step_registry steps("step");
    return steps;
}

void register_step(program_step step, std::function<void()> work, sequence_keys keys) {
    registered_steps().add(step.name, {std::move(work), keys});
}

std::vector<sequence_entry> sequence_of(int sequence_keys::*key, const store_registry& stores,
                                        const step_registry& steps, int from, int to) {
    std::vector<sequence_entry> out;
    const auto take = [&](const std::string& name, const sequence_keys& keys, bool is_store) {
        const int k = keys.*key;
        // Key 0 stays out even if from is 0 or less; to is exclusive, so a range 1 to 1000 leaves
        // key 1000 to the next.
        if (k > 0 && k >= from && k < to) out.push_back({k, name, is_store});
    };
    for (const std::string& name : stores.names()) take(name, stores.find(name)->keys, true);
    for (const std::string& name : steps.names()) take(name, steps.find(name)->keys, false);
    // Stable, so rows with equal keys keep the order they were taken in: stores before steps.
    std::stable_sort(out.begin(), out.end(),
                     [](const sequence_entry& a, const sequence_entry& b) { return a.key < b.key; });
    return out;
}

// Moves the rows out and empties the contract, so a second call with it registers nothing.
void register_logic(logic_contract& contract) {
    for (auto& [id, row] : contract.stores) register_store(id, std::move(row));
    for (auto& [step, row] : contract.steps) registered_steps().add(step.name, std::move(row));
    contract.stores.clear();
    contract.steps.clear();
}
