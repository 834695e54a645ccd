#include "combination/zh_inbox.h"

#include <algorithm>

#include "combination/custom_conditions.h"
#include "combination/custom_groups.h"
#include "combination/group_conditions.h"
#include "combination/zh_model.h"

void zh_inbox::add_indicator_condition(const std::string& formula, const std::string& caption) {
    addforselfzb(window_, formula, caption);
}

void zh_inbox::add_extra_indicator_condition(const std::string& formula, const std::string& caption) {
    addforfqselfzb(window_, formula, caption);
}

void zh_inbox::add_number_group() { addforselfcond(window_); }
void zh_inbox::add_tail_group() { addforselfcond_ws(window_); }

void zh_inbox::number_group_appended(const std::string& line) { window_.add_line(zh_list::number_groups, line); }

bool zh_inbox::add_condition_group(const condition_group_request& request) {
    return add_group_from_members(window_, request);
}

bool zh_inbox::add_exported_condition(const condition_export_request& request) {
    return ::add_exported_condition(window_, request);
}

bool zh_inbox::add_indicator_condition_line(indicator_condition_list list, const tselfzbnode& entry,
                                            const std::string& line) {
    const zh_list box = list == indicator_condition_list::custom ? zh_list::custom
                        : list == indicator_condition_list::blue ? zh_list::blue
                                                                 : zh_list::extra;
    return window_.add_indicator_condition(box, entry, line);
}

void zh_inbox::show_custom_conditions() {
    window_.active_subtab = "ts_zh_selfzb";
    window_.notify(zh_changed::tabs);
}

void zh_inbox::condition_lists_changed() { window_.refresh_condition_lists(); }
void zh_inbox::reset_conditions() { window_.reset_every_zone(); }

bool zh_inbox::hand_over_bets(std::span<const tcombo_row> bets, bool clear_first) {
    return window_.hand_over_bets(bets, clear_first);
}

void zh_inbox::bets_written() { window_.bets_handed_over(); }
void zh_inbox::clear_bets() { window_.clear_zh_results(); }

std::span<const tcombo_row> zh_inbox::bets() const {
    const int32_t count = std::clamp(combo_count, 0, combo_list.rows());
    return {combo_list.data(), static_cast<std::size_t>(count)};
}

zh_inbox combination_inbox() { return zh_inbox(zh_window_model()); }
