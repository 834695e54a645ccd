// The page logic apart from its widgets: the bet panel by type, the item view's repairs, the item
// lines of the editor, the library rows and the name of the text export.
#include "prediction/search_plan_page.h"

#include <gtest/gtest.h>

#include "prediction/plan_item_lines.h"
#include "prediction/plan_library_view.h"
#include "store/lottery_types.h"
#include "prediction/ssjh_library.h"
#include "prediction/zhgl_items.h"
#include "support/store/work_set_fixture.h"
#include "platform/files.h"

namespace {

// Tests here rewrite the plan items, the formula library and the current lottery type, all of them
// global, so the fixture keeps copies and restores them. The items start out empty for each test.
class search_plan_page_test : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        saved_items_ = zhgl_ssjh_items();
        saved_library_ = ssjh_gs_library();
        saved_type_ = lottery_types[cur_lottery_type];
        zhgl_ssjh_items() = tzhgl_ssjh_item{};
    }
    void TearDown() override {
        zhgl_ssjh_items() = saved_items_;
        ssjh_gs_library() = saved_library_;
        lottery_types[cur_lottery_type] = saved_type_;
        work_set_fixture::TearDown();
    }

private:
    tzhgl_ssjh_item saved_items_;
    std::vector<tzhgl_ssjh_gs_library> saved_library_;
    tcpstyle saved_type_;
};

TEST_F(search_plan_page_test, the_bet_panel_follows_the_type_and_the_box) {
    lottery_types[cur_lottery_type].lotto_style = 1;
    use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 7}}, 1, 33, 16);
    // Six of 33 shows neither the panel nor its box, even with the box ticked.
    EXPECT_FALSE(bet_panel_for(true).panel);
    EXPECT_FALSE(bet_panel_for(true).getzh_box);
    use_draws(5, 0, {{1, 2, 3, 4, 5}}, 1, 11, 0);
    EXPECT_TRUE(bet_panel_for(true).panel);
    // For five of eleven the panel follows the box, which itself stays visible so that it can be
    // ticked again.
    EXPECT_FALSE(bet_panel_for(false).panel);
    EXPECT_TRUE(bet_panel_for(false).getzh_box);
    lottery_types[cur_lottery_type].lotto_style = 0;
    use_draws(3, 0, {{1, 2, 3}}, 0, 9, 0);
    // Three digits show the panel without the box, while five digits, checked last, do not show it
    // even with the box ticked.
    EXPECT_TRUE(bet_panel_for(false).panel);
    use_draws(5, 0, {{1, 2, 3, 4, 5}}, 0, 9, 0);
    EXPECT_FALSE(bet_panel_for(true).panel);
}

TEST_F(search_plan_page_test, the_item_view_repairs_zeros_and_a_start_issue_that_is_none) {
    fill_work_set({2024001, 2024002, 2024003}, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    tzhgl_ssjh_item_data& d = zhgl_ssjh_items().data[0];
    d.str_ssjh_mm = "杀尾";
    d.str_ssjh_item_type = "杀尾";
    // Two draws back in a history of three means the second row, so the start issue becomes
    // 2024002.
    d.i_ssjh_qs = 2;
    d.i_ssjh_hmgs = 0;
    d.i_ssjh_zq = 0;
    d.a_str_ssjh_gs[0] = "12";
    const auto v = view_of_plan_item(0);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->fixed_start_text, "2024002");
    // The repair is written into the stored item and not only into the view: both zeros become 3.
    EXPECT_EQ(d.i_ssjh_hmgs, 3);
    EXPECT_EQ(d.i_ssjh_zq, 3);
    EXPECT_EQ(v->style_index, 1);
    // "杀尾" always kills, so the style is set to 1 and the user cannot change it.
    EXPECT_FALSE(v->style_enabled);
    // A stored start issue wins over the number of draws and is shown as it is, although the
    // history has no such issue.
    d.i_ssjh_fix_qsq = 2019123;
    EXPECT_EQ(view_of_plan_item(0)->fixed_start_text, "2019123");
    EXPECT_FALSE(view_of_plan_item(1));
}

TEST_F(search_plan_page_test, editor_lines_replace_the_items_and_keep_formulas_by_name) {
    zhgl_ssjh_items().data[0].str_ssjh_mm = "A";
    zhgl_ssjh_items().data[0].str_ssjh_item_type = "尾胆";
    zhgl_ssjh_items().data[0].i_ssjh_zq = 7;
    // Slot 4 is used to show that formulas beyond the first slot are carried over too.
    zhgl_ssjh_items().data[0].a_str_ssjh_gs[4] = "z_hz";
    zhgl_ssjh_items().data[1].str_ssjh_mm = "B";
    zhgl_ssjh_items().data[1].str_ssjh_item_type = "杀尾";
    EXPECT_EQ(plan_item_lines(), (std::vector<std::string>{"A|尾胆", "B|杀尾"}));
    // "C" is new, "A" keeps its name but changes type and position, "B" is absent and so
    // disappears, and the text without a bar is no item.
    std::vector<std::string> lines{"C|和值 z_hz", "A|杀尾", "没有竖线"};
    // Two hundred more lines exceed the capacity, so the surplus has to be dropped rather than
    // written past the end.
    for (int i = 0; i < 200; ++i) lines.push_back("N" + std::to_string(i) + "|尾胆");
    apply_plan_item_lines(lines);
    ASSERT_EQ(zhgl_item_count(zhgl_ssjh_items()), zhgl_item_max);
    EXPECT_EQ(zhgl_ssjh_items().data[0].str_ssjh_item_type, "和值 z_hz");
    EXPECT_EQ(zhgl_ssjh_items().data[1].str_ssjh_item_type, "杀尾");
    // Item A moved from place 0 to place 1 and took its formula and period along, since the match
    // is made by name.
    EXPECT_EQ(zhgl_ssjh_items().data[1].a_str_ssjh_gs[4], "z_hz");
    EXPECT_EQ(zhgl_ssjh_items().data[1].i_ssjh_zq, 7);
    // N0 directly follows A, so the line without a bar left no gap.
    EXPECT_EQ(zhgl_ssjh_items().data[2].str_ssjh_mm, "N0");
}

TEST(plan_item_line, building_and_loading) {
    plan_item_fields f{" 和值 ", "指标", "和值", "z_hz"};
    std::string refusal;
    EXPECT_EQ(build_plan_item_line(f, refusal), "和值|和值 z_hz");
    // Building the line also trims the name in the fields passed in.
    EXPECT_EQ(f.name, "和值");
    plan_item_fields loaded;
    // Several blanks between caption and code count as one separator.
    load_plan_item_line("和值|和值   z_hz", loaded);
    EXPECT_EQ(loaded.name, "和值");
    EXPECT_EQ(loaded.type, "指标");
    EXPECT_EQ(loaded.caption, "和值");
    EXPECT_EQ(loaded.code, "z_hz");
    load_plan_item_line("不定位胆码", loaded);
    // The fields are reused from the previous load, so the name has to be cleared and not just
    // left unset.
    EXPECT_EQ(loaded.name, "");
    EXPECT_EQ(loaded.type, "不定位胆码");
    plan_item_fields empty{"  ", "尾胆", "", ""};
    EXPECT_FALSE(build_plan_item_line(empty, refusal));
    // On refusal no line is returned and the reason goes into the second argument.
    EXPECT_EQ(refusal, "计划命名不能为空！");
}

TEST(plan_text_file_name, appends_txt_unless_the_name_holds_it) {
    // The search is case-sensitive and finds ".txt" anywhere in the name, so x.TXT gets a second
    // extension while x.txt.bak stays unchanged. Saving a bet file treats x.TXT differently and
    // leaves it alone.
    EXPECT_EQ(with_extension("x.TXT", ".txt"), "x.TXT.txt");
    EXPECT_EQ(with_extension("x", ".txt"), "x.txt");
    EXPECT_EQ(with_extension("x.txt.bak", ".txt"), "x.txt.bak");
}

TEST_F(search_plan_page_test, deleting_a_library_row_renumbers_the_rows_after_it) {
    ssjh_gs_library() = {{"1", 100, "A", "定码", "双色球", "", 1, 1},
                         {"x", 100, "B", "定码", "双色球", "", 1, 1},
                         {"2", 100, "A", "定码", "福彩3D", "", 1, 1},
                         {"3", 100, "A", "定码", "双色球", "", 1, 1}};
    // Row numbers count only the entries of the named plan: A has three, so row 4 does not exist
    // although the library holds four entries.
    EXPECT_FALSE(delete_plan_library_row("A", 4));
    // Row 2 of A is the third entry of the library, as the entry of B in between is not counted.
    EXPECT_TRUE(delete_plan_library_row("A", 2));
    // The result holds positions in the library, valid only until the next deletion, so it is
    // fetched after the row is gone.
    const std::vector<std::size_t> rows = plan_library_entries("A");
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(plan_library_row_texts(rows[1], 2)[0], "2");
    EXPECT_EQ(plan_library_row_texts(rows[1], 2)[1], "3");
    EXPECT_EQ(clear_plan_library_entries("A"), 2U);
    // Only the entry of B is left: one of the four was deleted and two were cleared.
    EXPECT_EQ(ssjh_gs_library().size(), 1U);
}

}  // namespace
