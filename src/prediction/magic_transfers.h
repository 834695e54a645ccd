#pragma once
// The forecast row of the prediction page's tabs turned into conditions of the combination window:
// one member per scheme or ticked plan for a condition group ("形成条件组"), or one single
// condition. Members carry the formula, caption and chosen values; lines are the group dialog's.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "prediction/predict_xml.h"
#include "shell/dialog_requests.h"
#include "store/condition_records.h"

struct magic_member {
    tselfzbnode entry;
    std::string line;
};

inline constexpr const char* magic_group_caption = "条件分组";
inline constexpr const char* magic_group_done =
    "该条件组已经设好，可在vava的自定义指标条件列表中查看。如果点击vava中的过滤按钮即可得到组号结果。";
inline constexpr const char* magic_group_too_many = "条件分组最多2000个条件，不能形成该条件组。";

// 断组: the three group cells, such as "019", "234", "5678" (blanks around them are dropped).
std::string magic_split_cells_formula(const std::string& g1, const std::string& g2, const std::string& g3);
magic_member magic_split_member(const std::string& g1, const std::string& g2, const std::string& g3);
// 胆组: the group cell ("01 05 09"), G and 重复号不累加.
magic_member magic_fixed_member(const std::string& cell, int32_t group_size, bool count_once);
// 魔力定杀组合: the plan and its forecast value. `single` builds the single condition, whose
// whole-number formula on digit games counts last digits (e_whzh) and on lotto-style types counts
// the number itself (e_hmzh), as the group member does.
magic_member magic_kill_member(const tmlszh_fa_data& plan, int32_t v, bool single, bool lotto);

// The lines of the single conditions in the custom list: the 断组 one with its one value
// ("... 取值: 1"), the 魔力定杀组合 one with each value followed by a blank; " 容错" after the
// caption when the entry is tolerant.
std::string magic_split_single_line(const tselfzbnode& entry);
std::string magic_kill_single_line(const tselfzbnode& entry);

// Empties cond_group_members and appends the members; the request for the group dialog. nullopt,
// members left out, when there are more than the member list holds.
std::optional<condition_group_request> prepare_magic_condition_group(const std::vector<magic_member>& members);
