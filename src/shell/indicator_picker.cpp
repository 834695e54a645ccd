/*
 * Builds the filtered tree of indicator sets and carries the user's choice to a cleaned code and
 * name. start picks the source and fills the tree through picker_sets; after that select,
 * formula_input or the setters overwrite the two fields, the latest one winning, and accept turns
 * them into the result. System sets are filtered as whole sets and own sets pair by pair, both by
 * the "f_" mark in the codes. The tree holds copies, so the source is needed only while start
 * runs.
 */
#include "shell/indicator_picker.h"

#include <algorithm>

#include "store/formula_text.h"
#include "store/indicator_sets.h"
#include "platform/messages.h"
#include "shell/dialog_requests.h"

// The second-zone set has to stay last and keep its "f_" codes, because picker_sets recognises it
// by both.
std::vector<picker_indicator_set> default_indicator_sets::system_sets() const {
    return {
        {"常用指标",
         {{"z_hz", "主区和值"},
          {"z_aver", "主区平均值"},
          {"z_dsgs", "主区大数个数"},
          {"z_jsgs", "主区奇数个数"},
          {"z_zsgs", "主区质数个数"},
          {"z_ac", "主区AC值"}}},
        {"副区指标", {{"f_num1", "副号一"}, {"f_hz", "副区和值"}, {"f_cz", "副区差值"}}},
    };
}

namespace {
// The mark counts anywhere in the code, not just at its start, so an own formula that uses a
// second-zone indicator is treated as second-zone as well.
bool is_extra_code(const std::string& code) { return code.find("f_") != std::string::npos; }

std::vector<picker_indicator_set> converted(const std::vector<tzbcollect_node>& sets, int32_t count) {
    std::vector<picker_indicator_set> out;
    for (const tzbcollect_node& node : live_sets(sets, count)) {
        picker_indicator_set set{node.name, {}};
        for (int32_t i = 0; i < node.entry_count; ++i) {
            const auto& e = node.entries[static_cast<std::size_t>(i)];
            set.pairs.push_back({e.code, e.caption});
        }
        out.push_back(std::move(set));
    }
    return out;
}
}  // namespace

bool program_indicator_sets::empty() const { return indicator_sets.system_count == 0 && indicator_sets.own_count == 0; }

std::vector<picker_indicator_set> program_indicator_sets::system_sets() const {
    // The fixed list steps in only when both counts are zero. With own sets but no system sets,
    // this returns an empty list and the picker shows the own sets alone.
    if (empty()) return default_indicator_sets{}.system_sets();
    return converted(indicator_sets.system_sets, indicator_sets.system_count);
}

std::vector<picker_indicator_set> program_indicator_sets::own_sets() const {
    return converted(indicator_sets.own_sets, indicator_sets.own_count);
}

std::vector<picker_indicator_set> picker_sets(const indicator_set_source& source, int choose_mode) {
    std::vector<picker_indicator_set> out;
    const auto system = source.system_sets();
    // The last system set is the second zone's. A shape without a second zone has none: its sets
    // hold no second-zone indicator, and every one of them is a main-zone set.
    const bool last_is_extra =
        !system.empty() && std::any_of(system.back().pairs.begin(), system.back().pairs.end(),
                                       [](const picker_indicator& p) { return is_extra_code(p.code); });
    // With the fixed list, mode 1 keeps "常用指标", mode 2 keeps "副区指标" and mode 0 keeps both.
    for (std::size_t i = 0; i < system.size(); ++i) {
        const bool extra = last_is_extra && i + 1 == system.size();
        if (choose_mode == 1 && extra) continue;
        if (choose_mode == 2 && !extra) continue;
        out.push_back(system[i]);
    }
    for (const auto& set : source.own_sets()) {
        picker_indicator_set kept{set.name, {}};
        for (const auto& pair : set.pairs) {
            const bool extra = is_extra_code(pair.code);
            if (choose_mode == 1 && extra) continue;
            if (choose_mode == 2 && !extra) continue;
            kept.pairs.push_back(pair);
        }
        out.push_back(std::move(kept));
    }
    return out;
}

std::string normalize_indicator_code(const std::string& code) {
    std::string out = strip_spaces(code);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

void indicator_picker_model::start(const indicator_pick_request& request) {
    code_ = request.code;
    name_ = request.name;
    const program_indicator_sets program_sets;
    tree_ = picker_sets(request.sets ? *request.sets : program_sets, request.choose_mode);
}

void indicator_picker_model::select(std::size_t set, std::optional<std::size_t> pair) {
    // A set's own node and stale indexes both end here, leaving the fields as they were.
    if (!pair || set >= tree_.size() || *pair >= tree_[set].pairs.size()) return;
    const picker_indicator& chosen = tree_[set].pairs[*pair];
    code_ = chosen.code;
    name_ = chosen.caption;
}

bool indicator_picker_model::formula_input_available() { return is_provided<formula_input_request>(); }

bool indicator_picker_model::formula_input() {
    const auto typed = ask<formula_input_request>({});
    if (!typed) return false;
    // A formula has no caption of its own, so its text serves as the name too. Case and blanks are
    // left alone until accept.
    code_ = typed->formula;
    name_ = typed->formula;
    return true;
}

std::optional<indicator_pick_result> indicator_picker_model::accept() {
    // The cleaned code goes back into the field before the test, so a code of blanks only is
    // refused and leaves the field empty. The name keeps its letter case and may end up empty.
    code_ = normalize_indicator_code(code_);
    if (code_.empty()) {
        show_message(no_indicator_chosen);
        return std::nullopt;
    }
    name_ = strip_spaces(name_);
    return indicator_pick_result{code_, name_};
}
