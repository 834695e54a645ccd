/*
 * Counts how often main numbers turn up in the draws that follow a match of a number group, and
 * words the result as memo lines. count_association walks back from the end issue, puts every row
 * to association_group_matches and adds up the numbers of the rows after a match. association_memo
 * turns those counts into text, reading index i as the number low + i, so both must be given the
 * same low. No state is kept between calls.
 */
#include "charts/association_stats.h"

#include <algorithm>
#include <numeric>

#include "charts/pair_cooccurrence.h"
#include "store/issue_row.h"
#include "store/lottery_types.h"
#include "store/t_s_dm.h"

namespace {

int32_t association_group_width(int32_t main_count) { return std::min(main_count, association_positions); }

std::string association_number_text(int32_t n, bool lotto) { return lotto ? format_ball_number(n) : std::to_string(n); }

}  // namespace

bool association_group_matches(const tdm_record& draw, const association_group& group, int32_t main_count) {
    const int32_t width = association_group_width(main_count);
    if (group.unpositioned) {
        // One flag per main position, index 0 unused. Taking the first free equal number is
        // enough: equal drawn numbers are interchangeable, so the choice cannot spoil a later
        // position.
        std::vector<bool> taken(static_cast<std::size_t>(std::max(main_count, 0)) + 1, false);
        for (int32_t p = 1; p <= width; ++p) {
            const int32_t wanted = group.numbers[static_cast<std::size_t>(p)];
            if (wanted == association_any) continue;
            bool found = false;
            for (int32_t i = 1; i <= main_count && !found; ++i) {
                if (!taken[static_cast<std::size_t>(i)] && draw.fields[static_cast<std::size_t>(i)] == wanted) {
                    taken[static_cast<std::size_t>(i)] = true;
                    found = true;
                }
            }
            if (!found) return false;
        }
    } else {
        for (int32_t p = 1; p <= width; ++p) {
            const int32_t wanted = group.numbers[static_cast<std::size_t>(p)];
            if (wanted != association_any && draw.fields[static_cast<std::size_t>(p)] != wanted) return false;
        }
    }
    return group.issue_tail == association_any || draw.fields[0] % 10 == group.issue_tail;
}

std::optional<std::vector<int32_t>> count_association(const t_s_dm& draws, const association_group& group,
                                                      int32_t main_count, int32_t low, int32_t high,
                                                      const association_span& span) {
    const int32_t end_row = row_of_issue(draws, span.to_issue);
    if (end_row == 0) return std::nullopt;
    // When high is below low the vector is empty, and the range test before the increment then
    // lets no number through.
    std::vector<int32_t> counts(static_cast<std::size_t>(std::max(high - low + 1, 0)), 0);
    const int32_t fields = std::min(main_count, 50);
    // Stops at the first issue below from_issue, so it relies on issues rising with the row.
    for (int32_t r = end_row; r >= 1 && draws.row(r).fields[0] >= span.from_issue; --r) {
        if (!association_group_matches(draws.row(r), group, main_count)) continue;
        // With first_offset 1 and next_count 2, a match in row 10 reads rows 11 and 12. Matches in
        // rows 10 and 11 both count row 12, so its numbers are added twice.
        for (int32_t k = span.first_offset; k < span.first_offset + span.next_count; ++k) {
            const int32_t at = r + k;
            if (at > draws.record_count() || draws.row(at).fields[0] > span.to_issue) break;
            for (int32_t i = 1; i <= fields; ++i) {
                const int32_t n = draws.row(at).fields[static_cast<std::size_t>(i)];
                if (n >= low && n <= high) ++counts[static_cast<std::size_t>(n - low)];
            }
        }
    }
    return counts;
}

std::vector<std::string> association_memo(const association_group& group, int32_t main_count, bool lotto, int32_t low,
                                          const std::vector<int32_t>& counts, bool by_count) {
    std::string head = "号码组";
    for (int32_t p = 1; p <= association_group_width(main_count); ++p) {
        const int32_t n = group.numbers[static_cast<std::size_t>(p)];
        head += (n == association_any ? std::string("all") : association_number_text(n, lotto)) + "，";
    }
    head += group.unpositioned ? "不定位，" : "定位，";
    head += "期号尾：" + (group.issue_tail == association_any ? std::string("all") : std::to_string(group.issue_tail));

    std::vector<std::size_t> order(counts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // order starts ascending, so the stable sort keeps ties by number: counts {2, 5, 2} give the
    // order 1, 0, 2.
    if (by_count)
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return counts[a] > counts[b]; });
    std::string list;
    for (std::size_t i : order)
        list +=
            association_number_text(low + static_cast<int32_t>(i), lotto) + "（" + std::to_string(counts[i]) + "），";
    return {head, "以上号码组与其它号码的关联情况如下（格式：号码（次数））：", list};
}
