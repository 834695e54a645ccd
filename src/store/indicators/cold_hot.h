#pragma once
// Cold (冷), warm (温) and hot (热) numbers: four rules saying how often a number must have been
// drawn in a window of recent draws, their file "save\lwrset.lwr", and the classification of the
// main and extra numbers of one draw into six lists.
#include <cstdint>
#include <string>

#include "store/tseqlist.h"

struct tlwr_rule {
    int32_t window = 0;      // draws counted
    int32_t cold_limit = 0;  // a count at most this is cold
    int32_t hot_limit = 0;   // a count at least this (and above cold_limit) is hot; between is warm
};

constexpr tlwr_rule lwr_main_default{30, 3, 8};
constexpr tlwr_rule lwr_extra_default{16, 0, 2};
constexpr tlwr_rule lwr_tail_default{5, 1, 3};
constexpr tlwr_rule lwr_zbtail_default{8, 0, 2};

extern tlwr_rule lwr_main_set;    // main numbers
extern tlwr_rule lwr_extra_set;   // extra numbers
extern tlwr_rule lwr_tail_set;    // tail digits
extern tlwr_rule lwr_zbtail_set;  // tail digits of indicator values

// Filled by classify_lwr, each in ascending order.
extern tseqlist lwr_main_cold;
extern tseqlist lwr_main_warm;
extern tseqlist lwr_main_hot;
extern tseqlist lwr_extra_cold;
extern tseqlist lwr_extra_warm;
extern tseqlist lwr_extra_hot;

// app_dir + "save/lwrset.lwr"
std::string lwrset_file_name();

// Writes the file with the twelve default lines. Every reader of the file that finds it missing
// creates it through this, so the file never appears in a shorter form. Raises io_error.
void create_default_lwrset();

// Reads the four rules from the file, creating it with the defaults first when it is missing.
// Lines that are missing or not an integer (and a file that cannot be read or created) give the
// default of their value and one message to the user; the file itself is left as it is, so
// nothing the user stored is overwritten. True when all twelve values were read from the file.
bool load_lwrset();

// Writes the four rules as the twelve lines of the file, replacing it. Raises io_error.
void save_lwrset();

// The twelve lines of the file for the current rules ("30\r\n3\r\n8\r\n..."), as save_lwrset
// writes them.
std::string lwrset_text();

// Files the numbers 1..main_max by their count over lwr_main_set.window draws ending with the draw
// of that issue into the three main lists, and 1..type_extra_max by lwr_extra_set into the extra
// lists. An issue that is not in the working set changes nothing. The cursor and the table state
// of the working set are put back. A range above 49, or a count above 255, raises range_error.
void classify_lwr(int32_t issue);

// Kept for the callers that run it once per record; it changes nothing.
void calc_lwr_ratio();
