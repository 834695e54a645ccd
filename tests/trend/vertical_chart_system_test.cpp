// The chart and class commands of the vertical trend charts over grid_admin.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "trend/vergrid_files.h"
#include "trend/vertical_chart_system.h"
#include "vertical_chart_fixture.h"

namespace {

// Starts every test with five charts whose classes are interleaved, so a chart's index in the
// table differs from its place in the tree.
class vertical_chart_system_test : public vertical_chart_fixture {
protected:
    void SetUp() override {
        vertical_chart_fixture::SetUp();
        // Classes A, B, C; charts a1 (A), b1 (B), a2 (A), c1 (C), b2 (B).
        for (const char* name : {"A", "B", "C"})
            grid_admin.tgrid_class.names[static_cast<std::size_t>(grid_admin.tgrid_class.count++)] = name;
        for (auto [name, k] :
             std::vector<std::pair<std::string, int>>{{"a1", 0}, {"b1", 1}, {"a2", 0}, {"c1", 2}, {"b2", 1}}) {
            // The index from begin_new_chart is what finish_chart_edit fills in. The name goes in
            // with blanks around it, and the tree shows it without them.
            const int32_t i = begin_new_chart(k);
            finish_chart_edit(i, k, " " + name + " ");
        }
    }
    static std::vector<std::string> tree_text() {
        std::vector<std::string> out;
        for (const chart_tree_class& c : chart_tree()) {
            std::string line = c.name + ":";
            for (int32_t i : c.charts)
                line += grid_admin.tgridsetting.items[static_cast<std::size_t>(i)].str_grid_mm + ",";
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(vertical_chart_system_test, the_tree_lists_each_class_with_its_charts) {
    EXPECT_EQ(tree_text(), (std::vector<std::string>{"A:a1,a2,", "B:b1,b2,", "C:c1,"}));
    EXPECT_TRUE(grid_admin.tgridsetting.items[0].bln_tjq);
}

TEST_F(vertical_chart_system_test, deleting_a_class_renumbers_the_later_classes) {
    // Removing b1 and b2 leaves a1, a2, c1, so c1 moves from index 4 - 1 = 3 to 2 and its class
    // from 2 to 1.
    delete_class(1);
    EXPECT_EQ(tree_text(), (std::vector<std::string>{"A:a1,a2,", "C:c1,"}));
    EXPECT_EQ(grid_admin.tgridsetting.item_count, 3);
    EXPECT_EQ(grid_admin.tgridsetting.items[2].class_index, 1);
}

TEST_F(vertical_chart_system_test, deleting_the_last_class_only_chart_keeps_its_name) {
    // Index 3 is c1, the only chart of C.
    delete_chart(3);
    EXPECT_EQ(tree_text(), (std::vector<std::string>{"A:a1,a2,", "B:b1,b2,", "C:"}));
}

TEST_F(vertical_chart_system_test, classes_and_charts_move_within_their_bounds) {
    // A move past either end leaves the order as it was.
    move_class(0, -1);
    EXPECT_EQ(tree_text(), (std::vector<std::string>{"A:a1,a2,", "B:b1,b2,", "C:c1,"}));
    move_class(0, +1);
    EXPECT_EQ(tree_text(), (std::vector<std::string>{"B:b1,b2,", "A:a1,a2,", "C:c1,"}));
    move_class(2, +1);
    EXPECT_EQ(tree_text(), (std::vector<std::string>{"B:b1,b2,", "A:a1,a2,", "C:c1,"}));
    int32_t chart = 2;  // a2
    // The move passes over b1, which belongs to another class, and chart is updated to a2's new
    // index 0. Class A stands second in the tree after the move above.
    EXPECT_TRUE(move_chart(chart, -1));
    EXPECT_EQ(chart, 0);
    EXPECT_EQ(tree_text()[1], "A:a2,a1,");
    EXPECT_FALSE(move_chart(chart, -1));
    chart = 3;  // c1 alone in its class
    EXPECT_FALSE(move_chart(chart, +1));
}

TEST_F(vertical_chart_system_test, class_names_end_at_the_first_empty_row_and_the_save_keeps_the_hidden_charts) {
    // The blank third row ends the list: 乙 is trimmed, 丁 is ignored, and C drops out of the tree
    // with its chart c1.
    apply_class_names({"甲", " 乙 ", "", "丁"});
    EXPECT_TRUE(messages_.log.empty());
    EXPECT_EQ(grid_admin.tgrid_class.count, 2);
    EXPECT_EQ(tree_text(), (std::vector<std::string>{"甲:a1,a2,", "乙:b1,b2,"}));
    // Only the count shrinks to 1. 丙 comes after the blank row, so the table keeps 乙 and C as its
    // second and third names.
    apply_class_names({"甲", "", "丙"});
    EXPECT_EQ(tree_text(), (std::vector<std::string>{"甲:a1,a2,"}));
    // The charts of the hidden classes are written under the names the table still holds.
    const std::string file =
        (std::filesystem::temp_directory_path() / ("vergrid_cut_" + std::to_string(::getpid()) + ".vg")).string();
    save_vergrid(file);
    load_vergrid(file);
    std::filesystem::remove(file);
    EXPECT_EQ(tree_text(), (std::vector<std::string>{"甲:a1,a2,", "乙:b1,b2,", "C:c1,"}));
}

TEST_F(vertical_chart_system_test, a_new_chart_is_dropped_on_cancel_and_the_range_starts_100_back) {
    // The new chart takes a sixth slot at once, without columns, and stays there until
    // drop_new_chart lowers the count again.
    const int32_t i = begin_new_chart(0);
    EXPECT_EQ(grid_admin.tgridsetting.item_count, 6);
    EXPECT_EQ(grid_admin.tgridsetting.items[static_cast<std::size_t>(i)].item_count, 0);
    drop_new_chart();
    EXPECT_EQ(grid_admin.tgridsetting.item_count, 5);
    EXPECT_EQ(class_named("B", true), 1);
    // An unknown name gives the last of the three classes with true and the first with false.
    EXPECT_EQ(class_named("X", true), 2);
    EXPECT_EQ(class_named("X", false), 0);
    EXPECT_EQ(default_range_from(0), 0);
    // The start is the argument less 100 and not below 0: 100 gives 0, 101 gives 1.
    EXPECT_EQ(default_range_from(100), 0);
    EXPECT_EQ(default_range_from(101), 1);
}

}  // namespace
