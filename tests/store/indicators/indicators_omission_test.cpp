#include "store/indicators/indicators_omission.h"

#include <array>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/indicators/cold_hot.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "platform/errors.h"
#include "support/platform/test_folder.h"

namespace {

using indicator = int32_t (*)();

struct named_walking_indicator {
    const char* code;
    indicator fn;
};

const std::vector<named_walking_indicator>& walking_indicators() {
    static const std::vector<named_walking_indicator> all{
        // clang-format off
        {"z_num1yl_toall", zb_z_num1yl_toall},     {"z_num2yl_toall", zb_z_num2yl_toall},
        {"z_num3yl_toall", zb_z_num3yl_toall},     {"z_num4yl_toall", zb_z_num4yl_toall},
        {"z_num5yl_toall", zb_z_num5yl_toall},     {"z_num6yl_toall", zb_z_num6yl_toall},
        {"z_num7yl_toall", zb_z_num7yl_toall},     {"z_num1wsyl_toall", zb_z_num1wsyl_toall},
        {"z_num2wsyl_toall", zb_z_num2wsyl_toall}, {"z_num3wsyl_toall", zb_z_num3wsyl_toall},
        {"z_num4wsyl_toall", zb_z_num4wsyl_toall}, {"z_num5wsyl_toall", zb_z_num5wsyl_toall},
        {"z_num6wsyl_toall", zb_z_num6wsyl_toall}, {"z_num7wsyl_toall", zb_z_num7wsyl_toall},
        {"f_num1yl_toall", zb_f_num1yl_toall},     {"f_num2yl_toall", zb_f_num2yl_toall},
        {"z_ylhz", zb_z_ylhz},                     {"z_cmgs", zb_z_cmgs},
        {"z_nmzs", zb_z_nmzs},                     {"z_twycgs", zb_z_twycgs},
        {"z_szycgs", zb_z_szycgs},                 {"z_zxlgs", zb_z_zxlgs},
        {"z_yxlgs", zb_z_yxlgs},                   {"z_xlgs", zb_z_xlgs},
        {"z_lwr_lmgs", zb_z_lwr_lmgs},             {"z_lwr_wmgs", zb_z_lwr_wmgs},
        {"z_lwr_rmgs", zb_z_lwr_rmgs},             {"z_whlwr_lmgs_0", zb_z_whlwr_lmgs_0},
        {"z_whlwr_wmgs_0", zb_z_whlwr_wmgs_0},     {"z_whlwr_rmgs_0", zb_z_whlwr_rmgs_0},
        {"z_whlwr_lmgs_1", zb_z_whlwr_lmgs_1},     {"z_whlwr_wmgs_1", zb_z_whlwr_wmgs_1},
        // clang-format on
        {"z_whlwr_rmgs_1", zb_z_whlwr_rmgs_1},
    };
    return all;
}

indicator by_code(const std::string& code) {
    for (const auto& i : walking_indicators())
        if (code == i.code) return i.fn;
    ADD_FAILURE() << "no indicator " << code;
    return nullptr;
}

// Saves the globals the indicators read and empties work_set around every test.
class omission_test : public ::testing::Test {
protected:
    void SetUp() override {
        saved_counts_ = {work_main_count, work_extra_count, main_min, main_max};
        saved_rules_ = {lwr_main_set, lwr_tail_set};
        work_set.clear(false);
    }
    void TearDown() override {
        work_set.clear(false);
        work_main_count = saved_counts_[0];
        work_extra_count = saved_counts_[1];
        main_min = saved_counts_[2];
        main_max = saved_counts_[3];
        lwr_main_set = saved_rules_[0];
        lwr_tail_set = saved_rules_[1];
    }

    // Rows of {issue, numbers...}; k main and e extra numbers, range 1..33.
    void fill(int k, int e, const std::vector<std::vector<int32_t>>& rows) {
        work_main_count = k;
        work_extra_count = e;
        main_min = 1;
        main_max = 33;
        for (const auto& r : rows) {
            work_set.append();
            for (std::size_t i = 0; i < r.size(); ++i) work_set.set_field(static_cast<int>(i), r[i]);
        }
    }

    // Three main numbers and one extra: row 4 holds two numbers with tail 2, row 5 a tail-2 number.
    void fill_small() {
        fill(3, 1,
             {{1001, 1, 2, 3, 5}, {1002, 3, 4, 12, 5}, {1003, 2, 13, 4, 1}, {1004, 2, 12, 5, 2}, {1005, 6, 22, 11, 6}});
    }

    int32_t at(int32_t row, indicator fn) {
        work_set.set_rec_no(row);
        return fn();
    }

    std::array<int, 4> saved_counts_{};
    std::array<tlwr_rule, 2> saved_rules_{};
};

// Values worked by hand on the small fixture, one line per indicator, rows 1..5.
TEST_F(omission_test, worked_values_on_small_fixture) {
    fill_small();
    const std::map<std::string, std::array<int32_t, 5>> expected{
        {"z_num1yl_toall", {0, 0, 1, 0, 4}},
        {"z_num2yl_toall", {0, 1, 2, 1, 4}},
        {"z_num3yl_toall", {0, 1, 0, 3, 4}},
        {"z_num4yl_toall", {0, 1, 1, 0, 4}},  // field 4 is the extra number, sought among main numbers
        {"z_num5yl_toall", {0, 1, 2, 3, 4}},  // field 5 is 0: never drawn, so all earlier draws
        {"z_num1wsyl_toall", {0, 0, 0, 0, 4}},
        {"z_num2wsyl_toall", {0, 1, 0, 0, 0}},
        {"z_num3wsyl_toall", {0, 0, 0, 3, 3}},
        {"f_num1yl_toall", {0, 0, 2, 3, 4}},
        {"f_num2yl_toall", {0, 1, 2, 3, 4}},
        {"z_ylhz", {0, 2, 3, 4, 12}},
        {"z_cmgs", {0, 1, 1, 1, 0}},
        {"z_nmzs", {3, 2, 3, 2, 2}},
        {"z_twycgs", {3, 0, 0, 1, 0}},
        {"z_szycgs", {3, 2, 3, 2, 1}},
        {"z_zxlgs", {2, 1, 2, 1, 1}},
        {"z_yxlgs", {2, 3, 2, 1, 1}},
        {"z_xlgs", {4, 4, 4, 2, 2}},
    };
    for (const auto& [code, values] : expected) {
        for (int32_t row = 1; row <= 5; ++row)
            EXPECT_EQ(at(row, by_code(code)), values[static_cast<std::size_t>(row - 1)]) << code << " row " << row;
    }
}

struct lwr_case {
    const char* family;  // "z_lwr", "z_whlwr_0" or "z_whlwr_1"
    tlwr_rule rule;
    std::array<std::array<int32_t, 3>, 5> cold_warm_hot;  // per row
};

// The window is the draws before the current one; the counts of rows 1..5 of the small fixture.
TEST_F(omission_test, cold_warm_hot_counts_over_the_window_before_the_draw) {
    fill_small();
    const std::vector<lwr_case> cases{
        {"z_lwr", {2, 0, 2}, {{{3, 0, 0}, {2, 1, 0}, {1, 2, 0}, {1, 2, 0}, {3, 0, 0}}}},
        {"z_lwr", {3, 0, 2}, {{{3, 0, 0}, {2, 1, 0}, {1, 2, 0}, {1, 1, 1}, {3, 0, 0}}}},
        // A window longer than the history counts what exists.
        {"z_lwr", {30, 0, 1}, {{{3, 0, 0}, {2, 0, 1}, {1, 0, 2}, {1, 0, 2}, {3, 0, 0}}}},
        // No window: every count is 0.
        {"z_lwr", {0, 0, 1}, {{{3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}}}},
        {"z_lwr", {-1, 0, 1}, {{{3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}}}},
        // Cold limit at or above the hot limit: tested independently, a count can be cold and hot.
        {"z_lwr", {3, 2, 1}, {{{3, 0, 0}, {3, 0, 1}, {3, 0, 2}, {3, 0, 2}, {3, 0, 0}}}},
        // Row 4 holds 2 and 12: presence counts tail 2 once, occurrences twice.
        {"z_whlwr_0", {1, 1, 2}, {{{3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}}}},
        {"z_whlwr_1", {1, 1, 2}, {{{3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {2, 0, 1}}}},
        {"z_whlwr_0", {3, 1, 3}, {{{3, 0, 0}, {3, 0, 0}, {1, 2, 0}, {1, 0, 2}, {2, 0, 1}}}},
    };
    for (const auto& c : cases) {
        const std::string f = c.family;
        std::array<indicator, 3> fns{};
        if (f == "z_lwr") {
            lwr_main_set = c.rule;
            fns = {zb_z_lwr_lmgs, zb_z_lwr_wmgs, zb_z_lwr_rmgs};
        } else if (f == "z_whlwr_0") {
            lwr_tail_set = c.rule;
            fns = {zb_z_whlwr_lmgs_0, zb_z_whlwr_wmgs_0, zb_z_whlwr_rmgs_0};
        } else {
            lwr_tail_set = c.rule;
            fns = {zb_z_whlwr_lmgs_1, zb_z_whlwr_wmgs_1, zb_z_whlwr_rmgs_1};
        }
        for (int32_t row = 1; row <= 5; ++row) {
            for (std::size_t j = 0; j < 3; ++j)
                EXPECT_EQ(at(row, fns[j]), c.cold_warm_hot[static_cast<std::size_t>(row - 1)][j])
                    << f << " window " << c.rule.window << " cold " << c.rule.cold_limit << " hot " << c.rule.hot_limit
                    << " row " << row << " class " << j;
        }
    }
}

// Every walking indicator puts the cursor back on its row and leaves the table state alone, so a
// caller in the edit state keeps writing to the row (a key-search return would have turned its
// writes into search keys).
TEST_F(omission_test, cursor_and_table_state_come_back) {
    fill_small();
    for (const auto& ind : walking_indicators()) {
        for (int32_t row = 1; row <= 5; ++row) {
            work_set.edit();
            work_set.set_rec_no(row);
            ind.fn();
            EXPECT_EQ(work_set.rec_no(), row) << ind.code;
            EXPECT_EQ(work_set.state(), t_s_dm::state_edit) << ind.code;
            EXPECT_FALSE(work_set.eof()) << ind.code;
        }
        work_set.post();  // browse
        work_set.set_rec_no(3);
        ind.fn();
        EXPECT_EQ(work_set.state(), t_s_dm::state_browse) << ind.code;
        EXPECT_EQ(work_set.rec_no(), 3) << ind.code;
    }
}

TEST_F(omission_test, ylhz_leaves_field_writes_working) {
    fill_small();
    work_set.set_rec_no(4);
    work_set.edit();
    EXPECT_EQ(zb_z_ylhz(), 4);
    work_set.set_field(20, 77);
    EXPECT_EQ(work_set.row(4).fields[20], 77);
}

// Two rows with the same issue: the walk returns to the row it started on, not to the other one.
TEST_F(omission_test, ylhz_returns_to_its_row_when_issues_repeat) {
    fill(3, 0, {{1001, 1, 2, 3}, {1002, 4, 5, 6}, {1002, 7, 8, 9}, {1003, 1, 5, 9}});
    work_set.set_rec_no(2);
    EXPECT_EQ(zb_z_ylhz(), 3);  // 4, 5, 6 never drawn before: 1 each
    EXPECT_EQ(work_set.rec_no(), 2);
    work_set.set_rec_no(4);
    EXPECT_EQ(zb_z_ylhz(), 2 + 1 + 0);
    EXPECT_EQ(work_set.rec_no(), 4);
}

// On the first draw the previous draw cannot be reached: the cursor stays, the draw stands in.
TEST_F(omission_test, first_draw_relations_compare_the_draw_with_itself) {
    fill(3, 0, {{1001, 7, 8, 17}, {1002, 1, 2, 3}});
    const std::vector<std::pair<indicator, int32_t>> cases{{zb_z_cmgs, 0}, {zb_z_twycgs, 3}, {zb_z_szycgs, 3},
                                                           {zb_z_nmzs, 2}, {zb_z_zxlgs, 1},  {zb_z_yxlgs, 1}};
    for (const auto& [fn, value] : cases) {
        EXPECT_EQ(at(1, fn), value);
        EXPECT_EQ(work_set.rec_no(), 1);
    }
}

TEST_F(omission_test, no_main_numbers) {
    fill(0, 1, {{1001, 5}, {1002, 5}, {1003, 6}});
    work_set.set_rec_no(3);
    EXPECT_EQ(zb_z_ylhz(), 0);
    EXPECT_EQ(zb_z_num1yl_toall(), 2);  // nothing to match: all earlier draws
    EXPECT_EQ(zb_f_num1yl_toall(), 2);
    work_set.set_rec_no(2);
    EXPECT_EQ(zb_f_num1yl_toall(), 0);
    EXPECT_EQ(zb_z_cmgs(), 0);
    EXPECT_EQ(work_set.rec_no(), 2);
}

// No current row: nothing moves and nothing fails.
TEST_F(omission_test, empty_work_set_reads_nothing_and_moves_nothing) {
    fill(6, 1, {});
    for (const auto& ind : walking_indicators()) {
        EXPECT_NO_THROW(ind.fn()) << ind.code;
        EXPECT_EQ(work_set.rec_no(), 0) << ind.code;
    }
    EXPECT_EQ(zb_z_ylhz(), 0);
    EXPECT_EQ(zb_z_cmgs(), 0);
}

TEST_F(omission_test, range_errors_leave_the_cursor_in_place) {
    fill_small();
    // Seven-number copies.
    work_main_count = 8;
    for (indicator fn : {zb_z_cmgs, zb_z_nmzs, zb_z_twycgs}) {
        work_set.set_rec_no(3);
        EXPECT_THROW(fn(), range_error);
        EXPECT_EQ(work_set.rec_no(), 3);
    }
    work_main_count = 3;
    // Counters exist for 0..49 only.
    main_max = 50;
    work_set.set_rec_no(3);
    EXPECT_THROW(zb_z_lwr_lmgs(), range_error);
    EXPECT_EQ(work_set.rec_no(), 3);
    main_max = 49;
    lwr_main_set = {5, 0, 2};
    work_set.edit();
    work_set.set_rec_no(2);
    work_set.set_field(1, 50);  // a number beyond the counters in the window
    work_set.set_rec_no(4);
    EXPECT_THROW(zb_z_lwr_rmgs(), range_error);
    EXPECT_EQ(work_set.rec_no(), 4);
    // A negative number has no tail digit.
    work_set.set_rec_no(3);
    work_set.set_field(1, -3);
    work_set.set_rec_no(4);
    EXPECT_THROW(zb_z_szycgs(), range_error);
    EXPECT_THROW(zb_z_whlwr_lmgs_0(), range_error);
    EXPECT_EQ(work_set.rec_no(), 4);
}

// Omissions of the real 双色球 history against a forward sweep that remembers where each number
// and tail was last drawn.
TEST_F(omission_test, real_history_omissions_match_a_forward_sweep) {
    const auto draws = read_history_text("ssq.txt");
    ASSERT_GT(draws.size(), 3000u);
    std::vector<std::vector<int32_t>> rows;
    for (const auto& d : draws) {
        std::vector<int32_t> r{d.issue};
        r.insert(r.end(), d.numbers.begin(), d.numbers.end());
        rows.push_back(r);
    }
    fill(6, 1, rows);
    std::array<int32_t, 50> last_main{};  // row where a main number was last drawn, 0 never
    std::array<int32_t, 10> last_tail{};
    std::array<int32_t, 50> last_extra{};
    const auto omission = [](int32_t row, int32_t last) { return last == 0 ? row - 1 : row - 1 - last; };
    for (int32_t row = 1; row <= static_cast<int32_t>(rows.size()); ++row) {
        const auto& r = rows[static_cast<std::size_t>(row - 1)];
        work_set.set_rec_no(row);
        if (row % 7 == 0 || row > static_cast<int32_t>(rows.size()) - 20) {
            int32_t sum = 0;
            for (int i = 1; i <= 6; ++i) sum += omission(row, last_main[static_cast<std::size_t>(r[i])]);
            ASSERT_EQ(zb_z_ylhz(), sum) << "row " << row;
            ASSERT_EQ(zb_z_num3yl_toall(), omission(row, last_main[static_cast<std::size_t>(r[3])]));
            ASSERT_EQ(zb_z_num6wsyl_toall(), omission(row, last_tail[static_cast<std::size_t>(r[6] % 10)]));
            ASSERT_EQ(zb_z_num7yl_toall(), omission(row, last_main[static_cast<std::size_t>(r[7])]));
            ASSERT_EQ(zb_f_num1yl_toall(), omission(row, last_extra[static_cast<std::size_t>(r[7])]));
            ASSERT_EQ(work_set.rec_no(), row);
        }
        for (int i = 1; i <= 6; ++i) {
            last_main[static_cast<std::size_t>(r[i])] = row;
            last_tail[static_cast<std::size_t>(r[i] % 10)] = row;
        }
        last_extra[static_cast<std::size_t>(r[7])] = row;
    }
}

TEST_F(omission_test, real_history_repeat_counts_sum_to_the_windowed_counts) {
    const auto draws = read_history_text("ssq.txt");
    std::vector<std::vector<int32_t>> rows;
    for (const auto& d : draws) {
        std::vector<int32_t> r{d.issue};
        r.insert(r.end(), d.numbers.begin(), d.numbers.end());
        rows.push_back(r);
    }
    fill(6, 1, rows);
    lwr_main_set = {1, 0, 1};
    // With a one-draw window, a number is hot exactly when it repeats from the previous draw.
    for (int32_t row = 2; row <= work_set.record_count(); row += 13) {
        work_set.set_rec_no(row);
        ASSERT_EQ(zb_z_lwr_rmgs(), zb_z_cmgs()) << "row " << row;
        ASSERT_EQ(zb_z_lwr_lmgs() + zb_z_lwr_wmgs() + zb_z_lwr_rmgs(), 6);
    }
}

}  // namespace
