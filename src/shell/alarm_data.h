#pragma once
// The alarms of the current play way and the ring of the last ten alarm evaluations.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One alarm: a condition formula on the newest draw.
struct talarminfodata {
    std::string str_caption;    // shown in the lists
    std::string str_zb;         // the condition formula
    std::string str_param;      // the editor's fields joined by "@"; empty for a compound alarm
    bool bln_addition = false;  // stored and loaded with the alarm, read by nothing

    bool operator==(const talarminfodata&) const = default;
};

constexpr int alarm_history_slots = 10;

// The alarms that held at each of the last ten evaluations that fired at least one.
struct talarm_calc {
    std::array<std::vector<talarminfodata>, alarm_history_slots> history;
    std::array<std::string, alarm_history_slots> str_qs;  // "2024001期" or "预测期"
    uint8_t b_cur = 0;                                    // slot of the newest evaluation, 0..9

    bool operator==(const talarm_calc&) const = default;
};

std::vector<talarminfodata>& alarm_list();
talarm_calc& alarm_history();

// Empties alarm_list() and every slot of alarm_history (the close does it).
void clear_alarms();
