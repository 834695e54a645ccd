#pragma once
// The number-group dialog "出号设置" (f_selfcond) and the tail-group dialog "尾号设置" (f_wsset)
// without their widgets: the numbers of the main zone (or the ten digits) and the hit counts
// 0..work_main_count as two check lists, the tolerance box, for tails the box "重复号码不累加",
// the checks of "确定" and the filter assistant.
//
// Item i of the number list is the number main_min + i, for every type: a digit game's 0 is a
// number like any other, and the condition-set file addresses numbers from main_min the same way.
#include <cstdint>
#include <string>
#include <vector>

#include "combination/condition_dialogs.h"
#include "combination/group_test.h"

inline constexpr const char* no_number_text = "未选择号码";
inline constexpr const char* no_digit_text = "未选择号码!";
inline constexpr const char* no_hit_count_text = "未设置命中个数!";

// The number of item i of a number group's list, and back (-1 outside the list).
int32_t number_of_item(int item);
int item_of_number(int32_t number);

class group_choice_model {
public:
    explicit group_choice_model(group_kind kind) : kind_(kind) {}

    // Readies the lists for the current type and play way, unticked; the tolerance box of a number
    // group is unticked; then ticks what the request gives (numbers outside the list and hit
    // counts beyond it are left out).
    void start(const group_choice_request& request);
    // "确定": a number and a hit count must be ticked; otherwise the message and false (the dialog
    // stays open).
    bool accept() const;
    group_choice result() const;

    group_kind kind() const { return kind_; }
    const std::string& caption() const;  // "出号设置" / "尾号设置"
    const std::vector<std::string>& number_labels() const { return number_labels_; }
    bool number_ticked(std::size_t item) const { return numbers_.at(item); }
    void tick_number(std::size_t item, bool on) { numbers_.at(item) = on; }
    const std::vector<std::string>& hit_count_labels() const { return hit_labels_; }
    bool hit_count_ticked(std::size_t item) const { return hit_counts_.at(item); }
    void tick_hit_count(std::size_t item, bool on) { hit_counts_.at(item) = on; }
    bool tolerance = false;        // cb_selfcondrc / cb_selfcond_ws_rc "容错"
    bool same_digit_once = false;  // cb_onlyone "重复号码不累加" (tail groups)

    void select_all();  // "全选", "全清", "反选": the numbers only
    void select_none();
    void reverse();
    void reset();  // "重置" of the number dialog: the lists afresh, the tolerance box unticked

    // "过滤助手": per working draw how many of its main numbers are ticked numbers (or end in a
    // ticked digit), in the analysis window; the dialog stays open with its choices.
    series_analysis_request filter_assistant_request() const;
    void filter_assistant() const;

private:
    int32_t value_of_item(std::size_t item) const;
    tgroup_cond ticked_group() const;

    group_kind kind_;
    std::vector<std::string> number_labels_;
    std::vector<bool> numbers_;
    std::vector<std::string> hit_labels_;
    std::vector<bool> hit_counts_;
};
