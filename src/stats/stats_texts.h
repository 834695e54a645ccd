#pragma once
// Short texts that describe the current draw of the working set. They read the main numbers
// (fields 1..work_main_count, at most 7, each 0..255; more is a range error).
#include <string>

// Runs of two or more main numbers that rise by exactly 1 in field order, as two-digit numbers
// joined by ",", runs joined by " | " ("03,04,05 | 10,11"); empty when there is none.
std::string text_consecutive_runs();

// The main numbers (ascending, main_min..main_max) that differ by 1 from a main number of the
// previous draw, each as two digits followed by "," ("09,11,"). On the first draw the previous
// draw is the draw itself. The cursor ends where it started.
std::string text_neighbour_numbers();

// Groups of two or more main numbers sharing the last digit, as two-digit numbers joined by ",",
// groups joined by " | " ("03,13 | 07,27").
std::string text_same_tail_groups();

// The main numbers of one kind in field order, plain decimal joined by ",": "js" odd, "zs" prime
// (1 counts), "ds" above (main_max - main_min) div 2. Any other kind gives an empty text.
std::string current_numbers_by_kind(const std::string& kind);
