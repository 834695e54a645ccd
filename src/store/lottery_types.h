#pragma once
// Lottery types: the 21 type slots of "database/cps.typ", the current type and the counts and
// ranges derived from it, which every indicator and window reads.
#include <array>
#include <cstddef>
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

// ---- The lottery-type file "database/cps.typ": 21 records of 162 bytes, one per slot ----

constexpr std::size_t cps_record_size = 162;
constexpr std::size_t cps_text_max = 50;  // GBK bytes of a name or label

// Byte 0 of every record: the type the editor marks to open at start-up. Start-up does not read it;
// it is 0 at program start and written into all 21 records on save.
uint8_t& startup_lottery_type();

// app_dir + "database/cps.typ".
std::string lottery_types_file_name();

// Slot i of a fresh file: "自定义彩种" + i, 6 of 1..33 and 1 of 1..16, both flags 1, no labels.
tcpstyle default_lottery_type(int slot);
void reset_lottery_types();

// One record <-> one slot, field by field. A length byte above 50 counts as 50; unused text bytes
// are written as zeros; texts are cut to 50 GBK bytes on a whole character.
void decode_lottery_type(const uint8_t* record, tcpstyle& type);
// Returns true when a character had no GBK form and was written as '?'.
bool encode_lottery_type(const tcpstyle& type, uint8_t start_index, uint8_t* record);

// Reads the file into lottery_types, writing the default file first when it is missing. A file of
// the wrong size is left untouched: the user is told and the defaults stay in memory (false).
// A file that cannot be read or written raises io_error.
bool load_lottery_types();
// Writes all 21 slots (through a temporary file). Returns true when some text lost a character
// that GBK cannot hold. Raises io_error.
bool save_lottery_types();

// type_main_count, type_extra_count, main_min, main_max, type_extra_min, type_extra_max and
// has_extra_balls from lottery_types[cur_lottery_type]; range_error when the index is above 20.
void apply_cur_lottery_type();

// Main and extra labels of the current slot from its name; range_error when the index is above 20.
void set_zone_labels();

// ---- Number and text helpers every window uses ----

// Decimal text of n with a leading "0" when it has a single character (07, 00; 12, 100, -5 unchanged).
std::string format_ball_number(int32_t n);

// Adds fill (width - length(text)) times, after the text when append, else before it. Lengths are
// GBK bytes; a fill of several bytes adds them all per step. Text unchanged when already wide enough.
std::string pad_text(const std::string& text, const std::string& fill, int32_t width, bool append);

void swap_integers(int32_t& a, int32_t& b);
