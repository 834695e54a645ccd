#pragma once
// Alarms turned into one condition group of the combination window: each chosen alarm becomes a
// member "消除警报：" + caption whose formula must give 0, so that tickets repeating the alarm
// situation are filtered out.
#include <string>
#include <vector>

#include "shell/alarm_data.h"
#include "shell/dialog_requests.h"

inline constexpr const char* condition_group_caption = "条件分组";
inline constexpr const char* alarm_condition_group_caption =
    "条件分组（警报条件取值为0，代表使警报条件不成立，即消除警报）";
inline constexpr const char* alarm_condition_group_done =
    "该条件组已经设好，可在vava的自定义指标条件列表中查看。如果点击vava中的过滤按钮即可得到组号结果。";
inline constexpr const char* custom_conditions_full = "自定义指标条件已满2000个，不能再添加条件组。";

// Empties cond_group_members and appends one member per alarm (caption "消除警报：" + the alarm's
// caption, its formula, the one chosen value 0, no compiled tree). The lines read
// caption + " 取值：0 ". range_error when there are more alarms than the member list holds.
condition_group_request prepare_alarm_condition_group(const std::vector<talarminfodata>& alarms);

// False when the combination window's custom list has no room for another condition.
bool custom_conditions_have_room();
