#pragma once
// "关联统计" without its widgets: for a number group, how often every main number was drawn in the
// draws that follow the draws matching the group, and the three memo lines that show it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class t_s_dm;
struct tdm_record;

// The group offers seven positions; a type with more main numbers matches on these seven.
inline constexpr int32_t association_positions = 7;
inline constexpr int32_t association_any = -1;

struct association_group {
    // numbers[p] for p = 1..7: the number wanted at main position p, or association_any.
    std::array<int32_t, association_positions + 1> numbers{association_any, association_any, association_any,
                                                           association_any, association_any, association_any,
                                                           association_any, association_any};
    bool unpositioned = false;             // 主号不对位: the numbers may stand at any position
    int32_t issue_tail = association_any;  // the last digit of the issue, or any
};

// Whether a draw with main_count main numbers matches the group. Positions past the main count are
// ignored. Unpositioned, each drawn number serves one group position, so 05 and 05 never match.
bool association_group_matches(const tdm_record& draw, const association_group& group, int32_t main_count);

struct association_span {
    int32_t from_issue = 0;
    int32_t to_issue = 0;
    int32_t next_count = 1;    // N: how many following draws are counted
    int32_t first_offset = 1;  // F: counting starts F draws after the match (0: the match itself)
};

// counts[n - low] for the numbers low..high: the main numbers of the draws F .. F+N-1 rows after each
// matching draw of the span, never past the end issue. None when no draw has the end issue. The
// rows are read without the cursor.
std::optional<std::vector<int32_t>> count_association(const t_s_dm& draws, const association_group& group,
                                                      int32_t main_count, int32_t low, int32_t high,
                                                      const association_span& span);

// The three lines of the memo; numbers two-digit for lotto types, plain decimal otherwise; by_count
// orders the numbers by count, highest first, equal counts by number.
std::vector<std::string> association_memo(const association_group& group, int32_t main_count, bool lotto, int32_t low,
                                          const std::vector<int32_t>& counts, bool by_count);
