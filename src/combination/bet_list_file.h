#pragma once
// The bet-list text file (组号结果文件), the one form in which every window saves and loads bets,
// and the texts made from the bet list for the clipboard and the printout.
//
// Lotto style (combination games): one bet a line, each number as two digits, one blank between.
// Digit style: each bet its numbers' digits run together, `per_line` bets a line with one blank
// between. Every line of a file ends with CR LF; an empty list is an empty file.
//
// Reading is lenient: every character but a digit counts as a blank. Lotto style takes the first
// 2k digits of a line as k two-digit numbers (a line without digits is skipped; one with fewer
// than 2k - 1 digits is an error); digit style takes every run of exactly k digits as a bet. A file
// is read whole before anything is kept: an error leaves nothing half-read.
//
// Writing and reading stream: a list of 13,983,816 bets never stands in memory as one text.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "store/combo_list.h"
#include "store/evaluation_job.h"

enum class bet_text_style : uint8_t { lotto, digits };

// The style of the current type (its lotto-style byte).
bet_text_style current_bet_style();
// cpdatainfo.i_zh_count_per_row, or the default 10 for a value below 1 (such a value would lose
// every bet but the last).
int32_t bets_per_line();

struct bet_text_format {
    bet_text_style style = bet_text_style::lotto;
    int k = 6;
    int32_t per_line = 10;        // digit style
    std::string separator = " ";  // lotto style, between the numbers of a bet
    bool end_short_line = true;   // digit style: CR LF after a last line of fewer than per_line bets
};

// Rows 1..count as text, handed to `sink` in parts of about a megabyte. With a control: the rows
// written go into its progress, and a cancel stops the text (false).
bool write_bet_text(const tcombo_list& rows, int32_t count, const bet_text_format& format,
                    const std::function<void(std::string_view)>& sink, job_control* control = nullptr);
// The same into one string (the clipboard; a printout).
std::string bet_text(const tcombo_list& rows, int32_t count, const bet_text_format& format);
// Writes the file (atomically). io_error naming the file. Cancelled: the old file stays (false).
bool save_bet_file(const std::string& path, const tcombo_list& rows, int32_t count, const bet_text_format& format,
                   job_control* control = nullptr);

// The name a save takes: ".txt" appended unless the lower-cased name holds ".txt" anywhere.
std::string bet_file_name(const std::string& chosen);

struct bet_file_content {
    tcombo_list rows;
    int32_t count = 0;
};
// The bets of a file. conversion_error naming the line for a lotto line with too few digits,
// range_error when the file holds more bets than the bet list, io_error when it cannot be read.
// With a control: the bytes read go into its progress; nothing when cancelled.
std::optional<bet_file_content> read_bet_file(const std::string& path, int k, bet_text_style style,
                                              job_control* control = nullptr);
// The same over a text in memory.
bet_file_content read_bet_text(std::string_view text, int k, bet_text_style style);
