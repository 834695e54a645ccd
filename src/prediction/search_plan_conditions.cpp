/*
 * Builds one filter condition from a prediction and hands it to the combination window.
 * plan_condition_for sends the number and tail kinds to plan_group_transfer, which fills a group
 * record, and the other kinds through plan_bet_condition, whose formula and values become an
 * indicator record; the display line and report are prepared along with it. add_plan_condition
 * then reads the list chosen in the transfer to decide which of the two records to add. Only that
 * last step touches the window.
 */
#include "prediction/search_plan_conditions.h"

#include <algorithm>
#include <vector>

#include "combination/zh_inbox.h"
#include "platform/messages.h"
#include "prediction/search_plan_bets.h"
#include "store/lottery_types.h"

namespace {

constexpr const char* plan_selfzb_report =
    "预测数据转换成过滤条件，可在vava中的自定义指标列表中查看。点击过滤即可得到投注结果。";

// The values run together without separators, 1, 2, 3 as "123", for captions only. k is not
// checked here; plan_condition_for clamps it first.
std::string plan_digits_text(const plan_numbers& values, int32_t k) {
    std::string text;
    for (int32_t i = 0; i < k; ++i) text += std::to_string(values[static_cast<std::size_t>(i)]);
    return text;
}

plan_condition_transfer plan_group_transfer(std::string_view type, plan_item_kind kind, int style, int32_t k,
                                            const search_plan_prediction_arrays& p) {
    const bool numbers = kind == plan_item_kind::dingdan || kind == plan_item_kind::shama;
    // The compound kind goes to the tail list like the tail kinds, but its line is worded as a
    // number group with its own count label.
    const bool compound = kind == plan_item_kind::zuxuan_fushi;
    plan_condition_transfer t;
    t.list = numbers ? zh_list::number_groups : zh_list::tail_groups;
    // Limits k to the places of the group record, which the loop below fills by index.
    k = std::clamp<int32_t>(k, 0, tgroup_cond::max_numbers);
    std::string line = numbers || compound ? "号码组: " : "尾号组: ";
    for (int32_t i = 0; i < k; ++i) {
        const int32_t v = p.numbers_1[static_cast<std::size_t>(i)];
        // Clamped before narrowing, because a plain cast would wrap: 300 would turn into 44.
        t.group.numbers[static_cast<std::size_t>(i)] = static_cast<uint8_t>(std::clamp(v, 0, 255));
        line += (numbers ? format_ball_number(v) : std::to_string(v)) + " ";
    }
    t.group.number_count = static_cast<uint8_t>(k);
    std::vector<int32_t> counts;
    // The hit counts a candidate may have. With work_main_count = 3, the kill kinds allow 0, the
    // compound allows 3 when picking and 0, 1, 2 when killing, and the remaining kinds allow 1, 2,
    // 3.
    if (kind == plan_item_kind::shama || kind == plan_item_kind::shawei) {
        counts = {0};
    } else if (compound) {
        if (style == 1) {
            for (int32_t c = 0; c < work_main_count; ++c) counts.push_back(c);
        } else {
            counts = {work_main_count};
        }
    } else {
        for (int32_t c = 1; c <= work_main_count; ++c) counts.push_back(c);
    }
    t.group.hit_counts.assign(counts);
    line += compound ? ";出现个数:" : ";命中个数:";
    for (const int32_t c : counts) line += std::to_string(c) + " ";
    // line_tail stays empty for groups, so the tolerance word, when wanted, closes the line.
    t.line_head = line;
    t.tolerance_word = "容错";
    t.subtab = numbers ? "ts_zh_selfcond" : "ts_zh_selfcond_ws";
    t.report = "已将" + std::string(type) +
               (numbers ? "的预测期数据转换成过滤条件，可在vava中的出号设置列表中查看，点击过滤即可得到投注结果。"
                        : "的预测期数据转换成过滤条件，可在vava中的尾号设置列表中查看，点击过滤即可得到投注结果。");
    return t;
}

// Reads the caption and the values back from t.indicator, so both must be assigned before the
// call. With padded set, values are filled up with zeros to work_main_count places, one for each
// position of the play.
void plan_indicator_line(plan_condition_transfer& t, bool padded) {
    t.line_head = t.indicator.caption;
    t.tolerance_word = " 容错";
    std::string tail = " 取值: ";
    for (const int32_t v : t.indicator.values.values())
        tail += (padded ? pad_text(std::to_string(v), "0", work_main_count, false) : std::to_string(v)) + " ";
    t.line_tail = tail;
}

}  // namespace

std::optional<plan_condition_transfer> plan_condition_for(std::string_view type, int style, int32_t k,
                                                          const search_plan_prediction_arrays& p) {
    const plan_item_kind kind = plan_item_kind_of(type);
    switch (kind) {
    case plan_item_kind::dingdan:
    case plan_item_kind::shama:
    case plan_item_kind::weidan:
    case plan_item_kind::shawei:
    case plan_item_kind::zuxuan_fushi: return plan_group_transfer(type, kind, style, k, p);
    default: break;
    }
    const std::optional<plan_test_condition> c = plan_bet_condition(type, style, k, p);
    // Only the indicator kinds can come back empty here; the caller has to tell the user, as no
    // message is shown.
    if (!c) return std::nullopt;
    plan_condition_transfer t;
    t.indicator.formula = c->formula;
    // plan_bet_condition clamps its own copy of k; this one protects the array reads of
    // plan_digits_text below.
    k = std::clamp<int32_t>(k, 0, plan_value_max);
    switch (kind) {
    case plan_item_kind::danxuan_dadi:
    case plan_item_kind::zuxuan_dadi:
        t.indicator.caption = std::string(type);
        t.indicator.values.assign(c->values);
        plan_indicator_line(t, true);
        break;
    case plan_item_kind::indicator:
    case plan_item_kind::unknown: {
        std::vector<int32_t> values = c->values;
        // The values to keep when killing come in the order of the prediction array, so they are
        // sorted for the line; picked values keep their predicted order.
        if (style == 1) std::sort(values.begin(), values.end());
        t.indicator.caption = plan_item_display_name(type);
        t.indicator.values.assign(values);
        plan_indicator_line(t, false);
        // A formula that mentions f_num belongs to the second zone. This branch returns early so
        // that the common ending does not replace its list and report; subtab stays empty, and no
        // tab is switched.
        if (c->formula.find("f_num") != std::string::npos) {
            const bool one_pick = work_extra_count == 1;
            t.list = one_pick ? zh_list::blue : zh_list::extra;
            t.report = "已将" + t.indicator.caption + "预测数据转换成过滤条件，可在vava中" +
                       (one_pick ? lottery_types[cur_lottery_type].extra_label : std::string("副区")) +
                       "过滤选项卡中的自定义指标列表中查看。点击过滤即可得到投注结果。";
            return t;
        }
        break;
    }
    default: {
        const std::string d1 = plan_digits_text(p.numbers_1, k);
        // The two-position kinds with 1, 2 and 3, 4 end up as the type followed by "12-34".
        std::string caption = std::string(type) + d1;
        if (kind == plan_item_kind::zhixuan_fushi) {
            caption = "直选复式" + d1 + "-" + plan_digits_text(p.numbers_2, k) + "-" + plan_digits_text(p.numbers_3, k);
        } else if (kind == plan_item_kind::baishi_fushi || kind == plan_item_kind::shige_fushi ||
                   kind == plan_item_kind::baige_fushi) {
            caption += "-" + plan_digits_text(p.numbers_2, k);
        }
        t.indicator.caption = caption + "(1:定码;0:杀码)";
        t.indicator.values.assign(c->values);
        plan_indicator_line(t, false);
        break;
    }
    }
    // The common ending for main-zone indicators; it comes after the switch because the report
    // quotes the caption set there.
    t.list = zh_list::custom;
    t.subtab = "ts_zh_selfzb";
    t.report = "已将" + t.indicator.caption + plan_selfzb_report;
    return t;
}

bool add_plan_condition(const plan_condition_transfer& t, bool tolerant) {
    zh_inbox window = combination_inbox();
    bool added = false;
    if (t.is_group()) {
        // The tolerance is set on a copy, as t is const, and the same flag goes into line(), so
        // the record and its text agree.
        tgroup_cond g = t.group;
        g.tolerance = tolerant ? 1 : 0;
        added = window.add_group_entry(t.list, g, t.line(tolerant));
    } else {
        tselfzbnode n = t.indicator;
        n.tolerance = tolerant ? 1 : 0;
        added = window.add_indicator_entry(t.list, n, t.line(tolerant));
    }
    // Leaves before the tab switch and the report, so a refused condition is not announced as
    // added.
    if (!added) return false;
    if (!t.subtab.empty()) window.switch_pages({}, t.subtab);
    show_message(t.report);
    return true;
}
