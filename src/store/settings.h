#pragma once
// The settings record of the program and its file "save/datainfo.ini": per lottery type the play way,
// interval processing, number order and history limits; and the global options. The record is
// loaded at start-up and on a profile load, changed in place by the windows and saved on close.
#include <array>
#include <cstdint>
#include <string>

#include "store/lottery_types.h"

// Limits of the draw history, used by the draw maintenance window.
struct tgxsjq {
    uint8_t b_gxsjq_limit = 1;        // 1 = the history is limited
    int32_t i_gxsjq_over_qs = 5000;   // draws above which the limit applies
    int32_t i_gxsjq_retain_qs = 500;  // draws kept when it applies
    uint8_t b_gxsjq_overjq = 0;
};

// One entry per lottery type (section "cp" + type number).
struct tcpdatainfotype {
    std::string str_playway_name = "原始玩法";
    std::string str_playway_site = "12345";  // stored fields forming the working numbers
    int32_t b_jgcl_style = 0;                // interval processing: 0 none, 1 every (i_jgcl_qs + 1)-th, 2 issue tail
    int32_t i_jgcl_qs = 0;
    int32_t i_jgcl_offset = 0;
    int32_t b_jgcl_qwh = 1;   // issue tail digit kept by mode 2
    uint8_t b_permstyle = 0;  // 1 = main numbers sorted ascending
    tgxsjq gxsjq;
    // False while the type has no play way of its own: none in the settings file and none chosen
    // since. Such a type starts with its original play way when it becomes current
    // (adopt_original_playway_if_unset), and the save leaves its play-way keys out of the file.
    bool playway_set = false;
};

// The defaults below are those of a missing file.
struct tcpdatainfo {
    std::array<tcpdatainfotype, lottery_type_slots> types;
    int32_t i_skin_index = 0;
    uint8_t b_cur_cpindex = 0;  // current lottery type at start-up
    uint8_t b_alarm_active = 1;
    int32_t i_alarm_delay = 5000;  // milliseconds

    // Chart appearance; colours are 32-bit values with red in the low byte.
    uint8_t bln_show3d = 1;
    uint8_t bln_shownet = 1;
    uint8_t bln_showmark = 1;
    uint8_t bln_showpoint = 1;
    uint8_t bln_showpointborder = 1;
    uint8_t b_point_width = 4;
    uint8_t b_point_height = 4;
    uint8_t b_pointborder_width = 1;
    uint8_t b_line_width = 1;
    int32_t c_point = 255;
    int32_t c_pointborder = 0;
    int32_t c_line = 255;
    int32_t c_mark_font = 0;
    uint8_t b_point_style = 1;  // 0..7: 方形 圆形 三角 倒三角 十字 叉形 星形 菱形
    uint8_t b_mark_font_size = 10;

    uint8_t b_allow = 1;         // 1 = the background draw poll may run
    int32_t i_interval = 60000;  // poll interval in milliseconds
    uint8_t b_auto_gxsjq = 0;    // 1 = a polled new draw is taken over automatically
    int32_t i_zh_count_per_row = 10;
    int32_t i_zhgl_zh_count_per_row = 5;
};

extern tcpdatainfo cpdatainfo;

// app_dir + "save/datainfo.ini".
std::string datainfo_file_name();

// Reads every key of the file into cpdatainfo; a missing file, section or key, or a value that is
// no number, gives the default. Does not set cur_lottery_type.
// A byte key outside 0..255 takes its default and raises range_error after all other keys were read,
// so the record holds the user's values when the caller goes on. b_cur_cpindex outside 0..20
// becomes 0 with a message. A file that exists but cannot be read raises io_error and leaves the
// record as it was.
void load_datainfo();

// load_datainfo for the program's start and a profile load: a byte key out of range is shown (its
// message says that the default is used) and the start goes on with the default in its place. Other
// errors travel on. False when a key was out of range.
bool load_datainfo_reporting();

// Writes every key from cpdatainfo, "b_cur_cpindex" from cur_lottery_type, into the file, keeping
// the other keys of the file. Raises io_error naming the file when it cannot be written.
void save_datainfo();
