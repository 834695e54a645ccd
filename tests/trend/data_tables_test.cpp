// The regular data tables over small draw sets: the properties of one draw, the relations to the
// draw before, the zone and remainder ratios, the cold/warm/hot lists and the forms without extra
// numbers.
#include <gtest/gtest.h>

#include "store/draw_tables.h"
#include "store/indicators/cold_hot.h"
#include "store/indicators/zones.h"
#include "store/tdm_record.h"
#include "support/store/work_set_fixture.h"
#include "trend/data_tables.h"

namespace {

// These tests write fixed draws into the shared work set, build one of the three tables and
// compare cells with values worked out by hand. The fixture keeps the global lwr_main_set from one
// test to the next: SetUp saves it after the base set-up, and TearDown puts it back and rebuilds
// the zone tables before the base tears down. Tests that read zone ratios call build_zone_tables
// themselves after use_draws. Cells are found by caption where the column order doesn't matter, by
// index where the order itself is checked.
class data_tables : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        saved_rule_ = lwr_main_set;
    }
    void TearDown() override {
        lwr_main_set = saved_rule_;
        build_zone_tables();
        work_set_fixture::TearDown();
    }
    // The cell of a caption.
    static std::string at(const data_table& t, std::size_t row, const std::string& caption) {
        // The first column with the caption wins. A missing caption is recorded as a failure and
        // read as an empty cell, so the remaining checks still run. This overload hides the base
        // fixture's at(row, field) inside these tests.
        for (std::size_t c = 0; c < t.captions.size(); ++c)
            if (t.captions[c] == caption) return t.rows.at(row).at(c);
        ADD_FAILURE() << "no column " << caption;
        return {};
    }
    tlwr_rule saved_rule_;
};

TEST_F(data_tables, table_1_describes_each_draw_and_its_relation_to_the_one_before) {
    use_draws(6, 1, {{3, 11, 12, 17, 22, 31, 5}, {4, 11, 13, 18, 22, 30, 9}});
    work_set.set_rec_no(1);
    const data_table t = build_data_table_1();
    // Building the table must leave the work set's current row where it was.
    EXPECT_EQ(work_set.rec_no(), 1);
    // Seven is the count of drawn numbers, six main and one extra; the 23 include the issue
    // column, so the fixed columns are 1 + 7 = 8.
    ASSERT_EQ(t.captions.size(), 7u + 23u);
    EXPECT_EQ(t.fixed_columns, 8);
    ASSERT_EQ(t.rows.size(), 2u);
    const std::vector<std::string>& first = t.rows[0];
    ASSERT_EQ(first.size(), t.captions.size());
    EXPECT_EQ(first[0], "1");
    EXPECT_EQ(first[1], "03");
    EXPECT_EQ(first[7], "05");
    EXPECT_EQ(at(t, 0, "跨度"), "28");
    EXPECT_EQ(at(t, 0, "重复号数"), "0");  // no draw before
    EXPECT_EQ(at(t, 0, "连号组数"), "1");
    EXPECT_EQ(at(t, 0, "主区奇偶比"), "4:2");
    EXPECT_EQ(at(t, 0, "主区奇数号"), "03,11,17,31,");
    EXPECT_EQ(at(t, 0, "主区偶数号"), "12,22,");
    EXPECT_EQ(at(t, 0, "主区质合比"), "4:2");
    EXPECT_EQ(at(t, 0, "主区合数号"), "12,22,");
    EXPECT_EQ(at(t, 0, "主区连续号"), "11,12");
    // Gaps between neighbours in the sorted draw: 11-3, 12-11, 17-12, 22-17 and 31-22, each padded
    // to two digits.
    EXPECT_EQ(at(t, 0, "主区邻位间距"), "08,01,05,05,09,");
    EXPECT_EQ(at(t, 0, "和值"), "96");
    EXPECT_EQ(at(t, 0, "和值012路"), "0");
    // Last digits 3+1+2+7+2+1 = 16, and 16 % 3 = 1 gives the next cell.
    EXPECT_EQ(at(t, 0, "尾和"), "16");
    EXPECT_EQ(at(t, 0, "尾和012路"), "1");
    EXPECT_EQ(at(t, 1, "重复号数"), "2");
    // 4, 11, 13, 18 and 30 each lie one away from a main number of the draw before. 11 counts
    // here, next to 12, and also among the repeats with 22.
    EXPECT_EQ(at(t, 1, "邻号组数"), "5");
}

TEST_F(data_tables, the_forecast_row_is_the_last_and_labelled) {
    use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 7}});
    work_set.append();
    tdm_record& f = work_set.row(work_set.record_count());
    f.fields = {};
    f.fields[0] = forecast_issue;
    for (int i = 1; i <= 6; ++i) f.fields[static_cast<std::size_t>(i)] = 10 + i;
    f.fields[7] = 1;
    const data_table t = build_data_table_1();
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[1][0], "预测区");
    // 11+12+13+14+15+16 = 81: the numbers filled in above are evaluated like those of a real draw.
    EXPECT_EQ(at(t, 1, "和值"), "81");
}

TEST_F(data_tables, table_2_counts_zones_and_remainders) {
    use_draws(6, 1, {{1, 2, 17, 18, 32, 33, 7}});
    build_zone_tables();
    const data_table t = build_data_table_2();
    ASSERT_EQ(t.captions.size(), 7u + 8u);
    EXPECT_EQ(at(t, 0, "小大比"), "2:4");  // 1..16 and 17..33
    EXPECT_EQ(at(t, 0, "三区比"), "2:2:2");
    // Counts run from remainder 0 upwards: 18 and 33 leave 0, 1 leaves 1, and 2, 17 and 32 leave
    // 2.
    EXPECT_EQ(at(t, 0, "除三余数比"), "2:1:3");
    EXPECT_EQ(at(t, 0, "除四余数比"), "1:3:2:0");
    EXPECT_EQ(ratio_text({0, 1, 0, 2, 0}), "0:1:0:2:0");
}

TEST_F(data_tables, table_3_compares_the_first_row_with_its_own_classes) {
    use_draws(3, 1, {{1, 2, 3, 4}, {1, 2, 5, 4}, {1, 6, 7, 8}});
    lwr_main_set = {2, 0, 2};
    const data_table t = build_data_table_3();
    // The issue, five columns for the main numbers, then five for the extra ones.
    ASSERT_EQ(t.captions.size(), 11u);
    // Row 1 by itself: 1, 2 and 3 each drawn once over the window: all warm.
    EXPECT_EQ(t.rows[0][1], "0:3:0");
    // Column 1 reads cold:warm:hot, and columns 2, 3 and 4 list those numbers in the same order.
    EXPECT_EQ(t.rows[0][3], "01,02,03,");
    // Row 3 by row 2 (draws 1 and 2): 1 hot, 6 and 7 cold.
    EXPECT_EQ(t.rows[2][1], "2:0:1");
    EXPECT_EQ(t.rows[2][2], "06,07,");
    EXPECT_EQ(t.rows[2][4], "01,");
    EXPECT_EQ(t.rows[0][5].rfind("冷号：", 0), 0u);
    EXPECT_FALSE(t.rows[0][6].empty());
}

TEST_F(data_tables, without_extra_numbers_tables_1_and_2_have_no_extra_columns) {
    use_draws(5, 0, {{1, 2, 3, 4, 5}}, 1, 35);
    build_zone_tables();
    EXPECT_EQ(build_data_table_1().captions.size(), 5u + 23u);
    EXPECT_EQ(build_data_table_2().captions.size(), 5u + 8u);
    const data_table t3 = build_data_table_3();
    ASSERT_EQ(t3.captions.size(), 11u);
    // The columns for extra numbers stay in the table but are blank, so the width is the same for
    // every game.
    for (std::size_t c = 6; c <= 10; ++c) EXPECT_EQ(t3.rows[0][c], "") << c;
    EXPECT_FALSE(t3.rows[0][1].empty());
}

}  // namespace
