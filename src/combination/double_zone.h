#pragma once
// The double-zone page ("双区匹配") without its widgets: complete bets of both zones made from the
// main-zone bets and the second-zone results, random ones, their text file and printout, and the
// grid's texts. A row holds the k main numbers, the m second-zone numbers and, after them, the
// prize level the prize check sets.
#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "combination/extra_zone_data.h"
#include "store/combo_list.h"

struct tdouble_zone_row {
    std::array<uint8_t, 10> numbers{};  // numbers 1..k+m at index 0..k+m-1, the prize level at k+m
};

// Rows the list holds and any operation fills.
constexpr int32_t double_zone_capacity = 50000;

namespace double_zone_texts {
inline constexpr const char* sequential = "顺序匹配";
inline constexpr const char* random = "随机匹配";
inline constexpr const char* all_pairs = "全组合匹配";
inline constexpr const char* too_many = "双区组合后得到的注数不能超过50000条，请缩小过滤范围";
inline constexpr const char* no_main_bets = "主区没有过滤结果，请先在主区号码中得出过滤结果";
inline constexpr const char* grid_hint = "按右键弹出组号操作菜单";
}  // namespace double_zone_texts

// 开始匹配: the rows of the style, or the refusal's message (the rows then unchanged).
struct match_outcome {
    std::string error;
    std::vector<tdouble_zone_row> rows;
};
match_outcome match_double_zone(const std::string& style, const tcombo_list& bets, int32_t bet_count, int k,
                                std::span<const textra_result> results, int m, const std::string& extra_label,
                                std::mt19937_64& random);

// 机选组号: count rows (10 for an empty text), main numbers from a pool shuffled on, ascending;
// for m = 2 two different second-zone numbers, ascending. A type whose zones cannot give that many
// different numbers is refused with a message.
match_outcome random_double_zone_bets(const std::string& count_text, int k, int m, int main_max, int extra_max,
                                      std::mt19937_64& random);

// The file: k+m two-digit numbers a line, each followed by a blank, CR LF.
std::string double_zone_text(std::span<const tdouble_zone_row> rows, int numbers);
// k+m integers a row, reading over line ends, the rest of the line skipped; conversion_error for
// a token that is not a number (nothing kept); at most double_zone_capacity rows (truncated tells).
struct double_zone_file_content {
    std::vector<tdouble_zone_row> rows;
    bool truncated = false;
};
double_zone_file_content read_double_zone_text(std::string_view text, int numbers);

// The printout: two-digit numbers, zone_separator after number k, separator between the others.
std::string double_zone_print_text(std::span<const tdouble_zone_row> rows, int k, int m, const std::string& separator,
                                   const std::string& zone_separator);

// The grid's header cells: "序号", main label + 1..k, the second-zone label (+ column number when
// m > 1), "中奖情况".
std::vector<std::string> double_zone_headers(int k, int m, const std::string& main_label,
                                             const std::string& extra_label);
// A row as the editor shows each zone: two-digit numbers joined by "-".
std::string zone_entry_text(const tdouble_zone_row& row, int from, int count);
// The row of the editor's texts: k main numbers split at "-", then m second-zone numbers (split at
// "-" for m >= 2, the whole trimmed text for m = 1); everything converted before anything is kept.
tdouble_zone_row double_zone_row_of(const std::string& main_text, const std::string& extra_text, int k, int m);
