#pragma once
// The interval view "隔期处理": the working draws of the current type restricted to every few draws
// ("间隔期数" with its offset "位移") or to the draws whose issue ends in a digit ("期尾号"). The
// choice lives in the type's settings entry and rebuild_work_set applies it.
#include <cstdint>
#include <string>

enum class interval_mode : int32_t { none = 0, periods = 1, issue_tail = 2 };

// What the window's controls hold: the checked radio button and the texts of the three combos.
struct interval_choice {
    interval_mode mode = interval_mode::none;
    std::string periods = "1";  // "间隔期数", "0" .. "100"
    std::string offset = "0";   // "位移", "0" .. "100"
    std::string tail = "3";     // "期尾号", "0" .. "9"
};

// The message for a combo text that is no whole number.
std::string interval_bad_number_text(const std::string& text);

// Checks the texts the mode uses, then writes the mode and its numbers into the current type's
// settings entry and rebuilds work_set and the evaluation context through the one rebuild
// (shell/work_set_view.h). A text that is no whole number: the message, and neither
// the entry nor work_set changes (false). "无间隔" keeps the stored numbers.
bool apply_interval_choice(const interval_choice& choice);
