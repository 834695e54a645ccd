/*
 * Passes what other windows hand over to the combination window's model, and reads the bet list
 * back. Conditions go on to the model or to the dialog functions that take it; the second-zone
 * numbers and results are written here directly, followed by a notification so the widgets redraw.
 * The inbox holds just a reference to the model, so copies of it are cheap and all act on the same
 * window.
 */
#include "combination/zh_inbox.h"

#include <algorithm>
#include <utility>

#include "combination/blue_filter.h"
#include "combination/custom_conditions.h"
#include "combination/custom_groups.h"
#include "combination/extra_zone_data.h"
#include "combination/extra_zone_pages.h"
#include "combination/group_conditions.h"
#include "combination/zh_model.h"
#include "shell/page_request.h"
#include "platform/messages.h"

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

// The leading :: reaches the free function; without it the name would find this member.
bool zh_inbox::add_exported_condition(const condition_export_request& request) {
    return ::add_exported_condition(window_, request);
}

bool zh_inbox::add_indicator_condition_line(indicator_condition_list list, const tselfzbnode& entry,
                                            const std::string& line) {
    // A value that is neither custom nor blue ends up in the extra list.
    const zh_list box = list == indicator_condition_list::custom ? zh_list::custom
                        : list == indicator_condition_list::blue ? zh_list::blue
                                                                 : zh_list::extra;
    return window_.add_indicator_condition(box, entry, line);
}

bool zh_inbox::add_indicator_entry(zh_list list, tselfzbnode entry, std::string line) {
    return window_.add_indicator_condition(list, std::move(entry), std::move(line));
}

bool zh_inbox::add_group_entry(zh_list list, tgroup_cond entry, std::string line) {
    return window_.add_group_condition(list, std::move(entry), std::move(line));
}

void zh_inbox::show_custom_conditions() {
    window_.note_shown_subtab("ts_zh_selfzb");
    window_.notify(zh_changed::tabs);
}

void zh_inbox::switch_pages(const std::string& page, const std::string& subtab) { window_.switch_pages(page, subtab); }

// Flags outside lo..hi keep their value. With lo 1, hi 12 and numbers 3 and 7, flags 3 and 7
// become -1, the other ten become 0, and flags 0 and 13..49 stay as they were.
void zh_inbox::set_extra_numbers(bool fixed, int32_t lo, int32_t hi, std::span<const int32_t> numbers,
                                 const std::string& memo) {
    std::array<int32_t, 50>& flags = fixed ? window_.extra_fixed_flags() : window_.extra_optional_flags();
    // The flags hold the numbers 0..49, which every second zone fits.
    for (int32_t n = std::max(lo, 0); n <= std::min(hi, 49); ++n)
        flags[static_cast<std::size_t>(n)] = std::find(numbers.begin(), numbers.end(), n) != numbers.end() ? -1 : 0;
    (fixed ? window_.controls().m_fqdm : window_.controls().m_fqkxhm) = memo;
    window_.notify(zh_changed::controls);
}

// The size is checked before anything is cleared, which is what keeps the old list intact on
// refusal.
bool zh_inbox::replace_extra_results(std::span<const int32_t> numbers) {
    if (static_cast<int64_t>(numbers.size()) > extra_result_capacity) {
        show_message(blue_texts::list_full);
        return false;
    }
    blue_page_model& page = blue_page();
    // The stored results and their display lines are emptied together and refilled in the same
    // order, so line i keeps showing result i.
    extra_result_count() = 0;
    page.result_lines.clear();
    for (const int32_t n : numbers) {
        append_extra_result(static_cast<uint8_t>(n));
        page.result_lines.push_back(blue_run_line(n));
    }
    window_.notify(zh_changed::controls);
    return true;
}

void zh_inbox::condition_lists_changed() { window_.refresh_condition_lists(); }
void zh_inbox::reset_conditions() { window_.reset_every_zone(); }

bool zh_inbox::hand_over_bets(std::span<const tcombo_row> bets, bool clear_first) {
    return window_.hand_over_bets(bets, clear_first);
}

void zh_inbox::bets_written() { window_.bets_handed_over(); }
void zh_inbox::clear_bets() { window_.clear_zh_results(); }

// The span is a view into combo_list, not a copy, so use it before the list is changed. The clamp
// keeps it inside the allocated rows.
std::span<const tcombo_row> zh_inbox::bets() const {
    const int32_t count = std::clamp(combo_count, 0, combo_list.rows());
    return {combo_list.data(), static_cast<std::size_t>(count)};
}

zh_inbox combination_inbox() {
    // The window is made first when it was not yet: its creation resets the conditions and the
    // bet list, which would drop what is handed over now.
    ask(page_request{"f_zh"});
    return zh_inbox(zh_window_model());
}
