#pragma once
// The settings window "设置" apart from its widgets: the texts of its explanation tabs, the
// cold/warm/hot rule descriptions, the update settings and the five-element and zodiac files.
#include <cstdint>
#include <string>
#include <vector>

#include "store/indicators/cold_hot.h"

// ---- "分区说明" ----
// For k = 2..10 zones of the main numbers (zone_bounds(2) .. zone_bounds(10)): a heading
// "(二区的分区设定)", the line of zones ("小区<1..16>          大区<17..33>"; from three zones
// "一区<..>" and the labels "二区".."十区" after ten blanks, nine from the sixth zone on) and, but
// after the last, an empty line.
std::vector<std::string> zone_explanation_lines();

// ---- "形态取值说明" ----
// Four sections (two-value patterns, two-value count shapes, three-value patterns, three-value
// count shapes), each a heading and one line per attribute jo .. lwr, the entries written
// "      0=  奇奇      1=  奇偶...".
std::vector<std::string> shape_value_lines();

// ---- "冷温热设置" ----
// "统计期数:30期;    冷号定义:出现次数<=3;    热号定义:出现次数>=8;    温号出现次数介于冷号与热号之间"
std::string lwr_description(const tlwr_rule& rule);

// ---- "更新设置" ----
inline constexpr const char* poll_interval_too_short = "更新间隔不能少于10秒！";
constexpr int32_t poll_interval_min_seconds = 10;
constexpr int32_t poll_interval_max_seconds = 10000;

struct poll_settings_choice {
    bool allow = true;              // "是否有更新提示"
    int32_t interval_seconds = 60;  // "更新间隔"
    bool auto_update = false;       // "是否自动更新开奖数据"
};

struct poll_settings_outcome {
    // With polling on, the poll timer restarts with this interval (milliseconds); otherwise it stops.
    bool timer_running = false;
    int32_t interval_ms = 0;
    // The interval the edit shows afterwards (10 in place of a shorter one).
    int32_t interval_seconds = 0;
};

// "确认修改": stores b_allow, i_interval and b_auto_gxsjq in cpdatainfo. An interval under 10
// seconds shows poll_interval_too_short and 10 seconds are used. An interval above 10000 seconds
// (the edit does not take one) raises range_error with nothing changed.
poll_settings_outcome apply_poll_settings(const poll_settings_choice& choice);

// ---- "五行及生肖设置" ----
enum class property_kind { five_elements, zodiac };

// The lines of the property file ("save/property_wh.ini" or "save/property_sx.ini"), none when
// it is missing. io_error when it cannot be read.
std::vector<std::string> read_property_file_lines(property_kind kind);

// "确定": the lines as the whole file (GBK, each line ended by CR LF) and the table read from them.
// The text is read first: one the reader refuses (a section name without a year, a number that is
// no integer, more than 20 groups or 100 numbers) raises the reader's error with the file and the
// table unchanged, so a typing slip never replaces a good file.
void save_property_file_lines(property_kind kind, const std::vector<std::string>& lines);

// "取消" (and the reload after a save): the table from its file, replaced only when the whole file
// reads; a missing file gives an empty table. The reader's error travels to the caller.
void reload_property_table(property_kind kind);
