#pragma once
// The requests and results of the combination window's small dialogs: the list mode of 条件对错
// (Tf_condchoice, "选择"), the separators of a printout (Tf_printzh, "输出组号") and the bets a
// digit-style line holds (Tf_zh_gs, "组号格式"). Each dialog is made once and keeps its choices
// from one use to the next.
#include <array>
#include <cstdint>
#include <string>

// Tf_condchoice: rb_1 "全部显示" (1), rb_2 "只显示对" (2), rb_3 "只显示错" (3).
struct cond_choice_request {};
struct cond_choice_result {
    int32_t mode = 1;
};

// Tf_printzh: the two editable separator boxes and their items.
inline constexpr std::array<const char*, 6> separator_items = {"无", "空格", ",", "+", "-", ":"};
struct print_format_request {};
struct print_format_result {
    std::string between_numbers = "空格";  // cb_redandred
    std::string between_zones = ":";       // cb_redandblue
};

// Tf_zh_gs: Edit1 between "每排" and "注组号".
struct bet_format_request {
    int32_t per_line = 10;
};
struct bet_format_result {
    std::string text;
};
