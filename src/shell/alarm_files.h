#pragma once
// The alarm files in "save": the alarm definitions of each play-way shape (INI, "alarm_set_p" +
// main count + extra count + ".ini") and the ring of the last ten evaluations ("alarm_calc.xml").
#include <cstdint>
#include <string>

// app_dir + "save/alarm_set_p" + work_main_count + work_extra_count + ".ini".
std::string default_alarm_set_file();
// app_dir + "save/alarm_calc.xml".
std::string alarm_calc_file();

// More alarms than this in a definitions file mark it as damaged (range_error); the "任意码"
// choice makes at most 49 at a time.
inline constexpr int32_t alarm_set_max_count = 100000;

// Replaces alarm_list() with the file's alarms; an empty name means the default file. A missing file
// gives an empty list. io_error when the file cannot be read, range_error for a count above
// alarm_set_max_count; alarm_list() is unchanged then.
void load_alarm_set(const std::string& file_name);
// Writes alarm_list() into the file, keeping its other content (sections of a longer earlier list
// stay; "i_count" bounds the reader). An empty name means the default file. io_error when the
// file cannot be read or written; the file is unchanged then.
void save_alarm_set(const std::string& file_name);

// Writes the history skeleton: root "alarm_calc" with "b_cur" 0 and ten empty "history" + s.
void new_alarm_calc_xml();
// Replaces alarm_history() with the file's ring, writing the skeleton first when the file is
// missing. A root without children changes nothing. A damaged file raises (io_error, range_error
// for a missing slot or a newest slot outside 0..9, conversion_error for a bad Boolean); the
// slots read before the error keep their new content and the file is not touched.
void load_alarm_calc();
// Writes alarm_history() into the file (skeleton first when it is missing). A file that cannot be
// parsed raises io_error and is left as it is.
void save_alarm_calc();

// The start-up's load of both files: a file that cannot be read is reported (the message names
// it), the other still loads, and only the files that loaded are written back at close, so the
// user's file is never replaced by an empty list.
void load_alarm_files_reporting();
void save_loaded_alarm_files();
// Whether the last of those loads could not read the definitions file: edits of alarm_list() would
// then not be written at close.
bool alarm_set_file_failed();
