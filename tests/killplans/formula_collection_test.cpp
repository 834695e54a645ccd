// The formula-set files of the collector, the optimisation's hand-over and search range, and the
// per-indicator plan files of the indicator collection.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kill_plans_fixture.h"
#include "killplans/formula_collection.h"
#include "killplans/plan_files.h"
#include "killplans/plan_optimise.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace {

using lines = std::vector<std::string>;

// The tests go from plain text and number helpers, which need no folder, to functions that read,
// write and delete files, and end with moves inside a list. Only the file tests use the fixture's
// temporary program folder. Names for saved sets gain their extension only if the text is found
// nowhere in them, so "a.txt.bak" stays as it is.
TEST(formula_collection_names, a_save_name_gets_txt_unless_it_holds_it) {
    EXPECT_EQ(with_extension("a", ".txt"), "a.txt");
    EXPECT_EQ(with_extension("a.txt.bak", ".txt"), "a.txt.bak");
    EXPECT_EQ(with_extension("/x/b.txt", ".txt"), "/x/b.txt");
    EXPECT_EQ(collected_caption(3), "已收集公式3条");
}

TEST(formula_collection_names, hand_over_and_search_range) {
    const lines f{"a", "b", "c"};
    EXPECT_EQ(applied_formulas(f, 2, true), (lines{"[q]a", "[q]b", "c"}));
    EXPECT_EQ(applied_formulas(f, 2, false), f);
    // A count above the list size marks the whole list: 5 asked, 3 present, 3 marked.
    EXPECT_EQ(applied_formulas(f, 5, true), (lines{"[q]a", "[q]b", "[q]c"}));
    EXPECT_EQ(search_range_first_item(30), 0);
    // The start lies 50 below the size, 500 - 50 = 450, and stays at 0 when the size is smaller,
    // as with 30.
    EXPECT_EQ(search_range_first_item(500), 450);
    EXPECT_EQ(optimise_indicator_code("z_hw                    和尾"), "z_hw");
    EXPECT_EQ(generation_done_caption(12), "搜索完毕（耗时12微秒）");
}

TEST(formula_collection_names, a_parameter_that_is_no_number_is_refused) {
    plan_optimise_texts t;
    t.search_from = "100";
    t.search_to = "200";
    EXPECT_EQ(read_optimise_params(t, {}, 3).back_count, 6);
    t.back_count = "6x";
    EXPECT_THROW(read_optimise_params(t, {}, 3), conversion_error);
    t.back_count = " 6 ";
    t.formula_wrong_run = true;
    EXPECT_EQ(read_optimise_params(t, {}, 3).formula_max_wrong_run, 3);
}

class formula_collection_test : public kill_plans_fixture {};

TEST_F(formula_collection_test, a_formula_set_reads_every_line_and_writes_them_back) {
    write_file_atomic(path("save/a.txt"), "f1\r\n\r\nf3\r\n");
    // The blank line keeps its place, so f3 stays third, and the closing line break adds no fourth
    // entry.
    EXPECT_EQ(read_formula_set(path("save/a.txt")), (lines{"f1", "", "f3"}));
    // A missing file gives no value at all, which a caller can tell apart from an empty set.
    EXPECT_FALSE(read_formula_set(path("save/none.txt")).has_value());
    write_formula_set(path("save/b.txt"), {"x", "公式"});
    EXPECT_EQ(utf8_file("save/b.txt"), "x\r\n公式\r\n");
}

TEST_F(formula_collection_test, plan_files_of_items_stay_inside_save_tdsh) {
    std::filesystem::create_directories(path("save/tdsh"));
    const std::string long_caption(40, 'k');
    const auto file = indicator_plan_file(long_caption + "    z_hw", 0);
    ASSERT_TRUE(file.has_value());
    // Of the 40 letters in the caption only the first 30 enter the file name, behind the prefix 杀.
    EXPECT_EQ(*file, tdsh_file_name("杀" + std::string(30, 'k'), 0));
    EXPECT_FALSE(indicator_plan_file("../x    z_hw", 0).has_value());
    write_file_atomic(*file, "f\r\n");
    // This file sits one folder above save/tdsh and must survive a delete whose list includes
    // "../x".
    write_file_atomic(path("save/x0.txt"), "keep\r\n");
    // The result is still true although one item has a refused name and another has no file.
    EXPECT_TRUE(delete_indicator_plan_files({long_caption + "    z_hw", "../x    z_hw", "none    z_sd"}, 0));
    EXPECT_FALSE(file_exists(*file));
    EXPECT_TRUE(file_exists(path("save/x0.txt")));
}

TEST(formula_collection_moves, up_on_the_first_and_down_on_the_last_do_nothing) {
    lines items{"a", "b", "c"};
    // The return value is the item's position afterwards, so a refused move gives back the index
    // passed in and leaves the list alone.
    EXPECT_EQ(move_item(items, 0, -1), 0);
    EXPECT_EQ(move_item(items, 2, 1), 2);
    EXPECT_EQ(items, (lines{"a", "b", "c"}));
    EXPECT_EQ(move_item(items, 1, -1), 0);
    EXPECT_EQ(items, (lines{"b", "a", "c"}));
}

}  // namespace
