#pragma once
// The self-defined kill files ".scs": the indicator code, its name, the lowest and the highest
// value of its range, then the 10 x 100 formulas of selfsh_plans, plan-major; GBK, CR LF. A file
// may hold several such blocks of 1004 lines one after the other: the last one counts.
#include <cstdint>
#include <optional>
#include <string>

#include "killplans/plan_tables.h"

inline constexpr int scs_block_lines = 1004;
inline constexpr int32_t scs_value_limit = 2000;  // the range's values index tables of 0..2000

struct scs_plans {
    std::string code;
    std::string caption;
    int32_t from = 0;
    int32_t to = 0;
    plan_table plans{plan_slots(plan_kind::selfsh)};
};

// The file's last block. A range line that is no whole number, lies outside 0..2000 or gives a
// lowest value above the highest refuses the whole file with a message naming it (nothing).
// Missing lines of a block are empty. Raises io_error when the file cannot be read.
std::optional<scs_plans> read_scs_file(const std::string& path);
// Writes one block as the whole file. Raises io_error naming the file.
void write_scs_file(const std::string& path, const scs_plans& scs);
