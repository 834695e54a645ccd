#pragma once
// Operations of the bet-list menu that rewrite the whole bet list at once: 滤除组号, 滤除复式邻号,
// 单转组, 组转单 and 恢复到原始投注结果. The window's dialogs ask the user and hand the typed lines
// here. Every input is checked before the list is touched: a bad line is refused with its number
// and the list stays as it was. Each pass over the bets is linear in their number.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "combination/zh_model.h"

namespace transform_texts {
inline constexpr const char* converting = "正在转换中，请稍候...";
inline constexpr const char* already_original = "现在已是原始数据，无需恢复！";
inline constexpr const char* digits_only = "单转组和组转单只适用于数字型彩种";
inline constexpr const char* not_yet_drawn = "未开奖期";
}  // namespace transform_texts

// The first k numbers of a bet.
using bet_numbers = std::array<uint8_t, 7>;

// The message naming a typed or read bet line (counted from 1) that gives no bet.
std::string bad_bet_line_text(std::size_t line);

// 滤除组号's reading of its memo: of each line only the digits count, and number j is the digits at
// positions 2j - 1 and 2j. A line without digits is skipped. Either the bets or the message naming
// the first line (counted from 1) that holds too few digits: "第" + t + "行号码组有误，请正确填入".
struct removal_bets {
    std::vector<bet_numbers> bets;
    std::string error;  // empty when every line reads
};
removal_bets read_removal_lines(const std::vector<std::string>& lines, int k);

// The digits of every line with anything else dropped, lines without digits left out (the lines
// another window reads out of the 滤除组号 dialog).
std::vector<std::string> digit_lines(const std::vector<std::string>& lines);

// The file buttons of the 滤除组号 dialog: 载入 reads every line trimmed; 保存 writes every line
// trimmed with CR LF, ".txt" appended unless the chosen name holds it. io_error naming the file.
namespace removal_file_texts {
inline constexpr const char* load_filter = "组号文件(*.txt)|*.txt";
inline constexpr const char* load_title = " 打开要滤除的组号存储文件";
inline constexpr const char* save_filter = "要滤除的组号文件(*.txt)|*.txt";
inline constexpr const char* save_title = "保存要滤除的组号";
inline constexpr const char* hint_caption = "滤除组号输入提示";
}  // namespace removal_file_texts
std::vector<std::string> read_removal_file(const std::string& path);
// The name written to.
std::string save_removal_file(const std::string& chosen, const std::vector<std::string>& lines);
// "提示": "号码组格式如：01 02 .. k，当输完一条组号，可按回车键换行输入下一条组号。"
std::string removal_hint_line(int k);

// Removes from bets 1..combo_count those equal, number by number in order, to one of `bets`; the
// others keep their order. Returns how many went.
int32_t remove_equal_bets(const std::vector<bet_numbers>& bets, int k);

// 滤除复式邻号: removes the bets whose numbers all occur in one of the compounds (lines of digits,
// blanks ignored) and whose first occurrences there stand side by side (the last minus the first
// position is k - 1). A bet with a number twice, or with a number the compound does not hold,
// stays. Returns how many went.
int32_t remove_compound_neighbours(const std::vector<std::string>& compounds, int k);

// 单转组: every bet's digits sorted, each sorted bet once, in ascending order of its digits.
// 组转单: every ordering of every bet's digits, each once, in ascending order. False (the list
// unchanged) when a number of a bet is not a digit 0..9 or k is outside 1..7.
bool bets_to_sorted(int k);
bool bets_to_orderings(int k);

// 恢复到原始投注结果's row of transform_map_set: the last row when the issue combo shows
// "未开奖期" or its item index is 0 or less, else the row numbered as the item index (the draw
// before the chosen issue); 0 when the table has no such row.
int32_t transform_map_row(const std::string& combo_text, int32_t item_index);
// Every number n of bets 1..combo_count becomes field n of the map row, and each bet's numbers are
// sorted ascending. A number that names no field of the row (0, or above 50) stays as it is.
void map_bets_back(int32_t map_row, int k);

// The handlers of the menu entries after their dialog said OK; each ends with the refresh of the
// bet list (count label, page, chime). The removals switch the hit column off.
// False for a refused input, shown to the user, the list unchanged.
bool n_zq_lczh(zh_model& window, const std::vector<std::string>& memo_lines);
void n_lcfslh(zh_model& window, const std::vector<std::string>& memo_lines);
void n_dtoz(zh_model& window);
void n_ztod(zh_model& window);
void n_returntoysjg(zh_model& window);
