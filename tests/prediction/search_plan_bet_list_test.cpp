/*
 * Checks how the bets of a plan are laid out as text lines, read back, filtered, counted and
 * written to disk. Two layouts run through it: digit games put several bets on a row, while lotto
 * games put one bet on a line with its numbers in pairs. Most tests go round in a circle, from a
 * bet list to lines and back, so writer and reader have to agree on separators and on skipped
 * blanks. The file tests add the disk to that circle and need the temporary folder of their
 * fixture.
 */
#include "prediction/search_plan_bet_list.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "combination/bet_list_file.h"
#include "platform/files.h"
#include "shell/memo_lines.h"

namespace {

using lines_t = std::vector<std::string>;

// Bets are 100, 101 and so on, so they stay three digits wide up to n = 900; digit_bets(12) ends
// with 111.
lines_t digit_bets(int n) {
    lines_t bets;
    for (int i = 0; i < n; ++i) bets.push_back(std::to_string(100 + i));
    return bets;
}

class search_plan_bet_file_test : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() / ("orvanta-plan-bets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        // With an error code remove_all reports a failure instead of throwing out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    std::string path(const char* name) const { return (folder_ / name).string(); }
    std::filesystem::path folder_;
};

}  // namespace

TEST(search_plan_bet_list, digit_games_lay_out_n_bets_a_row_and_count_every_bet) {
    const lines_t lines = plan_bet_lines(digit_bets(12), true, 5);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "100 101 102 103 104");
    EXPECT_EQ(lines[1], "105 106 107 108 109");
    EXPECT_EQ(lines[2], "110 111");
    EXPECT_EQ(plan_bet_count_text(12), "计划组号：12注");
    EXPECT_EQ(read_plan_bets(lines, true), digit_bets(12));
    // Exactly full rows leave no empty last line.
    EXPECT_EQ(plan_bet_lines(digit_bets(10), true, 5).size(), 2u);
}

TEST(search_plan_bet_list, lotto_games_show_one_bet_a_line_in_pairs) {
    // The empty bet gives no line, and the 5 bets a row asked for have no effect on lotto games.
    EXPECT_EQ(plan_bet_lines({"0102030405", "", "0607080910"}, false, 5),
              (lines_t{"01 02 03 04 05", "06 07 08 09 10"}));
    EXPECT_EQ(read_plan_bets({"01 02 03 04 05"}, false), lines_t{"0102030405"});
    // Any non-digit counts as a blank; lines without digits are skipped.
    EXPECT_EQ(read_plan_bets({"01,02-03 04\t05", "  ", "x"}, false), lines_t{"0102030405"});
}

TEST(search_plan_bet_list, the_read_rule_splits_digit_rows_at_any_non_digit) {
    // Pieces of any length count as bets: "0a1" yields the one-digit bets 0 and 1, with no check
    // against the play.
    EXPECT_EQ(read_plan_bets({"123 456,789", "", "0a1"}, true), (lines_t{"123", "456", "789", "0", "1"}));
}

TEST(search_plan_bet_list, a_row_of_ten_from_the_combination_window_reloads_with_n_a_row) {
    const lines_t ten_a_row = plan_bet_lines(digit_bets(10), true, 10);
    ASSERT_EQ(ten_a_row.size(), 1u);
    // Reading drops the row borders, so one row of ten comes back as two rows of five.
    const lines_t again = plan_bet_lines(read_plan_bets(ten_a_row, true), true, 5);
    EXPECT_EQ(again, plan_bet_lines(digit_bets(10), true, 5));
}

TEST(search_plan_bet_list, filtering_removes_equal_bets_only_and_keeps_the_order) {
    const lines_t bets{"123", "456", "789", "456"};
    EXPECT_EQ(plan_bets_without(bets, {"999"}), bets);
    // Both copies of 456 go, while "12" leaves 123 alone because whole bets are compared, not
    // prefixes.
    EXPECT_EQ(plan_bets_without(bets, {"456", "12"}), (lines_t{"123", "789"}));
    EXPECT_TRUE(plan_bet_lines(plan_bets_without(bets, bets), true, 5).empty());
    EXPECT_EQ(plan_bet_count_text(0), "计划组号：0注");
}

TEST(search_plan_bet_list, the_clipboard_has_no_line_end_after_the_last_line) {
    EXPECT_EQ(plan_bet_clipboard_text({"a", "b"}), "a\r\nb");
    EXPECT_EQ(plan_bet_file_text({"a", "b"}), "a\r\nb\r\n");
    EXPECT_EQ(plan_bet_clipboard_text({}), "");
}

TEST_F(search_plan_bet_file_test, save_and_load_give_the_same_rows_and_count) {
    const lines_t lines = plan_bet_lines(digit_bets(12), true, 5);
    const std::string written = save_plan_bet_file(path("plan"), lines);
    EXPECT_EQ(written, path("plan.txt"));
    EXPECT_EQ(read_file_bytes(written), "100 101 102 103 104\r\n105 106 107 108 109\r\n110 111\r\n");
    const lines_t bets = read_plan_bets(load_plan_bet_file(written), true);
    EXPECT_EQ(plan_bet_lines(bets, true, 5), lines);
    EXPECT_EQ(plan_bet_count_text(bets.size()), "计划组号：12注");
    // The check for an existing extension ignores case, so no second ".txt" is added.
    EXPECT_EQ(save_plan_bet_file(path("x.TXT"), lines), path("x.TXT"));
}

TEST_F(search_plan_bet_file_test, the_combination_window_reads_the_plan_file) {
    const std::string written = save_plan_bet_file(path("lotto.txt"), plan_bet_lines({"0102030405"}, false, 5));
    const auto content = read_bet_file(written, 5, bet_text_style::lotto);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->count, 1);
}

TEST_F(search_plan_bet_file_test, a_file_that_cannot_be_read_raises_and_the_print_goes_to_the_private_folder) {
    // A missing file must raise; an empty list would look like a plan without bets.
    EXPECT_ANY_THROW(load_plan_bet_file(path("missing.txt")));
    const std::string printed = write_plan_bet_printout({"01 02"});
    EXPECT_EQ(std::filesystem::path(printed).filename(), "temppadnote.txt");
    EXPECT_EQ(read_file_bytes(printed), "01 02\r\n");
}
