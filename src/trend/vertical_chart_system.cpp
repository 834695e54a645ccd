/*
 * Edits the chart and class tables of grid_admin in place, each bounded by its own count. Charts
 * point to their class by index, so deleting or exchanging classes also renumbers charts. A new
 * chart is begun as the last entry and then either finished or dropped.
 */
#include "trend/vertical_chart_system.h"

#include <algorithm>

#include "platform/messages.h"
#include "shell/text_numbers.h"

namespace {

tgridsetting& charts() { return grid_admin.tgridsetting; }
tgrid_class& classes() { return grid_admin.tgrid_class; }
tgrid_item& chart_at(int32_t i) { return charts().items[static_cast<std::size_t>(i)]; }

}  // namespace

std::vector<chart_tree_class> chart_tree() {
    std::vector<chart_tree_class> tree;
    for (int32_t k = 0; k < classes().count; ++k) {
        chart_tree_class c{classes().names[static_cast<std::size_t>(k)], {}};
        // A chart whose class index matches no current class appears under no entry, though it
        // stays in the table.
        for (int32_t i = 0; i < charts().item_count; ++i)
            if (chart_at(i).class_index == k) c.charts.push_back(i);
        tree.push_back(std::move(c));
    }
    return tree;
}

int32_t begin_new_chart(int32_t class_index) {
    if (charts().item_count >= grid_chart_max) return -1;
    const int32_t i = charts().item_count++;
    // Deleting only lowers the count, so this slot may still hold an old chart and is reset first.
    chart_at(i) = tgrid_item{};
    chart_at(i).class_index = class_index;
    return i;
}

// This takes off whichever chart is last, so no chart may be added or deleted since
// begin_new_chart.
void drop_new_chart() {
    if (charts().item_count > 0) --charts().item_count;
}

void finish_chart_edit(int32_t chart, int32_t class_index, const std::string& name) {
    tgrid_item& c = chart_at(chart);
    if (classes().count == 0) {
        classes().names[0] = default_chart_class_name;
        classes().count = 1;
    }
    // The default class must exist by now, or count - 1 would be -1. With 3 classes, an index of
    // -1 or 3 becomes 2.
    c.class_index = class_index >= 0 && class_index < classes().count ? class_index : classes().count - 1;
    c.str_grid_mm = trimmed(name);
    c.bln_tjq = true;
}

void delete_chart(int32_t chart) {
    if (chart < 0 || chart >= charts().item_count) return;
    for (int32_t i = chart; i + 1 < charts().item_count; ++i) chart_at(i) = chart_at(i + 1);
    --charts().item_count;
}

bool move_chart(int32_t& chart, int direction) {
    if (chart < 0 || chart >= charts().item_count) return false;
    const int32_t k = chart_at(chart).class_index;
    // Charts of other classes are stepped over and keep their places: with classes 0, 1, 0, moving
    // chart 0 by +1 exchanges it with chart 2.
    int32_t other = chart + direction;
    while (other >= 0 && other < charts().item_count && chart_at(other).class_index != k) other += direction;
    if (other < 0 || other >= charts().item_count) return false;
    std::swap(chart_at(chart), chart_at(other));
    chart = other;
    return true;
}

void delete_class(int32_t k) {
    if (k < 0 || k >= classes().count) return;
    // Packs the kept charts in one pass; kept never passes i, so no unread chart is overwritten.
    // Deleting class 1 turns class indexes 0, 1, 2 into 0, 1.
    int32_t kept = 0;
    for (int32_t i = 0; i < charts().item_count; ++i) {
        if (chart_at(i).class_index == k) continue;
        tgrid_item moved = chart_at(i);
        if (moved.class_index > k) --moved.class_index;
        chart_at(kept++) = std::move(moved);
    }
    charts().item_count = kept;
    for (int32_t j = k; j + 1 < classes().count; ++j)
        classes().names[static_cast<std::size_t>(j)] = classes().names[static_cast<std::size_t>(j + 1)];
    --classes().count;
}

void move_class(int32_t k, int direction) {
    const int32_t other = k + direction;
    if (k < 0 || k >= classes().count || other < 0 || other >= classes().count) return;
    // Without this interim index, charts moved from k to other would mix with those already there
    // and all end up in k.
    constexpr int32_t set_aside = -999999999;
    for (int32_t i = 0; i < charts().item_count; ++i)
        if (chart_at(i).class_index == k) chart_at(i).class_index = set_aside;
    for (int32_t i = 0; i < charts().item_count; ++i)
        if (chart_at(i).class_index == other) chart_at(i).class_index = k;
    for (int32_t i = 0; i < charts().item_count; ++i)
        if (chart_at(i).class_index == set_aside) chart_at(i).class_index = other;
    std::swap(classes().names[static_cast<std::size_t>(k)], classes().names[static_cast<std::size_t>(other)]);
}

int32_t class_named(const std::string& name, bool fallback_last) {
    for (int32_t k = 0; k < classes().count; ++k)
        if (classes().names[static_cast<std::size_t>(k)] == name) return k;
    // With no classes the fallback is 0, not -1.
    return fallback_last ? std::max(classes().count - 1, 0) : 0;
}

// Charts are not renumbered, so a name put at another position takes over the charts of that
// position. Names beyond grid_class_max are dropped.
void apply_class_names(const std::vector<std::string>& names) {
    int32_t count = 0;
    for (const std::string& n : names) {
        const std::string name = trimmed(n);
        if (name.empty() || count >= grid_class_max) break;
        classes().names[static_cast<std::size_t>(count++)] = name;
    }
    classes().count = count;
}

// 250 issues give 150, 101 give 1, and 100 give 0.
int32_t default_range_from(int32_t issue_count) { return issue_count > 100 ? issue_count - 100 : 0; }
