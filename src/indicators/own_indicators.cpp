/*
 * Checks formulas, reads and extends the own indicator sets, and announces changes through one
 * replaceable callback. Adding a member neither checks its formula nor sends the notice, so a
 * caller runs own_indicator_formula_accepted before add_own_indicator and send_indicators_changed
 * after it.
 */
#include "indicators/own_indicators.h"

#include <utility>

#include "store/evaluation_state.h"
#include "store/indicator_sets.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "platform/messages.h"

namespace {
std::function<void()>& sender() {
    static std::function<void()> f;
    return f;
}
}  // namespace

// A refusal arises in two ways: compile returns nil, answered with the general text, or throws
// orvanta_error, whose own message is passed on.
std::optional<std::string> formula_refusal(const std::string& formula) {
    try {
        if (!formula_compiler.compile(formula).is_nil()) return std::nullopt;
    } catch (const orvanta_error& e) {
        return std::string(e.what());
    }
    return std::string(indicator_refused_text);
}

bool own_indicator_formula_accepted(const std::string& formula) {
    const auto refusal = formula_refusal(formula);
    if (refusal) show_message(*refusal);
    return !refusal;
}

std::vector<std::string> own_set_names() {
    std::vector<std::string> names;
    for (const tzbcollect_node& set : live_sets(indicator_sets.own_sets, indicator_sets.own_count))
        names.push_back(set.name);
    return names;
}

tzbcollect_node* own_set(int index) {
    // An index has to lie below both the count of own sets and the container's size.
    if (index < 0 || index >= indicator_sets.own_count || index >= static_cast<int>(indicator_sets.own_sets.size()))
        return nullptr;
    return &indicator_sets.own_sets[static_cast<std::size_t>(index)];
}

std::string own_set_full_text() { return "最多可添加" + std::to_string(tzbcollect_node::capacity) + "个指标"; }

bool add_own_indicator(int set_index, const std::string& code, const std::string& caption) {
    require_type_state_unfrozen();
    tzbcollect_node* set = own_set(set_index);
    if (!set) return false;
    // Tested before add, so a full set stays unchanged.
    if (set->entry_count >= tzbcollect_node::capacity) {
        show_message(own_set_full_text());
        return false;
    }
    set->add(code, caption);
    return true;
}

void send_indicators_changed() {
    if (sender()) sender()();
}

std::function<void()> set_indicators_changed_sender(std::function<void()> f) {
    return std::exchange(sender(), std::move(f));
}
