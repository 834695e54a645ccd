#pragma once
// The real 双色球 history for the benchmarks: read once from tests/data into a table,
// field 0 the issue and fields 1..7 the numbers, with the globals of a 6 + 1 working set.
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "store/draw_tables.h"
#include "store/lottery_types.h"

// Fills the table with a history file of tests/data, each line an issue and then
// `numbers` numbers (sorted, last row current), and returns its row count.
inline int32_t fill_with_history(t_s_dm& table, const std::string& file, int numbers) {
    std::ifstream in(std::string(ORVANTA_TEST_DATA) + "/" + file);
    if (!in) throw std::runtime_error(file + " not found in " ORVANTA_TEST_DATA);
    table.clear(false);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        int32_t v = 0;
        if (!(fields >> v)) continue;
        table.append();
        table.set_field(0, v);
        for (int f = 1; f <= numbers && (fields >> v); ++f) table.set_field(f, v);
    }
    table.post();
    table.last();
    return table.record_count();
}

// The 双色球 history: field 0 the issue and fields 1..7 the numbers.
inline int32_t fill_with_ssq_history(t_s_dm& table) { return fill_with_history(table, "ssq.txt", 7); }

// The counts and ranges of the 6 of 1..33 plus 1 of 1..16 working set.
inline void set_ssq_working_globals() {
    type_main_count = 6;
    type_extra_count = 1;
    work_main_count = 6;
    work_extra_count = 1;
    main_min = 1;
    main_max = 33;
    type_extra_min = 1;
    type_extra_max = 16;
    has_extra_balls = true;
}

// work_set := the history (loaded on the first call), with the 6 + 1 globals. Returns the rows.
inline int32_t load_ssq_work_set() {
    static const int32_t rows = fill_with_ssq_history(work_set);
    set_ssq_working_globals();
    return rows;
}
