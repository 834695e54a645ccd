/*
 * Plugs a subsystem's contract into the program's registries and can take it out again. Each
 * registration yields a function that restores the previous entry; these functions are kept with
 * the event subscriptions under the subsystem's name until withdrawal runs them.
 */
#include "shell/ui/subsystem_contract.h"

#include <algorithm>

namespace {

// A registered subsystem: its handlers, and how to put back what it replaced.
struct registered_subsystem {
    std::string name;
    std::vector<event_subscription> handlers;
    std::vector<std::function<void()>> put_back;
};

std::vector<registered_subsystem>& subsystems() {
    static std::vector<registered_subsystem> registered;
    return registered;
}

// The new entry is added at once, while the capture is initialised; only the restoring waits for
// the returned function. The registry is held by reference and must outlive that function.
template <class Registry, class Fn>
std::function<void()> add_and_remember(Registry& registry, const std::string& name, Fn fn) {
    return [&registry, name, previous = registry.add(name, std::move(fn))] { registry.add(name, previous); };
}

}  // namespace

void register_subsystem(subsystem_contract contract) {
    registered_subsystem r{contract.name, std::move(contract.handlers), {}};
    for (auto& [id, row] : contract.stores)
        r.put_back.push_back(add_and_remember(registered_stores(), store_name(id), std::move(row)));
    for (auto& [step, row] : contract.steps)
        r.put_back.push_back(add_and_remember(registered_steps(), step_name(step), std::move(row)));
    for (auto& [name, factory] : contract.pages)
        r.put_back.push_back(add_and_remember(page_windows(), name, std::move(factory)));
    for (auto& [entry, handler] : contract.commands)
        r.put_back.push_back(add_and_remember(menu_commands(), entry, std::move(handler)));
    // Calling an offer provides its answer now and returns the function that undoes it.
    for (const auto& offer : contract.offers) r.put_back.push_back(offer());
    subsystems().push_back(std::move(r));
}

std::vector<std::string> registered_subsystems() {
    std::vector<std::string> names;
    for (const registered_subsystem& s : subsystems()) names.push_back(s.name);
    return names;
}

void withdraw_subsystem(const std::string& name) {
    auto& all = subsystems();
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const registered_subsystem& s) { return s.name == name; });
    if (found == all.end()) return;
    // Undone last to first: if one contract replaced A with B and then B with C under one name,
    // the steps restore B, then A. Forward order would end with B.
    for (auto it = found->put_back.rbegin(); it != found->put_back.rend(); ++it) (*it)();
    all.erase(found);
}
