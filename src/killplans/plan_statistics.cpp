/*
 * Counts how often the formula cells of a result grid give each number and turns the counts into
 * memo lines. multi_period_statistics walks the last rows down to the forecast row, gets each
 * row's counts from plan_row_counts and lists the numbers whose count lies in the requested
 * window. It adds up how many rows listed each number, and count_class_lines groups the numbers by
 * that total. Counts and labels are indexed by the number itself, so both vectors need an entry
 * for the highest number asked for.
 */
#include "killplans/plan_statistics.h"

#include <algorithm>
#include <cmath>

#include "killplans/row_frequency.h"
#include "platform/errors.h"
#include "store/lottery_types.h"

std::vector<std::string> count_class_lines(const std::vector<int32_t>& counts, int32_t lo, int32_t hi,
                                           const std::vector<std::string>& labels) {
    int64_t total = 0;
    int32_t most = 0;
    for (int32_t v = lo; v <= hi; ++v) {
        total += counts[static_cast<std::size_t>(v)];
        most = std::max(most, counts[static_cast<std::size_t>(v)]);
    }
    // The half added before truncating rounds to the nearest whole: 20 in total over 1..33 is 0.61
    // + 0.5, so 1, while 16 is 0.48 + 0.5, so 0.
    const int64_t average =
        static_cast<int64_t>(std::trunc(static_cast<double>(total) / static_cast<double>(hi - lo + 1) + 0.5));
    std::vector<std::string> lines{"====总共" + std::to_string(total) + "次，平均" + std::to_string(average) +
                                   "次===="};
    for (int32_t c = 0; c <= most; ++c) {
        std::string line = "共" + std::to_string(c) + "次：";
        for (int32_t v = lo; v <= hi; ++v)
            if (counts[static_cast<std::size_t>(v)] == c) line += labels[static_cast<std::size_t>(v)] + ",";
        lines.push_back(line);
    }
    return lines;
}

std::vector<int32_t> plan_row_counts(const plan_grid& grid, int32_t row, int32_t first_col, int32_t formulas,
                                     int32_t limit) {
    std::vector<int32_t> count(static_cast<std::size_t>(limit) + 1, 0);
    for (int32_t col = first_col; col < first_col + formulas; ++col) {
        const std::string cell = col < grid.cols ? grid.text(row, col) : std::string();
        const int32_t v = plan_cell_whole_number(plan_cell_trimmed(cell.substr(0, cell.find("正确"))));
        if (v < 0 || v > limit) throw range_error("数值越界：" + std::to_string(v));
        ++count[static_cast<std::size_t>(v)];
    }
    return count;
}

std::vector<std::string> multi_period_statistics(const plan_grid& grid, const multi_period_request& request) {
    const int32_t q = request.last_rows;
    if (q < 1 || q > request.n + 1 || request.n + 4 > grid.rows) throw state_error(statistics_rows_message);
    // Counts are held for the numbers 0..49: a type beyond them is refused before anything counts.
    constexpr int32_t limit = 49;
    if (main_min < 0 || main_max > limit || main_min > main_max)
        throw range_error("号码范围超出界限：" + std::to_string(main_min) + ".." + std::to_string(main_max));
    std::vector<std::string> labels(limit + 1);
    for (int32_t v = 0; v <= limit; ++v)
        labels[static_cast<std::size_t>(v)] = request.two_digits ? format_ball_number(v) : std::to_string(v);

    std::vector<std::string> lines;
    std::vector<int32_t> total(limit + 1, 0);
    // With n + 4 grid rows this is row n + 1, the forecast row. For n = 30 and q = 5 the loop
    // covers rows 27 to 31; q <= n + 1 keeps it clear of header row 0.
    const int32_t last = grid.rows - 3;
    for (int32_t row = last - q + 1; row <= last; ++row) {
        const std::vector<int32_t> count = plan_row_counts(grid, row, 3, request.formulas, limit);
        std::string line;
        for (int32_t v = main_min; v <= main_max; ++v) {
            const int32_t c = count[static_cast<std::size_t>(v)];
            if (c < request.count_from || c > request.count_to) continue;
            line += labels[static_cast<std::size_t>(v)] + " ";
            // One per row, however many formulas gave the number, so no total exceeds q.
            ++total[static_cast<std::size_t>(v)];
        }
        lines.push_back(line);
    }
    lines.push_back("针对以上结果的二次统计");
    for (std::string& l : count_class_lines(total, main_min, main_max, labels)) lines.push_back(std::move(l));
    return lines;
}
