/*
 * Turns the two range edits into a checked integer range and a text listing of how that range
 * splits into zones. show fills the edits and calls apply, which parses them, stores the range and
 * rebuilds memo. The listing lines come from partition_listing, which takes the zone limits from
 * partition_range.
 */
#include "indicators/range_dialog.h"

#include <algorithm>
#include <optional>

#include "store/indicators/zones.h"
#include "platform/messages.h"
#include "shell/text_numbers.h"
#include "platform/errors.h"

std::vector<std::string> partition_listing(const std::string& heading, int32_t k, int32_t from, int32_t to) {
    // Slot z holds the last value of zone z. At least two slots exist even for k below 1, because
    // bounds[1] is read for the first zone whatever k is.
    std::vector<int32_t> bounds(static_cast<std::size_t>(std::max(k, 1)) + 1);
    partition_range(std::max(k, 1), from, to, bounds);
    std::string line = "第1分区<" + std::to_string(from) + ".." + std::to_string(bounds[1]) + ">;  ";
    for (int32_t z = 2; z <= k; ++z)
        line += "第" + std::to_string(z) + "分区<" + std::to_string(bounds[static_cast<std::size_t>(z - 1)] + 1) +
                ".." + std::to_string(bounds[static_cast<std::size_t>(z)]) + ">;  ";
    return {"(" + heading + "分区的分区设定)", line, ""};
}

void range_dialog_model::show(int32_t value_min, int32_t value_max) {
    from_text = std::to_string(value_min);
    to_text = std::to_string(value_max);
    regular = true;
    apply();
}

bool range_dialog_model::apply() {
    memo.clear();
    const std::optional<int32_t> from = optional_whole_number(from_text);
    const std::optional<int32_t> to = optional_whole_number(to_text);
    const std::optional<int32_t> zones = regular ? std::optional<int32_t>(2) : optional_whole_number(zone_text);
    // On failure memo is already empty, while range_from and range_to keep the last accepted
    // range.
    if (!from || !to || *from > *to || !zones || *zones < 1) {
        show_message(range_bounds_error_text);
        return false;
    }
    range_from = *from;
    range_to = *to;
    if (regular) {
        for (int32_t k = 2; k <= 15; ++k) {
            const std::vector<std::string> lines = partition_listing(std::to_string(k), k, range_from, range_to);
            memo.insert(memo.end(), lines.begin(), lines.end());
        }
    } else {
        memo = partition_listing(trimmed(zone_text), *zones, range_from, range_to);
    }
    return true;
}

std::vector<std::string> specified_zone_choices() {
    std::vector<std::string> items;
    for (int k = 2; k <= 1000; ++k) items.push_back(std::to_string(k));
    return items;
}
