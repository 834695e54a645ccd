#include "store/store_registry.h"

#include <array>

namespace {
// In the order of the enumerations.
constexpr std::array<const char*, store_count> store_names{
    "datainfo",       "procinfo",     "property_tables", "lottery_types_file", "history",
    "alarm_settings", "ssjh_library", "lwrset",          "vergrid_default",    "indicator_sets",
    "control_ini",    "predict_xml",  "zhgl_xml",        "playway_list"};
constexpr std::array<const char*, program_step_count> step_names{
    "pictures", "current_type", "rebuild_work_set", "evaluation_context", "classify_newest_draw", "exit_conditions"};
static_assert(store_names.back() != nullptr && step_names.back() != nullptr, "a name for every store and step");
}  // namespace

const char* store_name(store_id id) { return store_names.at(static_cast<std::size_t>(id)); }

store_registry& registered_stores() {
    static store_registry stores("store");
    return stores;
}

void register_store(store_id id, store_hooks hooks) { registered_stores().add(store_name(id), std::move(hooks)); }

const char* step_name(program_step step) { return step_names.at(static_cast<std::size_t>(step)); }

step_registry& registered_steps() {
    static step_registry steps("step");
    return steps;
}

void register_step(program_step step, std::function<void()> work) {
    registered_steps().add(step_name(step), std::move(work));
}

void register_logic(logic_contract& contract) {
    for (auto& [id, hooks] : contract.stores) register_store(id, std::move(hooks));
    for (auto& [step, work] : contract.steps) register_step(step, std::move(work));
    contract.stores.clear();
    contract.steps.clear();
}
