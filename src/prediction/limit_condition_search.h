#pragma once
// The limit-condition search ("极限条件搜索") without its widgets: the input lines, the search that
// fills the hit list (its rules in docs/limit_condition_search.md), and the operations on the hit
// list: the check against one draw, the tidy-up by balance and the export to a condition list.
// Line i of the hit list box always shows hit i + 1; the operations change both in step.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/condition_records.h"
#include "store/history_snapshot.h"

class job_control;

// The features of "依据的特性", in the order of their boxes.
enum class limit_feature {
    itself,         // 指标本身
    rise,           // 升降
    odd_even,       // 奇偶
    prime,          // 质合
    tail_prime,     // 尾的质合
    tail_big,       // 尾的大小
    tail_size,      // 尾的大中小
    road,           // 012路
    mod4,           // 除4余数
    mod5,           // 除5余数
    mod6,           // 除6余数
    mod_n,          // 除 n 余数
    tail_yin_yang,  // 尾的阴阳
    tail_cold_hot,  // 尾的冷温热
    neighbour,      // 邻孤传
    repeat_skip,    // 复隔中
    rise_flat_fall  // 升平降
};
inline constexpr int limit_feature_count = 17;
// The feature's name as its box shows it ("除" + n + "余数" for mod_n).
std::string limit_feature_name(limit_feature f, int32_t divisor);

struct limit_search_params {
    std::array<bool, limit_feature_count> features{true, true};  // "默认": 指标本身 and 升降
    int32_t divisor = 7;                                         // combo_tx_ys
    bool sequence = false;                                       // 序列
    int32_t sequence_from = 5, sequence_to = 15;
    bool inheritance = true;           // 遗传极限
    bool history_extremes = true;      // 历史极大和极小
    int32_t from_row = 1, to_row = 0;  // the search range, rows of the history
};

// One line of the input list: caption, four blanks, code; a line without four blanks is its own
// caption and code. Blanks around either part are trimmed.
struct limit_indicator {
    std::string caption;
    std::string formula;
};
limit_indicator parse_indicator_line(const std::string& line);

// The input lines without the empty ones (开始搜索 tidies its list first).
std::vector<std::string> non_empty_lines(const std::vector<std::string>& lines);

// The hits over the indicators of the lines on the history's rows (a forecast row it has among them),
// in line order, at most tselfzb::capacity. false in `completed` when the control cancelled (the
// hits found so far are dropped).
struct limit_search_outcome {
    std::vector<tselfzbnode> hits;
    bool completed = true;
};
limit_search_outcome search_limit_conditions(const history_snapshot& history, const std::vector<std::string>& lines,
                                             const limit_search_params& p, int threads, job_control* control = nullptr);

// The line of a hit in the hit list box: caption, four blanks, formula, four blanks, the values.
std::string limit_hit_line(const tselfzbnode& hit);

// The row of "近 N 期": the start row of the last n rows of a table of `rows` (1 when fewer).
int32_t near_range_start(int32_t rows, int32_t n);

// "核对": the lines lose an earlier check's suffix and get "---正确" or "---错误" by whether each
// hit's formula, on the row of the issue, takes one of the hit's values. A formula that does not
// compile ends the check at its hit (`bad_hit`, 1-based; the lines are left as they were) with the
// cursor of work_set back on its row, as on every path.
struct limit_check_outcome {
    int32_t right = 0, wrong = 0;
    int32_t bad_hit = 0;
    bool issue_found = true;
};
limit_check_outcome check_limit_hits(std::vector<std::string>& lines, const std::vector<tselfzbnode>& hits,
                                     int32_t issue);
// The summary message of a check.
std::string limit_check_message(const limit_check_outcome& o);
inline constexpr const char* limit_right_suffix = "---正确";
inline constexpr const char* limit_wrong_suffix = "---错误";

// "历史验证": how the search would have done. For every row t of first_row..last_row (each with a
// draw after it; a last row without one is dropped) the search runs over the rows ending at t, as
// many as the search range of `p` holds (fewer near the first row), with the features and theories
// of `p`; with a balance limit its hits are tidied as "优化整理" does; each hit is then checked, as
// "核对" does, against the draw of row t + 1 (a formula that fails there counts as wrong).
struct limit_history_outcome {
    int32_t draws = 0;  // rows t verified
    int32_t right = 0, wrong = 0;
    bool completed = true;  // false when the control cancelled
};
limit_history_outcome verify_limit_search(const history_snapshot& history, const std::vector<std::string>& lines,
                                          const limit_search_params& p, int32_t first_row, int32_t last_row,
                                          std::optional<int32_t> balance_limit, int threads,
                                          job_control* control = nullptr);
// "共验证" + draws + "期：" + the message of a check over all the hits.
std::string limit_history_message(const limit_history_outcome& o);
inline constexpr const char* limit_history_no_indicator_text = "没有待搜索的指标，请先追加指标，再进行历史验证。";
inline constexpr const char* limit_search_no_indicator_text = "没有待搜索的指标，请先追加指标，再开始搜索。";

// "优化整理": true for every hit whose formula passes check_formula_balance with the limit d over
// the whole working set (a value outside 0 .. 2000 fails), evaluated on `threads` workers.
std::vector<char> balanced_hits(const std::vector<tselfzbnode>& hits, int32_t d, int threads);
// Keeps the hits (and their lines) that are flagged, in order.
void keep_flagged_hits(std::vector<tselfzbnode>& hits, std::vector<std::string>& lines, const std::vector<char>& keep);

// "形成条件": appends every hit to the list with its caption, formula, values and the tolerance
// flag. A list without room for all of them is left as it is and false returned.
bool export_limit_hits(tselfzb& list, const std::vector<tselfzbnode>& hits, bool tolerance);
inline constexpr const char* limit_export_full_text = "条件列表已满(最多2000个条件)，不能全部导出，请先删除一些条件。";
inline constexpr const char* limit_export_nothing_text = "右下角列表中没有条件可以导出，请先开始搜索。";

// "追加系统指标": the rows of the set chooser (the system sets, then the own sets, by name) and the
// input lines of the ticked rows (0-based), in row order: caption, four blanks, code per entry.
std::vector<std::string> indicator_set_rows();
std::vector<std::string> indicator_set_lines(const std::vector<int>& ticked_rows);

// Text list files ("保存条件(*.txt)"): GBK on disk, one item per line.
std::vector<std::string> read_condition_lines(const std::string& path);
void write_condition_lines(const std::string& path, const std::vector<std::string>& lines);
