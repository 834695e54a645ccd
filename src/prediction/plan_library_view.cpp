/*
 * Looks up, deletes and prints formula library entries by plan-item name, addressing them by
 * position in the shared ssjh_gs_library(), so positions fetched before a deletion must be fetched
 * again after it.
 */
#include "prediction/plan_library_view.h"

#include <algorithm>

#include "prediction/ssjh_library.h"

std::vector<std::size_t> plan_library_entries(const std::string& name) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < ssjh_gs_library().size(); ++i)
        if (ssjh_gs_library()[i].plan_type == name) found.push_back(i);
    return found;
}

bool delete_plan_library_row(const std::string& name, int r) {
    // Searched afresh, so r counts the entries as they are now: with matches at positions 1, 4 and
    // 7, row 2 erases position 4.
    const std::vector<std::size_t> rows = plan_library_entries(name);
    if (r < 1 || static_cast<std::size_t>(r) > rows.size()) return false;
    ssjh_gs_library().erase(ssjh_gs_library().begin() +
                            static_cast<std::ptrdiff_t>(rows[static_cast<std::size_t>(r - 1)]));
    return true;
}

std::size_t clear_plan_library_entries(const std::string& name) {
    return std::erase_if(ssjh_gs_library(), [&](const tzhgl_ssjh_gs_library& e) { return e.plan_type == name; });
}

std::vector<std::string> plan_library_row_texts(std::size_t entry, int row) {
    // at() throws std::out_of_range for a position past the end.
    const tzhgl_ssjh_gs_library& e = ssjh_gs_library().at(entry);
    return {std::to_string(row),
            e.formula,
            "",
            e.plan_type,
            e.plan_method,
            e.lottery_name,
            std::to_string(e.number_count),
            std::to_string(e.plan_period),
            e.history_stats};
}
