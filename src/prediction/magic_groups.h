#pragma once
// The 魔力断组 and 魔力胆组 analyses: for every draw from a start issue to the newest, and once more on
// a forecast row for the next issue, each scheme s of a range ranks the numbers by how often they
// followed comparable earlier draws s rows later. 断组 splits the ten digits of a three-digit game into
// groups of 3, 3 and 4 and checks that the draw falls into the split; 胆组 takes the G best-ranked
// numbers and counts how many of them were drawn. The result is the text grid of the tab.
//
// The rows are shared out among the workers of a job (run_job_ranges) over a history snapshot; each
// walks the working rows with a clean forecast row appended, so the grid is the same on any number
// of threads.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "killplans/plan_evaluation.h"
#include "prediction/magic_kill_analysis.h"
#include "store/history_snapshot.h"

class job_control;

struct magic_group_options {
    int32_t start_issue = 0;  // an issue that no working row has starts at the first draw
    int32_t from = 1;         // the schemes from, from + 1, ..., |to - from| + 1 of them
    int32_t to = 5;
    int32_t group_size = 3;   // 胆组 only: G
    bool count_once = false;  // 胆组 only: 重复号不累加
    bool lotto = false;       // 胆组 only: lotto-style type, the ranking is read from its second entry on
    int threads = 0;          // 0: default_job_threads()
};

struct magic_group_result {
    bool ran = false;
    bool cancelled = false;
    plan_grid grid;
    int32_t walked = 0;   // R
    int32_t schemes = 0;  // N
    // The forecast row's groups per scheme: three for 断组, one for 胆组.
    std::vector<std::vector<std::vector<int32_t>>> forecast_groups;
    std::optional<std::string> message;
};

inline constexpr const char* magic_split_refusal = "断组只适合数字三玩法，请选择合适的玩法，再查看此功能。";
inline constexpr const char* magic_split_formula_error = "断组公式有误，分析中止！";

// The schemes counted: |to - from| + 1, always upward from `from`.
int32_t magic_scheme_count(int32_t from, int32_t to);

// The three groups of a digit ranking (most frequent first): ranks 1-3, 4-6 and 7-10, each ascending.
std::array<std::vector<int32_t>, 3> magic_split_groups(const std::vector<int32_t>& ranking);
// fw_ljfs(0,1,9,jgf,2,3,4,jgf,5,6,7,8) for the groups 019, 234 and 5678.
std::string magic_split_formula(const std::array<std::vector<int32_t>, 3>& groups);
// How many of the group's numbers the draw's main numbers hold, per position or once per number.
int32_t magic_group_hits(const std::vector<int32_t>& group, const std::vector<int32_t>& draw, bool count_once);

magic_group_result run_magic_split_analysis(const history_snapshot& history, const magic_group_options& options,
                                            job_control* control = nullptr);
magic_group_result run_magic_fixed_analysis(const history_snapshot& history, const magic_group_options& options,
                                            job_control* control = nullptr);

// The per-draw series of the history button: every draw and how many schemes from..to (none when
// to < from) have an empty status cell. The draws are read back from column 2: single digits for
// 断组, two-character fields at every third character for 胆组.
std::vector<magic_kill_history_row> magic_split_history_rows(const plan_grid& grid, int32_t walked, int32_t from,
                                                             int32_t to);
std::vector<magic_kill_history_row> magic_fixed_history_rows(const plan_grid& grid, int32_t walked, int32_t from,
                                                             int32_t to);

// 当前列数据分析 on column c of the 胆组 grid: the series of a status column (1 right, 0 wrong) or a
// hits column; nullopt outside a status or hits column of a shown scheme.
struct magic_column_series {
    int32_t scheme = 0;  // from + block - 1
    bool status = true;  // status column, else hits
    std::vector<magic_kill_history_row> rows;
};
inline constexpr const char* magic_column_refusal =
    "只能针对方案状态列或者命中个数列的数据进行分析！请先将鼠标移到这些列上再进行此项操作。";
std::optional<magic_column_series> magic_fixed_column_series(const plan_grid& grid, int32_t walked, int32_t from,
                                                             int32_t schemes, int32_t c);
