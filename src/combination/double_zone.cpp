/*
 * Makes bets of two zones, either by pairing filtered main bets with second-zone results or by
 * drawing numbers at random, and converts them to and from text. Every row keeps its k main
 * numbers at positions 0 to k - 1 and the extra numbers from position k on, so k and m must be the
 * same wherever a row is written and read. Unsuitable input is mostly reported in the outcome's
 * error text with no rows, while k and m that do not fit a row raise a range_error.
 */
#include "combination/double_zone.h"

#include <algorithm>
#include <numeric>

#include "combination/second_zone_filter.h"
#include "combination/subcond_file.h"
#include "store/lottery_types.h"
#include "platform/checked_int.h"
#include "platform/errors.h"
#include "shell/text_numbers.h"

namespace {

// Gives 0 to n - 1, so n must be at least 1.
int32_t uniform(std::mt19937_64& random, int32_t n) { return std::uniform_int_distribution<int32_t>(0, n - 1)(random); }

tdouble_zone_row row_of(const tcombo_row& bet, int k, const textra_result& extra, int m) {
    tdouble_zone_row r;
    for (int j = 0; j < k; ++j) r.numbers[static_cast<std::size_t>(j)] = bet.bytes[static_cast<std::size_t>(j)];
    // At most two extra numbers are copied, whatever m is; later positions keep the row's initial
    // value.
    for (int j = 0; j < m && j < 2; ++j)
        r.numbers[static_cast<std::size_t>(k + j)] = extra[static_cast<std::size_t>(j)];
    return r;
}

void check_counts(int k, int m) {
    if (k < 1 || m < 0 || k + m >= static_cast<int>(tdouble_zone_row{}.numbers.size()))
        throw range_error("双区号码个数超出范围");
}

}  // namespace

match_outcome match_double_zone(const std::string& style, const tcombo_list& bets, int32_t bet_count, int k,
                                std::span<const textra_result> results, int m, const std::string& extra_label,
                                std::mt19937_64& random) {
    check_counts(k, m);
    match_outcome out;
    const auto result_count = static_cast<int64_t>(results.size());
    // Only all_pairs multiplies the counts, the other styles give one row per bet. The product is
    // taken in 64 bits because 100000 bets by 50000 results, 5000000000, would overflow an
    // int32_t.
    if ((style == double_zone_texts::all_pairs && int64_t{bet_count} * result_count > double_zone_capacity) ||
        bet_count > double_zone_capacity) {
        out.error = double_zone_texts::too_many;
        return out;
    }
    if (bet_count < 1) {
        out.error = double_zone_texts::no_main_bets;
        return out;
    }
    if (result_count < 1) {
        out.error = extra_label + "没有过滤结果，请先得出" + extra_label + "过滤结果";
        return out;
    }
    // The count passed in may exceed the rows really stored, and reading stops at the smaller of
    // the two.
    bet_count = std::min(bet_count, bets.rows());
    for (int32_t i = 1; i <= bet_count; ++i) {
        if (style == double_zone_texts::sequential) {
            // The results are used in turn and start over: with 3 results, bets 1 to 5 get results
            // 0, 1, 2, 0, 1.
            out.rows.push_back(row_of(bets[i], k, results[static_cast<std::size_t>((i - 1) % result_count)], m));
        } else if (style == double_zone_texts::random) {
            // Drawn anew for each bet, so one result may serve several bets and another none.
            const int32_t j = uniform(random, static_cast<int32_t>(result_count));
            out.rows.push_back(row_of(bets[i], k, results[static_cast<std::size_t>(j)], m));
        } else if (style == double_zone_texts::all_pairs) {
            for (const textra_result& r : results) out.rows.push_back(row_of(bets[i], k, r, m));
        }
    }
    return out;
}

match_outcome random_double_zone_bets(const std::string& count_text, int k, int m, int main_max, int extra_max,
                                      std::mt19937_64& random) {
    check_counts(k, m);
    match_outcome out;
    const std::string text = trimmed(count_text);
    // An empty count means 10 rows. A count of 0 or less passes the tests below and gives no rows
    // and no error.
    const int32_t n = text.empty() ? 10 : text_to_int(text);
    // The pool must hold k different numbers, and two extra numbers need a range of at least 2:
    // with extra_max 1 the redraw loop for b would never end.
    if (main_max < k || main_max > 49 || (m >= 1 && extra_max < std::min(m, 2))) {
        out.error = "当前彩种的号码范围不足以机选双区组号";
        return out;
    }
    if (n > double_zone_capacity) {
        out.error = double_zone_texts::too_many;
        return out;
    }
    std::vector<int32_t> pool(static_cast<std::size_t>(main_max) + 1);
    std::iota(pool.begin(), pool.end(), 0);  // P[1..main_max] = 1..main_max
    for (int32_t r = 0; r < n; ++r) {
        // Swaps keep the pool a permutation of 1..main_max, so a row cannot repeat a number and
        // the pool needs no reset between rows.
        for (int i = 1; i <= main_max; ++i)
            std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(uniform(random, main_max) + 1)]);
        tdouble_zone_row row;
        // Takes the last k places of the shuffled pool: for main_max 35 and k 5, places 31 to 35.
        for (int j = 0; j < k; ++j)
            row.numbers[static_cast<std::size_t>(j)] =
                static_cast<uint8_t>(pool[static_cast<std::size_t>(main_max - k + 1 + j)]);
        std::sort(row.numbers.begin(), row.numbers.begin() + k);
        if (m == 2) {
            const int32_t a = uniform(random, extra_max) + 1;
            // Redrawn until it differs from a; the two are then stored in ascending order.
            int32_t b = uniform(random, extra_max) + 1;
            while (b == a) b = uniform(random, extra_max) + 1;
            row.numbers[static_cast<std::size_t>(k)] = static_cast<uint8_t>(std::min(a, b));
            row.numbers[static_cast<std::size_t>(k + 1)] = static_cast<uint8_t>(std::max(a, b));
        } else if (m >= 1) {
            row.numbers[static_cast<std::size_t>(k)] = static_cast<uint8_t>(uniform(random, extra_max) + 1);
        }
        out.rows.push_back(row);
    }
    return out;
}

std::string double_zone_text(std::span<const tdouble_zone_row> rows, int numbers) {
    std::string text;
    for (const tdouble_zone_row& r : rows) {
        for (int j = 0; j < numbers; ++j) text += format_ball_number(r.numbers[static_cast<std::size_t>(j)]) + " ";
        text += "\r\n";
    }
    return text;
}

double_zone_file_content read_double_zone_text(std::string_view text, int numbers) {
    double_zone_file_content out;
    integer_reader in(text);
    while (!in.at_end()) {
        // Tested only while text remains, so a file with exactly the permitted number of rows is
        // not marked as truncated.
        if (out.rows.size() >= static_cast<std::size_t>(double_zone_capacity)) {
            out.truncated = true;
            break;
        }
        tdouble_zone_row r;
        // numbers must fit the row's array. What follows them on the line is skipped, so trailing
        // text does not shift the next row.
        for (int j = 0; j < numbers; ++j) r.numbers[static_cast<std::size_t>(j)] = checked_byte(in.next());
        in.skip_line();
        out.rows.push_back(r);
    }
    return out;
}

std::string double_zone_print_text(std::span<const tdouble_zone_row> rows, int k, int m, const std::string& separator,
                                   const std::string& zone_separator) {
    std::string text;
    for (const tdouble_zone_row& r : rows) {
        for (int j = 0; j < k + m; ++j) {
            // Tested first, so the zone separator replaces the ordinary one before the first extra
            // number: k 2 and m 1 give the form a,b+c. With m 0 it does not appear.
            if (j == k)
                text += zone_separator;
            else if (j > 0)
                text += separator;
            text += format_ball_number(r.numbers[static_cast<std::size_t>(j)]);
        }
        text += "\r\n";
    }
    return text;
}

std::vector<std::string> double_zone_headers(int k, int m, const std::string& main_label,
                                             const std::string& extra_label) {
    std::vector<std::string> h{"序号"};
    for (int j = 1; j <= k; ++j) h.push_back(main_label + std::to_string(j));
    // The numbering of the extra columns goes on from the main ones: k 5 and m 2 give 6 and 7. A
    // single extra column carries the bare label.
    for (int j = k + 1; j <= k + m; ++j) h.push_back(m == 1 ? extra_label : extra_label + std::to_string(j));
    h.emplace_back("中奖情况");
    return h;
}

// from is a 0-based position: 0 with k for the main zone, k with m for the extra one. from + count
// must stay within the row.
std::string zone_entry_text(const tdouble_zone_row& row, int from, int count) {
    return entry_text(row.numbers.begin() + from, row.numbers.begin() + from + count);
}

tdouble_zone_row double_zone_row_of(const std::string& main_text, const std::string& extra_text, int k, int m) {
    // Runs before any text is read, because the writes below rely on k + m fitting the row.
    check_counts(k, m);
    tdouble_zone_row r;
    const std::vector<int32_t> mains = split_entry_numbers(main_text, k);
    for (int j = 0; j < k; ++j)
        r.numbers[static_cast<std::size_t>(j)] = checked_byte(mains[static_cast<std::size_t>(j)]);
    if (m >= 2) {
        const std::vector<int32_t> extras = split_entry_numbers(extra_text, m);
        for (int j = 0; j < m; ++j)
            r.numbers[static_cast<std::size_t>(k + j)] = checked_byte(extras[static_cast<std::size_t>(j)]);
    } else if (m == 1) {
        // A single extra number is read as one integer, without splitting; with m 0 extra_text is
        // ignored.
        r.numbers[static_cast<std::size_t>(k)] = checked_byte(text_to_int(trimmed(extra_text)));
    }
    return r;
}
