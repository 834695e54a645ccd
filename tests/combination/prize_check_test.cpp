// 对奖 and the double-zone list: hit counts and their stable order, the fixed prize table, the
// count line, the three matching styles and their limits, random bets, and the double-zone file.
#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combination/bet_list_file.h"
#include "combination/double_zone.h"
#include "combination/prize_check.h"
#include "platform/errors.h"

namespace {

// Lists count rows from 1, so bet i goes to row i + 1. Only the leading bytes are written here;
// the byte right after the numbers is where a check puts the hit count.
tcombo_list bets_of(const std::vector<std::vector<uint8_t>>& bets) {
    tcombo_list list;
    list.ensure_rows(static_cast<int64_t>(bets.size()));
    for (std::size_t i = 0; i < bets.size(); ++i)
        std::copy(bets[i].begin(), bets[i].end(), list[static_cast<int32_t>(i + 1)].bytes.begin());
    return list;
}

// Fills entries from 0 on, main numbers first and back numbers after them. Pass at most seven,
// since entry 7 is where the prize check writes the level.
tdouble_zone_row dz(std::vector<uint8_t> numbers) {
    tdouble_zone_row r;
    std::copy(numbers.begin(), numbers.end(), r.numbers.begin());
    return r;
}

TEST(prize_check, bets_go_by_hits_with_ties_in_their_order) {
    tcombo_list list = bets_of({{1, 2, 3, 4, 5, 6},        // 2 hits
                                {5, 6, 7, 8, 9, 10},       // 4
                                {20, 21, 22, 23, 24, 25},  // 0
                                {1, 5, 6, 7, 8, 12},       // 4
                                {3, 4, 30, 31, 32, 33}});  // 0
    const std::vector<int32_t> drawn{5, 6, 7, 8, 40, 41};
    // The hits land in byte 6, just behind the six numbers, and the rows are sorted in place with
    // the most hits first. Bet 4 holds 5, 6, 7 and 8, so it ties with bet 2 at 4 hits and must
    // stay behind it.
    check_bet_hits(list, 5, 6, drawn);
    std::vector<std::pair<int, int>> got;  // (first number, hits)
    for (int32_t r = 1; r <= 5; ++r) got.emplace_back(list[r].bytes[0], list[r].bytes[6]);
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{5, 4}, {1, 4}, {1, 2}, {20, 0}, {3, 0}}));
    // 12 is the last number of the fourth bet, now in row 2. A sort that moved only the leading
    // number and the hits would fail here.
    EXPECT_EQ(list[2].bytes[5], 12) << "whole rows move";

    // No bet shares a number with the draw, so all three tie at 0 and the order must not change.
    // With two numbers a bet, the hit count goes to byte 2.
    tcombo_list none = bets_of({{9, 10}, {11, 12}, {13, 14}});
    check_bet_hits(none, 3, 2, drawn);
    EXPECT_EQ(none[1].bytes[0], 9);
    EXPECT_EQ(none[3].bytes[0], 13);

    // Both 1s of the bet match the drawn 1 and the 2 matches nothing, which makes 2 hits, stored
    // in byte 3.
    tcombo_list digits = bets_of({{1, 1, 2}});  // each bet number counted once against the draw
    check_bet_hits(digits, 1, 3, std::vector<int32_t>{1, 3, 4});
    EXPECT_EQ(digits[1].bytes[3], 2);
}

TEST(prize_check, repeated_checks_of_lists_of_any_length_match_a_stable_sort) {
    // The order is kept between checks: each check must give what a stable sort of that list gives,
    // whatever the length of the list before it.
    std::mt19937 random(11);
    std::vector<std::vector<uint8_t>> bets(3000);
    for (auto& bet : bets) {
        std::vector<uint8_t> all(33);
        std::iota(all.begin(), all.end(), uint8_t{1});
        std::shuffle(all.begin(), all.end(), random);
        bet.assign(all.begin(), all.begin() + 6);
    }
    tcombo_list list = bets_of(bets);
    // The lengths fall and rise again, so anything kept from a longer or shorter list would show
    // up. The list is not rebuilt between rounds: each check starts from the order the one before
    // it left.
    for (const auto& [count, drawn] : {std::pair{3000, std::vector<int32_t>{1, 2, 3, 4, 5, 6}},
                                       std::pair{1000, std::vector<int32_t>{7, 9, 11, 13, 15, 33}},
                                       std::pair{3000, std::vector<int32_t>{7, 9, 11, 13, 15, 33}},
                                       std::pair{2500, std::vector<int32_t>{2, 20, 22, 30, 31, 32}}}) {
        // The copy has to be taken before the check, which reorders the list in place. Row r of
        // the list is entry r - 1 of the copy.
        std::vector<tcombo_row> expected(list.data(), list.data() + 3000);
        for (auto& row : expected) {
            // Byte 6 still holds the hits of the previous round, so it is cleared before counting
            // again.
            row.bytes[6] = 0;
            for (int j = 0; j < 6; ++j)
                row.bytes[6] += static_cast<uint8_t>(std::count(drawn.begin(), drawn.end(), row.bytes[j]));
        }
        std::stable_sort(expected.begin(), expected.begin() + count,
                         [](const tcombo_row& a, const tcombo_row& b) { return a.bytes[6] > b.bytes[6]; });
        check_bet_hits(list, count, 6, drawn);
        // Only the first count rows take part in a check, so only those are compared. After the
        // round of 1000 the rest of the list still holds older hit counts.
        for (int32_t r = 1; r <= count; ++r) ASSERT_EQ(list[r].bytes, expected[static_cast<std::size_t>(r - 1)].bytes);
    }
}

TEST(prize_check, the_fixed_table_of_six_and_one) {
    struct row {
        int h, e, level;
        const char* text;
    };
    // h counts main hits and e back hits. An e of 2 is not treated as a 1: 5+2 gives level 4 like
    // 5+0, not level 3 like 5+1, and 0+2 wins nothing although 0+1 is level 6.
    for (const row& r : {row{6, 1, 1, "一等奖"}, row{6, 0, 2, "二等奖"}, row{5, 1, 3, "三等奖"}, row{5, 0, 4, "四等奖"},
                         row{4, 1, 4, "四等奖"}, row{4, 0, 5, "五等奖"}, row{3, 1, 5, "五等奖"}, row{0, 1, 6, "六等奖"},
                         row{2, 0, 0, "未中奖"}, row{5, 2, 4, "四等奖"}, row{0, 2, 0, "未中奖"}}) {
        EXPECT_EQ(prize_level(r.h, r.e), r.level) << r.h << "+" << r.e;
        EXPECT_EQ(prize_level_text(r.level), r.text);
    }
}

TEST(prize_check, double_zone_rows_by_level_and_the_count_line) {
    std::vector<tdouble_zone_row> rows{dz({1, 2, 3, 20, 21, 22, 5}),     // 3 + 0: none
                                       dz({1, 2, 3, 4, 5, 6, 9}),        // 6 + 1: 一等奖
                                       dz({30, 31, 32, 33, 29, 28, 9}),  // 0 + 1: 六等奖
                                       dz({1, 2, 3, 4, 5, 7, 9}),        // 5 + 1: 三等奖
                                       dz({1, 2, 10, 11, 12, 13, 1})};   // 2 + 0: none
    // The check writes each row's level into entry 7 and sorts the rows in place, level 1 first.
    // Level 0 means no prize and goes last, although it is the smallest number.
    const prize_counters c =
        check_double_zone_prizes(rows, 6, 1, std::vector<int32_t>{1, 2, 3, 4, 5, 6}, std::vector<int32_t>{9});
    std::vector<int> order, levels;
    for (const auto& r : rows) order.push_back(r.numbers[6]), levels.push_back(r.numbers[7]);
    EXPECT_EQ(levels, (std::vector<int>{1, 3, 6, 0, 0}));
    // The 20 belongs to the 3 + 0 row, which came before the 2 + 0 row in the input. Both have
    // level 0, so it must still come first.
    EXPECT_EQ(rows[3].numbers[3], 20) << "equal levels keep their order";
    EXPECT_EQ(rows[4].numbers[2], 10);
    // Every level is listed even when its count is zero, and the counts add up to the five rows: 1
    // + 1 + 1 + 2.
    EXPECT_EQ(prize_count_line(c), "一等奖:1个;二等奖:0个;三等奖:1个;四等奖:0个;五等奖:0个;六等奖:1个;未中奖:2个");

    // Five and two: both back numbers matched is e = 2, which no level uses.
    std::vector<tdouble_zone_row> five{dz({1, 2, 3, 4, 5, 6, 7})};
    check_double_zone_prizes(five, 5, 2, std::vector<int32_t>{1, 2, 3, 4, 5}, std::vector<int32_t>{6, 7});
    EXPECT_EQ(five[0].numbers[7], 4);
}

TEST(double_zone, matching_styles_and_their_limits) {
    std::mt19937_64 random(7);
    std::vector<std::vector<uint8_t>> five_bets;
    // The bets differ only in their first number, so numbers[0] of a result row tells which bet it
    // came from.
    for (uint8_t i = 1; i <= 5; ++i) five_bets.push_back({i, 10, 11, 12, 13, 14});
    const tcombo_list bets = bets_of(five_bets);
    const std::vector<textra_result> two{{1, 0}, {2, 0}};
    // Bets are paired with results in turn, and the results start over when they run out: two
    // results over five bets give 1, 2, 1, 2, 1.
    const match_outcome seq = match_double_zone("顺序匹配", bets, 5, 6, two, 1, "蓝号", random);
    std::vector<int> blues;
    for (const auto& r : seq.rows) blues.push_back(r.numbers[6]);
    EXPECT_EQ(blues, (std::vector<int>{1, 2, 1, 2, 1}));
    EXPECT_EQ(seq.rows[3].numbers[0], 4);

    const match_outcome all = match_double_zone("全组合匹配", bets, 5, 6, two, 1, "蓝号", random);
    // Five bets times two results make ten rows. Rows 0 and 1 are the first bet with each result,
    // and row 2 starts the second bet.
    ASSERT_EQ(all.rows.size(), 10u);
    EXPECT_EQ(all.rows[1].numbers[6], 2) << "results run fastest";
    EXPECT_EQ(all.rows[2].numbers[0], 2);

    const match_outcome rnd = match_double_zone("随机匹配", bets, 5, 6, two, 1, "蓝号", random);
    ASSERT_EQ(rnd.rows.size(), 5u);
    for (const auto& r : rnd.rows) EXPECT_TRUE(r.numbers[6] == 1 || r.numbers[6] == 2);
    EXPECT_TRUE(match_double_zone("其它", bets, 5, 6, two, 1, "蓝号", random).rows.empty());

    tcombo_list many;
    many.ensure_rows(300);
    const std::vector<textra_result> results(200, textra_result{3, 0});
    // Full combination would need 300 × 200 = 60000 rows and is refused through the error text.
    // The same input in sequence passes, because it makes just one row a bet.
    EXPECT_EQ(match_double_zone("全组合匹配", many, 300, 6, results, 1, "蓝号", random).error,
              double_zone_texts::too_many);
    EXPECT_EQ(match_double_zone("顺序匹配", many, 300, 6, results, 1, "蓝号", random).rows.size(), 300u);
    // The count argument decides, not the list: five bets are there, but a count of 0 is reported
    // as no main bets.
    EXPECT_EQ(match_double_zone("顺序匹配", bets, 0, 6, two, 1, "蓝号", random).error, double_zone_texts::no_main_bets);
    EXPECT_EQ(match_double_zone("顺序匹配", bets, 5, 6, {}, 1, "蓝号", random).error,
              "蓝号没有过滤结果，请先得出蓝号过滤结果");
}

TEST(double_zone, random_bets_have_distinct_ascending_numbers) {
    std::mt19937_64 random(11);
    // A count text of blanks stands for ten bets. Entries 0 to 4 are the main numbers, 5 and 6 the
    // back numbers.
    const match_outcome out = random_double_zone_bets("  ", 5, 2, 35, 12, random);
    ASSERT_EQ(out.rows.size(), 10u);
    for (const auto& r : out.rows) {
        EXPECT_TRUE(std::is_sorted(r.numbers.begin(), r.numbers.begin() + 5));
        EXPECT_EQ(std::set<int>(r.numbers.begin(), r.numbers.begin() + 5).size(), 5u);
        // Strictly ascending back numbers are also distinct, so checking the lower one against 1
        // and the upper one against 12 covers the whole range.
        EXPECT_LT(r.numbers[5], r.numbers[6]);
        EXPECT_GE(r.numbers[5], 1);
        EXPECT_LE(r.numbers[6], 12);
        EXPECT_LE(r.numbers[4], 35);
    }
    EXPECT_EQ(random_double_zone_bets("3", 6, 1, 33, 16, random).rows.size(), 3u);
    // An impossible pick comes back as an error text, whereas a count that is no number throws.
    EXPECT_NE(random_double_zone_bets("3", 5, 2, 35, 1, random).error, "") << "two different of one number";
    EXPECT_THROW(random_double_zone_bets("x", 6, 1, 33, 16, random), conversion_error);
}

TEST(double_zone, the_file_round_trips_and_reads_as_main_bets) {
    const std::vector<tdouble_zone_row> rows{dz({3, 8, 15, 21, 27, 33, 9}), dz({1, 2, 3, 4, 5, 6, 16})};
    const std::string text = double_zone_text(rows, 7);
    // Each number takes two digits and a space, then the line ends with CR LF: 7 × 3 + 2 = 23
    // characters.
    EXPECT_EQ(text.substr(0, 23), "03 08 15 21 27 33 09 \r\n");
    const double_zone_file_content back = read_double_zone_text(text, 7);
    ASSERT_EQ(back.rows.size(), 2u);
    EXPECT_EQ(back.rows[0].numbers, rows[0].numbers);
    // A row is complete after seven numbers, wherever the lines break, and the rest of that line
    // is skipped. A word met before the row is full throws instead.
    EXPECT_EQ(read_double_zone_text("1 2 3\r\n4 5 6 7 junk\r\n", 7).rows[0].numbers[6], 7) << "over line ends";
    EXPECT_THROW(read_double_zone_text("1 2 x 4 5 6 7\r\n", 7), conversion_error);

    // Read as bets of six, each line gives its first six numbers and the 09 is left out. These
    // rows count from 1, so rows[1] is the first line and its sixth number is 33.
    const bet_file_content as_bets = read_bet_text(text, 6, bet_text_style::lotto);
    ASSERT_EQ(as_bets.count, 2);
    EXPECT_EQ(as_bets.rows[1].bytes[5], 33);

    EXPECT_EQ(double_zone_print_text(rows, 6, 1, "", "+").substr(0, 15), "030815212733+09");
    EXPECT_EQ(
        double_zone_headers(5, 2, "前区", "后区"),
        (std::vector<std::string>{"序号", "前区1", "前区2", "前区3", "前区4", "前区5", "后区6", "后区7", "中奖情况"}));
    EXPECT_EQ(zone_entry_text(rows[0], 6, 1), "09");
    // The two zones are typed in separate fields and joined into one row. The blank before the 9
    // is accepted, but an empty back field throws.
    const tdouble_zone_row typed = double_zone_row_of("03-08-15-21-27-33", " 9", 6, 1);
    EXPECT_EQ(typed.numbers, rows[0].numbers);
    EXPECT_THROW(double_zone_row_of("03-08-15-21-27-33", "", 6, 1), conversion_error);
}

}  // namespace
