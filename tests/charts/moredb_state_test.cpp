// The shared steps of the extra charts page: the issue lists of the 相生相克 range, the style list
// file of 田野走势图, and "清除选号区" on an image grid.
#include <gtest/gtest.h>

#include "charts/moredb_state.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "store/draw_tables.h"
#include "support/platform/test_folder.h"
#include "support/store/work_set_fixture.h"

namespace {

class moredb_issue_lists : public work_set_fixture {};

TEST_F(moredb_issue_lists, issues_in_ascending_order_and_the_default_start) {
    use_history("ssq.txt", 6, 1, 1, 33);
    const std::vector<std::string> issues = issue_texts(work_set);
    ASSERT_EQ(static_cast<int32_t>(issues.size()), work_set.record_count());
    EXPECT_EQ(issues.front(), "2003001");
    EXPECT_TRUE(std::is_sorted(issues.begin(), issues.end()));
    EXPECT_EQ(default_from_item(static_cast<int32_t>(issues.size())), static_cast<int32_t>(issues.size()) - 100);
    EXPECT_EQ(default_from_item(99), 0);
    EXPECT_EQ(default_from_item(100), 0);
    EXPECT_EQ(default_from_item(0), 0);
}

class tyzsd_style_file : public program_folder_test {};

TEST_F(tyzsd_style_file, written_with_ten_styles_when_missing_and_read_as_it_stands_otherwise) {
    const std::vector<std::string> styles = load_tyzsd_styles();
    ASSERT_EQ(styles.size(), 10u);
    EXPECT_EQ(styles.front(), "田野走势图1");
    EXPECT_EQ(styles.back(), "田野走势图10");
    EXPECT_EQ(read_file_bytes(path("save/tyzsdstyle.txt")).substr(0, 13), utf8_to_gbk("田野走势图1\r\n"));

    write_file_atomic(path("save/tyzsdstyle.txt"), utf8_to_gbk("我的图\r\n"));
    EXPECT_EQ(load_tyzsd_styles(), (std::vector<std::string>{"我的图"}));
}

TEST(image_selection_row, cleared_on_the_grid_or_in_the_kept_row_when_scrolled_away) {
    t_s_grid grid(image_grid_columns, image_grid_rows);
    grid.fixed_rows = 2;
    grid.fixed_cols = 1;
    // 30 draws from record 10 on: the newest is grid row 2 + 20, the selection row 23.
    const image_grid_place shown{30, 10, 40};
    grid.set_text(5, 23, "07");
    grid.set_text(0, 23, "选号区");
    grid.set_text(40, 23, "past the used columns");
    grid.save_row(23);
    EXPECT_TRUE(clear_selection_row(grid, shown));
    EXPECT_EQ(grid.get_text(5, 23), "");
    EXPECT_EQ(grid.get_text(0, 23), "选号区");
    EXPECT_EQ(grid.get_text(40, 23), "past the used columns");
    grid.set_text(5, 23, "junk");
    grid.restore_row(23);
    EXPECT_EQ(grid.get_text(5, 23), "");

    // The newest draw scrolled out of view: only the kept selection goes, and scrolling back
    // shows an empty selection row.
    grid.set_text(6, 23, "09");
    grid.save_row(23);
    const image_grid_place scrolled{300, 10, 40};
    EXPECT_FALSE(clear_selection_row(grid, scrolled));
    EXPECT_EQ(grid.get_text(6, 23), "09");
    grid.restore_row(23);
    EXPECT_EQ(grid.get_text(6, 23), "");
}

}  // namespace
