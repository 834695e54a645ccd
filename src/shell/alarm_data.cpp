#include "shell/alarm_data.h"

std::vector<talarminfodata>& alarm_list() {
    static std::vector<talarminfodata> value;
    return value;
}
talarm_calc& alarm_history() {
    static talarm_calc value;
    return value;
}

void clear_alarms() {
    alarm_list().clear();
    alarm_history() = talarm_calc{};
}
