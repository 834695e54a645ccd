#include "shell/alarm_condition_group.h"

#include "store/condition_records.h"
#include "platform/errors.h"

condition_group_request prepare_alarm_condition_group(const std::vector<talarminfodata>& alarms) {
    if (alarms.size() > static_cast<std::size_t>(tselfzb::capacity))
        throw range_error("条件分组最多" + std::to_string(tselfzb::capacity) + "个条件");
    condition_group_request request{alarm_condition_group_caption, {}};
    cond_group_members.count = 0;
    for (const talarminfodata& alarm : alarms) {
        // The one chosen value 0: the alarm's condition must not hold.
        tselfzbnode member{"消除警报：" + alarm.str_caption, alarm.str_zb, 0, value_list{0}};
        request.lines.push_back(member.caption + " 取值：0 ");
        cond_group_members.append(std::move(member));
    }
    return request;
}

bool custom_conditions_have_room() { return !custom_indicator_conds.full(); }
