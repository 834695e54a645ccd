/*
 * Checks two jobs that share global rules: keeping the four window, cold and hot limit rules in
 * save/lwrset.lwr, and sorting drawn numbers into cold, warm and hot lists. The file tests write a
 * file or set the rules, call load_lwrset or save_lwrset, then compare the rules, the file bytes
 * and the recorded messages. The classification tests fill work_set with draws, set a rule, call
 * classify_lwr for one issue and read the global lists back. Because rules, table, counts and
 * lists are globals, both fixtures save what their tests change and put it back afterwards.
 */
#include "store/indicators/cold_hot.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"

namespace {

// One value per line, each line ended by CRLF, in the order rule_values returns them; the
// missing-file test compares this byte for byte.
const std::string default_file = "30\r\n3\r\n8\r\n16\r\n0\r\n2\r\n5\r\n1\r\n3\r\n8\r\n0\r\n2\r\n";

std::array<int32_t, 12> rule_values() {
    return {lwr_main_set.window,      lwr_main_set.cold_limit, lwr_main_set.hot_limit,    lwr_extra_set.window,
            lwr_extra_set.cold_limit, lwr_extra_set.hot_limit, lwr_tail_set.window,       lwr_tail_set.cold_limit,
            lwr_tail_set.hot_limit,   lwr_zbtail_set.window,   lwr_zbtail_set.cold_limit, lwr_zbtail_set.hot_limit};
}

// The list counts from 1, so the loop runs up to and including count().
std::vector<int32_t> items(const tseqlist& l) {
    std::vector<int32_t> out;
    for (int32_t i = 1; i <= l.count(); ++i) out.push_back(l.get(i));
    return out;
}

// Each test gets the program folder of the base fixture and rules that hold none of the expected
// values.
class lwrset_file_test : public program_folder_test {
protected:
    void SetUp() override {
        program_folder_test::SetUp();
        saved_ = {lwr_main_set, lwr_extra_set, lwr_tail_set, lwr_zbtail_set};
        // No test expects -5, so a rule that load_lwrset leaves untouched shows up in the
        // comparison.
        lwr_main_set = lwr_extra_set = lwr_tail_set = lwr_zbtail_set = {-5, -5, -5};
    }
    void TearDown() override {
        lwr_main_set = saved_[0];
        lwr_extra_set = saved_[1];
        lwr_tail_set = saved_[2];
        lwr_zbtail_set = saved_[3];
        program_folder_test::TearDown();
    }
    std::string file() const { return path("save/lwrset.lwr"); }
    // Main, extra, tail, zbtail: SetUp and TearDown must use the same order.
    std::array<tlwr_rule, 4> saved_{};
};

// Creating the file counts as success: the result is true and the user gets no message.
TEST_F(lwrset_file_test, missing_file_is_created_with_the_defaults_and_read_back) {
    recording_messages rec;
    EXPECT_TRUE(load_lwrset());
    EXPECT_EQ(read_file_bytes(file()), default_file);
    EXPECT_EQ(rule_values(), (std::array<int32_t, 12>{30, 3, 8, 16, 0, 2, 5, 1, 3, 8, 0, 2}));
    EXPECT_TRUE(rec.log.empty());
}

TEST_F(lwrset_file_test, save_writes_twelve_lines_that_load_reads_back) {
    // The values include a negative limit and the largest 32-bit number, so both must survive the
    // round trip.
    lwr_main_set = {25, -1, 7};
    lwr_extra_set = {12, 0, 3};
    lwr_tail_set = {6, 2, 4};
    lwr_zbtail_set = {9, 1, 2147483647};
    save_lwrset();
    EXPECT_EQ(read_file_bytes(file()), "25\r\n-1\r\n7\r\n12\r\n0\r\n3\r\n6\r\n2\r\n4\r\n9\r\n1\r\n2147483647\r\n");
    const auto written = rule_values();
    // Wiping the rules first means the match below can only come from reading the file.
    lwr_main_set = lwr_extra_set = lwr_tail_set = lwr_zbtail_set = {};
    recording_messages rec;
    EXPECT_TRUE(load_lwrset());
    EXPECT_EQ(rule_values(), written);
    EXPECT_TRUE(rec.log.empty());
}

// The values follow rule_values order, and the text names the case when a check fails.
struct damaged_case {
    const char* what;
    std::string content;
    std::array<int32_t, 12> values;
};

// A short or damaged file: every good line is kept, the others take their defaults, the user is
// told once, the file stays as it was, and loading it again (the next start) works the same way.
TEST_F(lwrset_file_test, short_or_damaged_file_gives_defaults_for_the_bad_lines) {
    // A line is good or bad as a whole: "3x" gives the default 2 rather than 3, and "31.5" gives
    // 30 rather than 31. The nine-line file keeps its nine values, 16, 0, 2 for the tail rule
    // among them, and only the last rule falls back to 8, 0, 2.
    const std::vector<damaged_case> cases{
        {"nine lines of the settings window",
         "30\r\n2\r\n8\r\n16\r\n0\r\n2\r\n16\r\n0\r\n2\r\n",
         {30, 2, 8, 16, 0, 2, 16, 0, 2, 8, 0, 2}},
        {"empty file", "", {30, 3, 8, 16, 0, 2, 5, 1, 3, 8, 0, 2}},
        {"a word in line 4",
         "31\r\n4\r\n9\r\nabc\r\n1\r\n3\r\n6\r\n2\r\n4\r\n9\r\n1\r\n3\r\n",
         {31, 4, 9, 16, 1, 3, 6, 2, 4, 9, 1, 3}},
        {"beyond 32 bits",
         "99999999999\r\n4\r\n9\r\n17\r\n1\r\n3\r\n6\r\n2\r\n4\r\n9\r\n1\r\n3\r\n",
         {30, 4, 9, 17, 1, 3, 6, 2, 4, 9, 1, 3}},
        {"an empty line",
         "31\r\n\r\n9\r\n17\r\n1\r\n3\r\n6\r\n2\r\n4\r\n9\r\n1\r\n3\r\n",
         {31, 3, 9, 17, 1, 3, 6, 2, 4, 9, 1, 3}},
        {"a cut last line",
         "31\r\n4\r\n9\r\n17\r\n1\r\n3\r\n6\r\n2\r\n4\r\n9\r\n1\r\n3x",
         {31, 4, 9, 17, 1, 3, 6, 2, 4, 9, 1, 2}},
        {"a number with a decimal point",
         "31.5\r\n4\r\n9\r\n17\r\n1\r\n3\r\n6\r\n2\r\n4\r\n9\r\n1\r\n3\r\n",
         {30, 4, 9, 17, 1, 3, 6, 2, 4, 9, 1, 3}},
    };
    for (const auto& c : cases) {
        write_file_atomic(file(), c.content);
        for (int start = 0; start < 2; ++start) {
            // A new recorder per start makes the count below one message per load, even for the
            // empty file, where all twelve lines are bad.
            recording_messages rec;
            EXPECT_FALSE(load_lwrset()) << c.what;
            EXPECT_EQ(rule_values(), c.values) << c.what;
            // This must stop the test on failure, because the next check reads the first entry.
            ASSERT_EQ(rec.log.size(), 1u) << c.what;
            EXPECT_NE(rec.log[0].text.find("lwrset.lwr"), std::string::npos);
            EXPECT_EQ(read_file_bytes(file()), c.content) << c.what;
        }
    }
}

// These forms are not damage: the load succeeds silently. The twelve values all differ, so a
// skipped or shifted line would be noticed.
TEST_F(lwrset_file_test, lenient_line_forms_are_read_whole) {
    const std::vector<std::string> contents{
        "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12",                                        // LF, no final line end
        " 1 \r\n+2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\nextra\r\n",  // blanks, sign, a 13th line
    };
    for (const auto& content : contents) {
        write_file_atomic(file(), content);
        recording_messages rec;
        EXPECT_TRUE(load_lwrset());
        EXPECT_EQ(rule_values(), (std::array<int32_t, 12>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        EXPECT_TRUE(rec.log.empty());
    }
}

// A file that cannot be read still lets the program start, with the defaults and a message.
TEST_F(lwrset_file_test, unreadable_file_gives_the_defaults) {
    // A folder in the place of the file makes both reading and writing fail.
    std::filesystem::create_directories(file());
    recording_messages rec;
    EXPECT_FALSE(load_lwrset());
    EXPECT_EQ(rule_values(), (std::array<int32_t, 12>{30, 3, 8, 16, 0, 2, 5, 1, 3, 8, 0, 2}));
    EXPECT_EQ(rec.log.size(), 1u);
    // Unlike loading, saving reports the failure to its caller by throwing.
    EXPECT_THROW(save_lwrset(), io_error);
}

// Saving after a damaged load writes the whole file again, so the message does not come back.
TEST_F(lwrset_file_test, save_after_a_short_file_repairs_it) {
    write_file_atomic(file(), "40\r\n2\r\n8\r\n");
    {
        // The inner block ends this recorder, so the expected first message is not counted by the
        // second one.
        recording_messages rec;
        load_lwrset();
    }
    save_lwrset();
    recording_messages rec;
    EXPECT_TRUE(load_lwrset());
    EXPECT_EQ(rule_values(), (std::array<int32_t, 12>{40, 2, 8, 16, 0, 2, 5, 1, 3, 8, 0, 2}));
    EXPECT_TRUE(rec.log.empty());
}

// The tail rules are not saved here because no test of this fixture assigns them.
class classify_test : public ::testing::Test {
protected:
    void SetUp() override {
        saved_counts_ = {work_main_count, work_extra_count, main_max, type_extra_max};
        saved_rules_ = {lwr_main_set, lwr_extra_set};
        work_set.clear(false);
    }
    void TearDown() override {
        work_set.clear(false);
        work_main_count = saved_counts_[0];
        work_extra_count = saved_counts_[1];
        main_max = saved_counts_[2];
        type_extra_max = saved_counts_[3];
        lwr_main_set = saved_rules_[0];
        lwr_extra_set = saved_rules_[1];
        // The lists are global too and would otherwise carry their numbers into later tests.
        for (tseqlist* l :
             {&lwr_main_cold, &lwr_main_warm, &lwr_main_hot, &lwr_extra_cold, &lwr_extra_warm, &lwr_extra_hot})
            l->clear();
    }

    // Each row is the issue in field 0, then k main numbers, then e extra ones. Rows are added to
    // those already there, so a test that fills twice must clear work_set in between.
    void fill(int k, int e, int top, int extra_top, const std::vector<std::vector<int32_t>>& rows) {
        work_main_count = k;
        work_extra_count = e;
        main_max = top;
        type_extra_max = extra_top;
        for (const auto& r : rows) {
            work_set.append();
            for (std::size_t i = 0; i < r.size(); ++i) work_set.set_field(static_cast<int>(i), r[i]);
        }
    }

    // Ten draws (issues 1001..1010) in which 4 is drawn 8 times, 3 seven times, 2 four times and
    // 1 three times; 0 fills the other places and is never classified. Extra numbers 1, 1, 2.
    void fill_ten() {
        std::vector<std::vector<int32_t>> rows;
        // Row 8, for example, is 1008, 4, 0, 0, 0, 2: four main places and then the extra number.
        for (int32_t j = 1; j <= 10; ++j)
            rows.push_back({1000 + j, j <= 8 ? 4 : 0, j <= 7 ? 3 : 0, j <= 4 ? 2 : 0, j <= 3 ? 1 : 0,
                            j >= 9 ? 1 : (j == 8 ? 2 : 0)});
        fill(4, 1, 10, 4, rows);
    }

    std::array<int, 4> saved_counts_{};
    std::array<tlwr_rule, 2> saved_rules_{};
};

struct classify_case {
    tlwr_rule rule;
    int32_t issue;
    std::vector<int32_t> cold, warm, hot;
};

TEST_F(classify_test, numbers_are_filed_by_their_count_in_the_window) {
    fill_ten();
    lwr_extra_set = {16, 0, 2};
    // The cold limit is tested first. With limits 3 and 2, number 1 was drawn 3 times and is cold
    // although it also reaches the hot limit, while number 2 with 4 draws is hot. For issue 1009
    // and a window of 3, the draws 1007 to 1009 hold 4 twice, which is warm between 1 and 3, and 3
    // once, which is cold.
    const std::vector<classify_case> cases{
        // A window of 30 on ten draws counts the ten: 3 is cold, 4..7 warm, 8 hot.
        {{30, 3, 8}, 1010, {1, 5, 6, 7, 8, 9, 10}, {2, 3}, {4}},
        // Hot limit at or below the cold limit: nothing is warm.
        {{30, 3, 2}, 1010, {1, 5, 6, 7, 8, 9, 10}, {}, {2, 3, 4}},
        {{30, 3, 3}, 1010, {1, 5, 6, 7, 8, 9, 10}, {}, {2, 3, 4}},
        // The window ends with the draw itself: 1008, 1007 and 1006.
        {{3, 0, 3}, 1008, {1, 2, 5, 6, 7, 8, 9, 10}, {3}, {4}},
        {{3, 1, 3}, 1009, {1, 2, 3, 5, 6, 7, 8, 9, 10}, {4}, {}},
        // Near the start the window is shorter.
        {{5, 0, 2}, 1002, {5, 6, 7, 8, 9, 10}, {}, {1, 2, 3, 4}},
        {{0, 0, 1}, 1005, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}, {}},
    };
    for (const auto& c : cases) {
        lwr_main_set = c.rule;
        // Nothing clears the lists between cases, so each call has to replace the earlier result,
        // not add to it.
        classify_lwr(c.issue);
        const std::string what = "issue " + std::to_string(c.issue) + " window " + std::to_string(c.rule.window);
        EXPECT_EQ(items(lwr_main_cold), c.cold) << what;
        EXPECT_EQ(items(lwr_main_warm), c.warm) << what;
        EXPECT_EQ(items(lwr_main_hot), c.hot) << what;
    }
    lwr_main_set = {30, 3, 8};
    classify_lwr(1010);
    // Extra numbers over 16 draws: 1 twice, 2 once.
    EXPECT_EQ(items(lwr_extra_cold), (std::vector<int32_t>{3, 4}));
    // One draw lies strictly between the cold limit 0 and the hot limit 2.
    EXPECT_EQ(items(lwr_extra_warm), (std::vector<int32_t>{2}));
    EXPECT_EQ(items(lwr_extra_hot), (std::vector<int32_t>{1}));
}

TEST_F(classify_test, cursor_and_state_come_back) {
    fill_ten();
    work_set.set_rec_no(3);
    work_set.edit();
    classify_lwr(1009);
    EXPECT_EQ(work_set.rec_no(), 3);
    EXPECT_EQ(work_set.state(), t_s_dm::state_edit);
    // Field 20 is not used by the draws; writing it proves that edits still land in row 3 after
    // the call.
    work_set.set_field(20, 5);
    EXPECT_EQ(work_set.row(3).fields[20], 5);
    work_set.post();
    work_set.set_rec_no(7);
    classify_lwr(1001);
    EXPECT_EQ(work_set.rec_no(), 7);
    EXPECT_EQ(work_set.state(), t_s_dm::state_browse);
}

TEST_F(classify_test, an_issue_not_in_the_set_changes_nothing) {
    fill_ten();
    lwr_main_set = {30, 3, 8};
    classify_lwr(1010);
    const auto cold = items(lwr_main_cold);
    const auto extra_hot = items(lwr_extra_hot);
    work_set.set_rec_no(4);
    // Issue 999 comes before the first draw, so both the lists and the cursor must stay as they
    // were.
    classify_lwr(999);
    EXPECT_EQ(items(lwr_main_cold), cold);
    EXPECT_EQ(items(lwr_extra_hot), extra_hot);
    EXPECT_EQ(work_set.rec_no(), 4);
    work_set.clear(false);
    EXPECT_NO_THROW(classify_lwr(1010));
    EXPECT_EQ(items(lwr_main_cold), cold);
}

// Rows appended out of issue order are still found.
TEST_F(classify_test, unsorted_rows_are_found) {
    fill(1, 0, 5, 0, {{1003, 1}, {1001, 2}, {1002, 3}, {1005, 4}, {1004, 5}});
    lwr_main_set = {2, 0, 1};
    // The window follows row positions, not issue numbers: 1001 is row 2, so a window of 2 takes
    // rows 1 and 2 with the numbers 1 and 2.
    classify_lwr(1001);
    EXPECT_EQ(items(lwr_main_hot), (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(items(lwr_extra_cold).empty());  // no extra range
}

TEST_F(classify_test, ranges_beyond_the_counts_raise) {
    fill_ten();
    lwr_main_set = {30, 3, 8};
    work_set.set_rec_no(2);
    // A maximum of 50 is refused even though the drawn numbers are small, and the cursor must
    // still be back on its row after the throw.
    main_max = 50;
    EXPECT_THROW(classify_lwr(1010), range_error);
    EXPECT_EQ(work_set.rec_no(), 2);
    // Back in range, so that only the extra maximum can cause the next throw.
    main_max = 10;
    type_extra_max = 50;
    EXPECT_THROW(classify_lwr(1010), range_error);
    type_extra_max = 4;
    work_set.set_rec_no(5);
    work_set.edit();
    // Row 5 is inside the window of 30 that ends at 1010, so this stored 50 must raise although
    // both maxima are valid again.
    work_set.set_field(1, 50);
    work_set.set_rec_no(2);
    EXPECT_THROW(classify_lwr(1010), range_error);
    EXPECT_EQ(work_set.rec_no(), 2);

    // A count is one byte: the 256th draw of the same number in the window is too many.
    work_set.clear(false);
    std::vector<std::vector<int32_t>> rows;
    for (int32_t j = 1; j <= 256; ++j) rows.push_back({j, 7});
    fill(1, 0, 10, 0, rows);
    // A window of 255 ending at row 256 counts rows 2 to 256, which just fits in a byte; a window
    // of 256 adds row 1 and overflows it.
    lwr_main_set = {255, 3, 8};
    classify_lwr(256);
    EXPECT_EQ(items(lwr_main_hot), (std::vector<int32_t>{7}));
    lwr_main_set = {256, 3, 8};
    EXPECT_THROW(classify_lwr(256), range_error);
}

// The newest 双色球 draw classified over 30 draws: the three lists split 1..33.
TEST_F(classify_test, real_history_lists_cover_the_range) {
    const auto draws = read_history_text("ssq.txt");
    std::vector<std::vector<int32_t>> rows;
    for (const auto& d : draws) {
        std::vector<int32_t> r{d.issue};
        r.insert(r.end(), d.numbers.begin(), d.numbers.end());
        rows.push_back(r);
    }
    fill(6, 1, 33, 16, rows);
    lwr_main_set = {30, 3, 8};
    lwr_extra_set = {16, 0, 2};
    // 34 places let the numbers 1 to 33 index directly; place 0 stays unused.
    std::array<int32_t, 34> count{};
    // Counts the same 30 draws independently, the newest included. The history must hold at least
    // 30 draws, since the subtraction is unsigned. Only fields 1 to 6 are counted, which leaves
    // out the extra number.
    for (std::size_t r = rows.size() - 30; r < rows.size(); ++r)
        for (int i = 1; i <= 6; ++i) ++count[static_cast<std::size_t>(rows[r][static_cast<std::size_t>(i)])];
    classify_lwr(draws.back().issue);
    EXPECT_EQ(lwr_main_cold.count() + lwr_main_warm.count() + lwr_main_hot.count(), 33);
    EXPECT_EQ(lwr_extra_cold.count() + lwr_extra_warm.count() + lwr_extra_hot.count(), 16);
    // The three conditions exclude each other (up to 3, 4 to 7, from 8), so a number filed in two
    // lists would fail one of them.
    for (int32_t n : items(lwr_main_cold)) EXPECT_LE(count[static_cast<std::size_t>(n)], 3) << n;
    for (int32_t n : items(lwr_main_warm))
        EXPECT_TRUE(count[static_cast<std::size_t>(n)] > 3 && count[static_cast<std::size_t>(n)] < 8) << n;
    for (int32_t n : items(lwr_main_hot)) EXPECT_GE(count[static_cast<std::size_t>(n)], 8) << n;
}

}  // namespace
