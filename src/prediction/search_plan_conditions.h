#pragma once
// 预测转至过滤: the plan's prediction for the next draw as exactly one condition of the combination
// window, chosen by the item type: a number group, a tail group, or a custom-indicator condition of
// the main or the second zone, with its display line and the report that says where it went.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "combination/zh_list.h"
#include "prediction/search_plan_engine.h"
#include "store/condition_records.h"

struct plan_condition_transfer {
    zh_list list = zh_list::custom;
    tgroup_cond group;      // the group lists
    tselfzbnode indicator;  // the indicator lists
    std::string line_head;  // the display line up to where the tolerance word goes
    std::string tolerance_word;
    std::string line_tail;  // after it
    std::string subtab;     // the condition tab brought to the front, empty for none
    std::string report;     // the message once the condition is added

    bool is_group() const { return list == zh_list::number_groups || list == zh_list::tail_groups; }
    std::string line(bool tolerant) const { return line_head + (tolerant ? tolerance_word : "") + line_tail; }
};

// The condition of the item with the style (0 定码, 1 杀码) and prediction size k. Nothing for an
// indicator item without a code or with a code that does not compile (plan_indicator_code_wrong_text).
std::optional<plan_condition_transfer> plan_condition_for(std::string_view type, int style, int32_t k,
                                                          const search_plan_prediction_arrays& p);

// Appends the condition to its list of the combination window with its line, brings its tab to
// the front and shows the report. False when the list is full (the window said so; nothing added).
bool add_plan_condition(const plan_condition_transfer& t, bool tolerant);
