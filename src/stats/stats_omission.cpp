#include "stats/stats_omission.h"

#include <cmath>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "platform/errors.h"

namespace {

constexpr int32_t highest_counted_number = 49;

int32_t& count_slot(std::span<int32_t> counts, int32_t n) {
    if (n < 0 || n > highest_counted_number || static_cast<std::size_t>(n) >= counts.size())
        throw range_error("号码超出遗漏统计范围");
    return counts[static_cast<std::size_t>(n)];
}

// Walks back from the current draw until every number of low..high was seen in fields first..last
// or the walk went past the first draw. The cursor goes back to its row by number (not by an issue
// key search), so the table's state is untouched and a duplicate issue cannot mislead it.
void number_omissions(std::span<int32_t> counts, int32_t low, int32_t high, int first, int last) {
    std::array<bool, highest_counted_number + 1> seen{};
    int32_t unseen = 0;
    for (int32_t n = low; n <= high; ++n) {
        count_slot(counts, n) = 0;
        ++unseen;
    }
    t_s_dm& t = active_work_set();
    const int32_t row = t.rec_no();
    if (row < 1 || row > t.record_count()) return;
    int32_t back = 0;
    bool passed_first = false;
    while (unseen > 0 && !passed_first) {
        for (int i = first; i <= last; ++i) {
            const int32_t n = t.get_field(i);
            int32_t& slot = count_slot(counts, n);
            if (seen[static_cast<std::size_t>(n)]) continue;
            slot = back;
            seen[static_cast<std::size_t>(n)] = true;
            if (n >= low && n <= high) --unseen;
        }
        ++back;
        t.prior();
        passed_first = t.bof();
    }
    t.set_rec_no(row);
}

}  // namespace

void main_number_omissions(std::span<int32_t> counts) {
    number_omissions(counts, main_min, main_max, 1, work_main_count);
}

void extra_number_omissions(std::span<int32_t> counts) {
    number_omissions(counts, 1, type_extra_max, work_main_count + 1, work_main_count + work_extra_count);
}

void draw_mean_stddev(float& mean, float& deviation, const draw_number_bytes& numbers) {
    const int k = work_main_count;
    if (k < 0 || k > 7) throw range_error("号码个数超出范围");
    if (k == 0) throw float_error("没有号码可求平均值");
    // Intermediates in extended precision, results stored in single precision.
    long double sum = 0;
    for (int i = 1; i <= k; ++i) sum += numbers[static_cast<std::size_t>(i)];
    mean = static_cast<float>(sum / k);
    long double squares = 0;
    for (int i = 1; i <= k; ++i) {
        const long double d = numbers[static_cast<std::size_t>(i)] - static_cast<long double>(mean);
        squares += d * d;
    }
    deviation = static_cast<float>(std::sqrt(squares / k));
}
