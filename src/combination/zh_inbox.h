#pragma once
// The combination window's inbox: what every other window hands to it and reads back from it.
// Other subsystems go through here, never through zh_model, so the window's model can change
// without them: a condition of each kind, a hand-over of bets, the bet list.
#include <cstdint>
#include <span>
#include <string>

#include "combination/zh_list.h"
#include "store/combo_list.h"

class zh_model;
struct condition_group_request;
struct condition_export_request;
struct tgroup_cond;
struct tselfzbnode;
enum class indicator_condition_list : uint8_t;

class zh_inbox {
public:
    explicit zh_inbox(zh_model& window) : window_(window) {}

    // ---- Conditions ----
    // A custom-indicator condition from a formula and its caption, for the main zone (the
    // window's entry point addforselfzb) or the second zone (addforfqselfzb).
    void add_indicator_condition(const std::string& formula, const std::string& caption);
    void add_extra_indicator_condition(const std::string& formula, const std::string& caption);
    // A number group or a tail group through the window's group dialog, with the entry point's
    // line and message (addforselfcond, addforselfcond_ws).
    void add_number_group();
    void add_tail_group();
    // The line of a number group the caller appended to number_group_conds itself.
    void number_group_appended(const std::string& line);
    // A condition group from prepared members ("条件分组"); a condition exported with its values.
    // False when the window refused it (the user was told).
    bool add_condition_group(const condition_group_request& request);
    bool add_exported_condition(const condition_export_request& request);
    // A condition the caller built with its own display line (the trend window's feature export
    // through the value picker). False when the list is full (the window has said so).
    bool add_indicator_condition_line(indicator_condition_list list, const tselfzbnode& entry, const std::string& line);
    // The same for any of the window's lists: an indicator condition (custom, blue, extra) or a
    // number or tail group. False when the list is full (the window has said so).
    bool add_indicator_entry(zh_list list, tselfzbnode entry, std::string line);
    bool add_group_entry(zh_list list, tgroup_cond entry, std::string line);
    // The window's custom-indicator tab (ts_zh_selfzb) brought to the front.
    void show_custom_conditions();
    // A page of the window (ts_zqgl, ts_lhgl, ts_fqgl) and a sub-tab of its conditions brought to
    // the front inside the window, so that it opens on what was handed over; an empty name leaves
    // that one as it is. The window itself is not raised.
    void switch_pages(const std::string& page, const std::string& subtab = {});

    // ---- Second-zone numbers and results ----
    // The optional (fixed false) or fixed second-zone numbers: each number of lo..hi is chosen when
    // it is among `numbers`, else not, and the memo shows `memo`.
    void set_extra_numbers(bool fixed, int32_t lo, int32_t hi, std::span<const int32_t> numbers,
                           const std::string& memo);
    // The second-zone result list of the blue-number page replaced by the numbers, each shown as a
    // two-digit line. False, the list as it was, when they do not fit (the user was told).
    bool replace_extra_results(std::span<const int32_t> numbers);
    // The custom and second-zone lists were changed by the caller: their lines are rebuilt.
    void condition_lists_changed();
    // The conditions of every zone emptied, as a new play way or type asks.
    void reset_conditions();

    // ---- Bets ----
    // The bets (numbers in bytes 0..k-1) become the bet list, emptying it first when asked. More
    // bets than the list holds are refused with a message, the list unchanged (false).
    bool hand_over_bets(std::span<const tcombo_row> bets, bool clear_first);
    // The caller wrote rows 1..combo_count of combo_list itself: the window shows them as a
    // hand-over (no hit column, the count, page 1, "继续过滤" enabled).
    void bets_written();
    // The bet list and its results emptied before a caller writes new bets.
    void clear_bets();
    // The bet list as it stands: rows 1..combo_count of combo_list.
    std::span<const tcombo_row> bets() const;

private:
    zh_model& window_;
};

// The inbox of the process's combination window.
zh_inbox combination_inbox();
