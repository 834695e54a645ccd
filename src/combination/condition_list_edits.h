#pragma once
// Edits that every condition list of the window makes the same way: entries chosen by their lines
// (line i is entry i + 1), and the removal of entries that keeps the others in their order.
#include <cstdint>
#include <utility>
#include <vector>

// For each entry 1..count, whether its line (0-based) is among the lines.
inline std::vector<bool> lines_chosen(int32_t count, const std::vector<int>& lines) {
    std::vector<bool> chosen(static_cast<std::size_t>(count < 0 ? 0 : count), false);
    for (const int line : lines)
        if (line >= 0 && line < count) chosen[static_cast<std::size_t>(line)] = true;
    return chosen;
}

// Keeps, in their order, the entries i (1-based) for which keep(i) holds, moved up from entry 1
// on; the count becomes their number.
template <class List, class Keep>
void keep_entries(List& list, Keep keep) {
    int32_t kept = 0;
    for (int32_t i = 1; i <= list.count; ++i) {
        if (!keep(i)) continue;
        if (++kept != i) list[kept] = std::move(list[i]);
    }
    list.count = kept;
}

// Removes the entries whose lines are chosen.
template <class List>
void remove_lines(List& list, const std::vector<int>& lines) {
    const std::vector<bool> chosen = lines_chosen(list.count, lines);
    keep_entries(list, [&chosen](int32_t i) { return !chosen[static_cast<std::size_t>(i - 1)]; });
}
