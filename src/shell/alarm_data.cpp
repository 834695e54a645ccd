#include "shell/alarm_data.h"

std::vector<talarminfodata> alarm_list;
talarm_calc alarm_history;

void clear_alarms() {
    alarm_list.clear();
    alarm_history = talarm_calc{};
}
