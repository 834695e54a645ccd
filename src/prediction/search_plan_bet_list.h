#pragma once
// The plan's bet list (计划组号) of the page "追号攻略" without its widgets: how a list of bet texts
// is laid out in the memo, how the memo's lines are read back into bets, and the texts the menu
// of the panel copies, saves and prints. The layout is the one of the combination window's
// bet-list files, so either window reads the other's files.
//
// A bet text is the bet's digits run together: two digits a number for lotto games, one digit a
// position for digit games.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Lotto games one bet a line, the numbers two digits each with one blank between; digit games
// `per_row` bets a line with one blank between, the last line holding the rest.
std::vector<std::string> plan_bet_lines(const std::vector<std::string>& bets, bool digit_game, int32_t per_row);

// "计划组号：" + count + "注".
std::string plan_bet_count_text(std::size_t count);

// The read rule: every character but a digit counts as a blank. Lotto games: the digits of a line
// make one bet (lines without digits are skipped); digit games: every run of digits is one bet.
std::vector<std::string> read_plan_bets(const std::vector<std::string>& lines, bool digit_game);

// 滤除组号: the bets without those equal to one of `removed`, order kept.
std::vector<std::string> plan_bets_without(const std::vector<std::string>& bets,
                                           const std::vector<std::string>& removed);

// The clipboard text: the lines joined by CR LF, nothing after the last.
std::string plan_bet_clipboard_text(const std::vector<std::string>& lines);
// The file text: every line ended by CR LF.
std::string plan_bet_file_text(const std::vector<std::string>& lines);

// The bets a digit-game line holds (cpdatainfo.i_zhgl_zh_count_per_row); a value below 1 in the
// settings file counts as the default 5, as no line can hold fewer than one bet.
int32_t plan_bets_per_row();
// Whether the current type is a digit game.
bool plan_digit_game();

// 保存组号: writes the lines (atomically) to the chosen name, ".txt" appended unless the lower-cased
// name holds it; returns the path written. io_error naming the file.
std::string save_plan_bet_file(const std::string& chosen, const std::vector<std::string>& lines);
// 载入组号: the lines of the file as they stand. io_error naming the file.
std::vector<std::string> load_plan_bet_file(const std::string& path);
// 打印组号: the lines into temppadnote.txt of the private print folder; returns its path.
std::string write_plan_bet_printout(const std::vector<std::string>& lines);
