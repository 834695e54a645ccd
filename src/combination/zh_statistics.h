#pragma once
// Filter statistics: how many of all candidates each main-zone condition removes on its own, as of
// the issue chosen in cb_glqh (the draws from it on left out, as if it were the next draw).
// "滤除详单" writes the counts to database/condlcgs.txt and shows it; "按滤除注数排序" reorders
// the custom indicators by their count (stably: equal counts keep their order). Both run on the
// workers of a job with a progress bar and a cancel button; a cancel changes nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "combination/zh_model.h"

// removed x 100 / total to two decimals (halves to the even neighbour), in its shortest form:
// "12.5", "0", "33.33", "100".
std::string removal_share(int64_t removed, int64_t total);

// The lines of condlcgs.txt for the conditions 1..R+C+G+T of the lists as they stand, with the
// counts in that order.
std::vector<std::string> removal_lines(const std::vector<int64_t>& removed, int64_t total);

void n_lcxdClick(zh_model& window);  // 滤除详单
void N27Click(zh_model& window);     // 按滤除注数排序

inline constexpr const char* removal_list_file = "database/condlcgs.txt";
