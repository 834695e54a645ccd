/*
 * Holds the component names in two lists and moves a name from one to the other, so a name the
 * constructor placed stands in exactly one of them. Selections are indexes, -1 for an empty list;
 * show() resets both, a move only that of the list it took from. The shared zbpxz_zj1 list stays
 * untouched until close() turns the names in use into entries and overwrites it.
 */
#include "indicators/component_dialog.h"

#include "store/indicators/number_classes.h"
#include "indicators/characteristics_table.h"
#include "shell/startup_objects.h"

namespace {

std::string numeral(uint8_t n) {
    std::string text;
    chinese_numeral(n, text);
    return text;
}

int first_or_none(const std::vector<std::string>& items) { return items.empty() ? -1 : 0; }

}  // namespace

component_dialog_model::component_dialog_model()
    : in_use{"尾号", "奇偶", "质合", "小大", "三区", "四区", "除三余数", "除四余数"} {
    // Starts at 5 because the names for 3 and 4 are already in use: 11 zone names, then 11
    // remainder names.
    for (uint8_t n = 5; n <= 15; ++n) usable.push_back(numeral(n) + "区");
    for (uint8_t n = 5; n <= 15; ++n) usable.push_back("除" + numeral(n) + "余数");
}

void component_dialog_model::show() {
    in_use_selected = first_or_none(in_use);
    usable_selected = first_or_none(usable);
}

void component_dialog_model::add_selected() {
    if (usable.empty() || usable_selected < 0 || usable_selected >= static_cast<int>(usable.size())) return;
    const std::string name = usable[static_cast<std::size_t>(usable_selected)];
    if (name.empty() || in_use.size() >= zbpxz_zj1_capacity) return;
    in_use.push_back(name);
    usable.erase(usable.begin() + usable_selected);
    usable_selected = first_or_none(usable);
}

void component_dialog_model::remove_selected() {
    if (in_use.size() <= 1 || in_use_selected < 0 || in_use_selected >= static_cast<int>(in_use.size())) return;
    const std::string name = in_use[static_cast<std::size_t>(in_use_selected)];
    if (name.empty()) return;
    usable.push_back(name);
    in_use.erase(in_use.begin() + in_use_selected);
    in_use_selected = first_or_none(in_use);
}

void component_dialog_model::close() const {
    const std::vector<tzbpxz_zj1> entries = component_entries(in_use);
    // Slots past the new count keep their old entries, so readers must go by the count.
    zbpxz_zj1_count = 0;
    for (const tzbpxz_zj1& e : entries) {
        if (static_cast<std::size_t>(zbpxz_zj1_count) >= zbpxz_zj1_capacity) break;
        zbpxz_zj1_list[static_cast<std::size_t>(zbpxz_zj1_count++)] = e;
    }
}
