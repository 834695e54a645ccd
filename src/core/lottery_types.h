#pragma once
// Lottery types: the 21 type slots of "database/cps.typ", the current type and the counts and
// ranges derived from it, which every indicator and window reads.
#include <array>
#include <cstdint>
#include <string>

struct tcpstyle {
    std::string name;  // UTF-8 in memory
    uint8_t main_count = 6;
    uint8_t main_min = 1;
    uint8_t main_max = 33;
    uint8_t extra_count = 1;
    uint8_t extra_min = 1;
    uint8_t extra_max = 16;
    uint8_t has_extra = 1;    // 1 = the type has extra numbers
    uint8_t lotto_style = 1;  // 1 = lotto type "乐透型", other = digit type "数字型"
    std::string main_label;
    std::string extra_label;
};

constexpr int lottery_type_slots = 21;

extern std::array<tcpstyle, lottery_type_slots> lottery_types;
extern uint8_t cur_lottery_type;

// Derived from the current type (set at start-up; main_min/main_max also by the working-set rebuild).
extern int type_main_count;
extern int type_extra_count;
extern int main_min;
extern int main_max;
extern int type_extra_min;
extern int type_extra_max;
extern bool has_extra_balls;

// Main and extra numbers per working row after the play-way positions (set by the rebuild).
extern int work_main_count;
extern int work_extra_count;
