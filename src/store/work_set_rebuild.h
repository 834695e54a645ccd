#pragma once
// The working draw set: every analysis runs on work_set, derived from the stored history base_set
// of the current lottery type by the play-way positions, the interval processing and the number
// order of the type's settings entry. The rebuild also sets work_main_count, work_extra_count and
// the main range main_min/main_max.
#include <string>

// Rebuilds work_set from base_set; leaves its last row current. Raises conversion_error for a
// play-way text with a character that is no digit and range_error for more than 7 positions in a
// part.
void rebuild_work_set();

// The three stages, in the order rebuild_work_set runs them.
void load_work_set_from_base();
void apply_interval_filter();
void sort_work_set_numbers();

// Play-way positions "123456+7": digits, at most one "+", 1..7 digits before it and 0..7 after.
// Windows check a typed text with this before they store it.
bool playway_site_valid(const std::string& site);

// A damaged play-way text of the current type would stop every start: it is told to the user and
// the play way goes back to the type's original one (only the play way; the interval, order and
// update settings of the type stay). True when it did.
bool restore_default_playway_if_invalid();

// The original play way of a type: every main position, then "+" and every extra position
// ("123456+7" for 6 main and 1 extra number; "123" for 3 and none).
std::string original_playway_site(int main_count, int extra_count);
// The play-way name of the original play way.
inline constexpr const char* original_playway_name = "原始玩法";
// Gives the current type's settings entry the original play way of the type when it has none of
// its own (tcpdatainfotype::playway_set): a type with extra numbers starts with them. True when it
// did.
bool adopt_original_playway_if_unset();
