#pragma once
// The condition lists of the combination window, which many windows append to: indicator
// conditions (tselfzb of tselfzbnode) and number-group / tail-group conditions (tgroup_cond).
// Plain data with fixed capacities; entries 1..count are live. Storage for an entry is made the
// first time it is reached, so the lists cost nothing until used, and entries past the count keep
// what was last written into them (writers set every field they rely on).
//
// Entries hold no compiled formula: a run compiles the lists into its own set and frees it when it
// ends, so several threads can test candidates against one compiled set.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "store/value_list.h"

// Slots of a value list: values[0..2000].
constexpr int condition_value_slots = value_list::max_values;

struct tselfzbnode {
    std::string caption;  // a condition group's caption begins "E|"
    std::string formula;
    uint8_t tolerance = 0;  // 1 = "容错"
    value_list values;      // accepted values in the order picked; none accepts every candidate

    int32_t value_count() const { return values.size(); }
};

// Fixed-capacity list with 1-based entries; reaching an entry outside 1..capacity is a range error.
// Entries never move once made, so a reference to one stays valid while others are added.
template <typename Entry, int32_t Capacity>
class tcondition_list {
public:
    static constexpr int32_t capacity = Capacity;
    int32_t count = 0;

    Entry& entry(int32_t i);
    const Entry& entry(int32_t i) const;
    Entry& operator[](int32_t i) { return entry(i); }
    const Entry& operator[](int32_t i) const { return entry(i); }
    // Entries made so far (count never exceeds what callers wrote; this is the storage).
    int32_t entries_made() const { return static_cast<int32_t>(entries_.size()); }

    bool full() const { return count >= Capacity; }
    // The first two steps of adding: entry count+1 := e, then count + 1. A full list is left as it
    // is and false returned (the caller tells the user).
    bool append(Entry e) {
        if (full()) return false;
        entry(count + 1) = std::move(e);
        ++count;
        return true;
    }

private:
    std::deque<Entry> entries_;
};

using tselfzb = tcondition_list<tselfzbnode, 2000>;

struct tgroup_cond {
    static constexpr int max_numbers = 49;
    std::array<uint8_t, max_numbers> numbers{};  // numbers[0] is the group's first number (or digit)
    uint8_t number_count = 0;
    uint8_t tolerance = 0;        // 1 = "容错"
    uint8_t same_digit_once = 0;  // tail groups: each group digit counts at most once
    value_list hit_counts;        // accepted hit counts; none accepts no candidate

    int32_t hit_count_count() const { return hit_counts.size(); }

    // 1-based access to the group's numbers; range_error outside 1..49.
    uint8_t& number(int i);
    uint8_t number(int i) const;
};

using tnumber_group_list = tcondition_list<tgroup_cond, 1000>;
using ttail_group_list = tcondition_list<tgroup_cond, 500>;

extern tselfzb custom_indicator_conds;   // 自定义指标, condition groups included
extern tselfzb regular_indicator_conds;  // the ticked 常用指标 rows, rebuilt before every use
extern tselfzb blue_indicator_conds;     // second zone with one extra number
extern tselfzb extra_indicator_conds;    // second zone with two or more extra numbers
extern tselfzb cond_group_members;       // members of the condition group being edited
extern tnumber_group_list number_group_conds;
extern ttail_group_list tail_group_conds;
extern tnumber_group_list number_group_conds_tmp;  // scratch list of the group notepad editor

// The candidate the tester reads: byte 0 the numbers chosen so far while enumerating a combination
// game, bytes 1..k the candidate's numbers by position.
extern std::array<uint8_t, 8> combo_candidate;

// Implementation of the template members, shared by every list.
void throw_condition_index(int32_t i, int32_t capacity);

template <typename Entry, int32_t Capacity>
Entry& tcondition_list<Entry, Capacity>::entry(int32_t i) {
    if (i < 1 || i > Capacity) throw_condition_index(i, Capacity);
    while (entries_made() < i) entries_.emplace_back();
    return entries_[static_cast<std::size_t>(i - 1)];
}

template <typename Entry, int32_t Capacity>
const Entry& tcondition_list<Entry, Capacity>::entry(int32_t i) const {
    if (i < 1 || i > Capacity) throw_condition_index(i, Capacity);
    if (i > entries_made()) {
        static const Entry never_written{};
        return never_written;
    }
    return entries_[static_cast<std::size_t>(i - 1)];
}
