/*
 * Fills the chosen plans with formulas through the evaluate hook, counts the numbers their rows
 * give and condenses the counts in three nested rounds, reporting line by line through the line
 * hook. A row feeds first_counts, a pass feeds second_counts and a plan feeds grand, and at each
 * step a number scores one point if its count lies in that round's range. The vectors made here
 * are indexed by the number itself, 0 to 49. The texts, q and the plan numbers are checked before
 * the first line. A stop request or a null grid returns false, and the lines already sent stay.
 */
#include "killplans/random_pass_statistics.h"

#include "killplans/plan_statistics.h"
#include "killplans/row_frequency.h"
#include "platform/errors.h"
#include "store/lottery_types.h"

namespace {

constexpr int32_t random_pass_number_limit = 49;

struct random_pass_range {
    int32_t from, to;
    // Both ends belong to the range, so a range whose from is above its to holds nothing and its
    // round extracts no number.
    bool holds(int32_t c) const { return c >= from && c <= to; }
};

random_pass_range random_pass_read_range(const std::string& from, const std::string& to) {
    return {plan_cell_whole_number(plan_cell_trimmed(from)), plan_cell_whole_number(plan_cell_trimmed(to))};
}

}  // namespace

bool run_random_pass_statistics(const random_pass_request& r, const random_pass_hooks& hooks) {
    const int32_t formulas = plan_cell_whole_number(plan_cell_trimmed(r.formulas));
    const random_pass_range first = random_pass_read_range(r.first_from, r.first_to);
    const random_pass_range second = random_pass_read_range(r.second_from, r.second_to);
    const random_pass_range third = random_pass_read_range(r.third_from, r.third_to);
    const int32_t q = r.last_rows;
    // The forecast row counts as one more than the n draw rows: with n = 100, q may run from 1 to
    // 101.
    if (q < 1 || q > r.n + 1) throw state_error(statistics_rows_message);
    if (r.plan_from < 1 || r.plan_to > 10 || r.plan_from > r.plan_to)
        throw range_error("方案超出范围：" + std::to_string(r.plan_from) + ".." + std::to_string(r.plan_to));
    // Every v from main_min to main_max indexes vectors of 50 entries below, so the bounds are
    // tested once here.
    if (main_min < 0 || main_max > random_pass_number_limit || main_min > main_max)
        throw range_error("号码范围超出界限：" + std::to_string(main_min) + ".." + std::to_string(main_max));
    std::vector<std::string> labels(random_pass_number_limit + 1);
    for (int32_t v = 0; v <= random_pass_number_limit; ++v)
        labels[static_cast<std::size_t>(v)] = r.two_digits ? format_ball_number(v) : std::to_string(v);
    // The separator follows each label, the last one included: 3 and 12 give "3,12," without two
    // digits. When no number is in range the result is an empty line, which is still written.
    const auto numbers_line = [&](const std::vector<int32_t>& counts, random_pass_range range, const char* after) {
        std::string line;
        for (int32_t v = main_min; v <= main_max; ++v)
            if (range.holds(counts[static_cast<std::size_t>(v)])) line += labels[static_cast<std::size_t>(v)] + after;
        return line;
    };
    const auto summary = [&](const std::vector<int32_t>& counts) {
        for (const std::string& l : count_class_lines(counts, main_min, main_max, labels)) hooks.line(l);
    };

    hooks.line("参数信息：统计方案" + std::to_string(r.plan_from) + "至方案" + std::to_string(r.plan_to) + "，使用" +
               r.formulas + "个公式" + "，将每个方案的公式随机产生" + std::to_string(r.passes) + "次，");
    hooks.line("随机公式中由指标：" + r.code + "组成，统计最后" + std::to_string(q) + "期（包括预测期）。");
    hooks.line(r.first_from + "<=第一轮统计提取号码要求次数<=" + r.first_to + "，" + r.second_from +
               "<=第二轮统计提取号码要求次数<=" + r.second_to + "，" + r.third_from +
               "<=综合统计（第三轮）提取号码要求次数<=" + r.third_to);

    const std::size_t size = random_pass_number_limit + 1;
    std::vector<int32_t> grand(size, 0);
    std::vector<std::string> third_list;
    for (int32_t p = r.plan_from; p <= r.plan_to; ++p) {
        if (hooks.stop_requested()) return false;
        // Made anew for each plan, so its passes add up here without mixing with those of the plan
        // before.
        std::vector<int32_t> second_counts(size, 0);
        std::vector<std::string> second_list;
        hooks.line("方案" + std::to_string(p));
        for (int32_t k = 1; k <= r.passes; ++k) {
            if (hooks.stop_requested()) return false;
            const plan_grid* grid = hooks.evaluate(p, k);
            if (!grid) return false;
            hooks.line("--------方案" + std::to_string(p) + "的第一轮第" + std::to_string(k) + "次统计---------");
            std::vector<int32_t> first_counts(size, 0);
            // The window of q rows ends at index rows - 3: a grid of 104 rows with q = 5 is read
            // from row 97 to row 101.
            const int32_t last = grid->rows - 3;
            // q was checked against r.n, but the window is cut from the grid just evaluated, which
            // must hold enough rows too; row 0 is not counted.
            if (last - q + 1 < 1) throw state_error(statistics_rows_message);
            for (int32_t row = last - q + 1; row <= last; ++row) {
                const std::vector<int32_t> counts = plan_row_counts(*grid, row, 3, formulas, random_pass_number_limit);
                hooks.line(numbers_line(counts, first, " "));
                // A row gives a number one point at most, however often it occurs. With the range
                // 8..100, counts of 9, 7 and 8 in three rows make 2 points, so first_counts stays
                // within 0..q.
                for (int32_t v = main_min; v <= main_max; ++v)
                    if (first.holds(counts[static_cast<std::size_t>(v)])) ++first_counts[static_cast<std::size_t>(v)];
            }
            hooks.line("针对方案" + std::to_string(p) + "第" + std::to_string(k) + "次结果的汇总");
            summary(first_counts);
            // Again one point at most, now per pass: with 5 passes a number ends between 0 and 5
            // here.
            for (int32_t v = main_min; v <= main_max; ++v)
                if (second.holds(first_counts[static_cast<std::size_t>(v)]))
                    ++second_counts[static_cast<std::size_t>(v)];
            // Kept until the passes are done, because the second round is written as one block
            // after them.
            second_list.push_back(numbers_line(first_counts, second, ","));
            hooks.line(" ");
        }
        hooks.line("============================================");
        hooks.line("方案" + std::to_string(p) + "的第二轮统计：（对第一次汇总结果按要求提取）");
        for (const std::string& l : second_list) hooks.line(l);
        hooks.line("");
        hooks.line("针对方案" + std::to_string(p) + "第二轮统计结果的汇总");
        summary(second_counts);
        for (int32_t v = main_min; v <= main_max; ++v)
            if (third.holds(second_counts[static_cast<std::size_t>(v)])) ++grand[static_cast<std::size_t>(v)];
        third_list.push_back(numbers_line(second_counts, third, ","));
        hooks.line(" ");
    }
    hooks.line("============================================");
    hooks.line("方案" + std::to_string(r.plan_from) + "至方案" + std::to_string(r.plan_to) +
               "的综合统计（即第三轮统计）：（对第二轮汇总结果按要求提取）");
    for (const std::string& l : third_list) hooks.line(l);
    hooks.line("");
    hooks.line("综合统计结果的汇总");
    summary(grand);
    return true;
}
