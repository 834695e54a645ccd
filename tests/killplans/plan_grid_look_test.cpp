// How the tabs' result grids paint and what a row click lists, on small hand-made grids laid out
// as the evaluations lay them out: two title rows, the draw rows, the forecast row, the accuracy row.
#include <array>

#include <gtest/gtest.h>

#include "killplans/plan_grid_look.h"
#include "killplans/plan_row_list.h"
#include "store/lottery_types.h"

namespace {

constexpr plan_rgb white{255, 255, 255};
constexpr plan_rgb green{139, 248, 145};
constexpr plan_rgb right_text{13, 4, 172};

// n draw rows, `cols` columns, the title rows and the forecast and accuracy captions set.
plan_grid grid_of(int32_t n, int32_t cols) {
    plan_grid g;
    g.resize(n + 4, cols);
    for (int32_t c = 0; c < cols; ++c) {
        g.set(0, c, "标题" + std::to_string(c), plan_cell_mark::header);
        g.set(n + 2, c, "标题" + std::to_string(c), plan_cell_mark::header);
    }
    g.set(n + 1, 1, "预测期");
    g.set(n + 3, 1, "正确率(%)", plan_cell_mark::accuracy);
    return g;
}

std::vector<std::pair<std::string, bool>> items_of(const plan_cell_look& look) {
    std::vector<std::pair<std::string, bool>> out;
    for (const plan_list_item& item : look.items) out.emplace_back(item.text, item.red);
    return out;
}

class plan_grid_look_test : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = {main_min, main_max, type_extra_max, work_main_count};
        main_min = 1;
        main_max = 33;
        type_extra_max = 16;
        work_main_count = 6;
    }
    void TearDown() override {
        main_min = saved_[0];
        main_max = saved_[1];
        type_extra_max = saved_[2];
        work_main_count = saved_[3];
    }

private:
    std::array<int, 4> saved_{};
};

TEST_F(plan_grid_look_test, titles_accuracy_and_issue_columns) {
    const plan_grid g = grid_of(2, 3 + 2 + 5);  // 不定位杀号 with two formulas
    const plan_grid_style style{plan_kind::hmsh};
    for (int32_t row : {0, 4}) {
        const plan_cell_look title = plan_cell_looks(style, g, row, 5);
        EXPECT_EQ(title.background, (plan_rgb{251, 183, 166}));
        EXPECT_EQ(title.text, (plan_rgb{0, 0, 0}));
        EXPECT_FALSE(title.list);  // the list column's title is a plain centred text
    }
    EXPECT_EQ(plan_cell_looks(style, g, 5, 3).background, (plan_rgb{255, 162, 255}));
    EXPECT_EQ(plan_cell_looks(style, g, 1, 0).text, (plan_rgb{0, 0, 255}));
    EXPECT_EQ(plan_cell_looks(style, g, 1, 1).text, (plan_rgb{204, 102, 219}));
    EXPECT_EQ(plan_cell_looks(style, g, 1, 2).text, (plan_rgb{255, 0, 0}));
    // 形态 shows the draw in teal and the style's value in red.
    EXPECT_EQ(plan_cell_looks({plan_kind::xtjs}, g, 1, 2).text, (plan_rgb{0, 96, 96}));
    EXPECT_EQ(plan_cell_looks({plan_kind::xtjs}, g, 1, 3).text, (plan_rgb{255, 0, 0}));
}

TEST_F(plan_grid_look_test, a_right_formula_is_green_on_the_white_tabs_and_blue_text_elsewhere) {
    plan_grid h = grid_of(1, 3 + 2 + 5);  // 不定位杀号 with two formulas
    h.set(1, 3, "5    正确");
    h.set(1, 4, "9");
    const plan_cell_look hmsh_right = plan_cell_looks({plan_kind::hmsh}, h, 1, 3);
    EXPECT_EQ(hmsh_right.background, green);
    EXPECT_EQ(hmsh_right.text, right_text);
    EXPECT_EQ(plan_cell_looks({plan_kind::hmsh}, h, 1, 4).text, (plan_rgb{194, 75, 24}));
    EXPECT_EQ(plan_cell_looks({plan_kind::hmsh}, h, 1, 4).background, white);

    plan_grid g = grid_of(1, 3 + 2 + 3);  // 蓝码杀号: list, wrong count, wrong formulas
    g.set(1, 3, "5    正确");
    g.set(1, 4, "9");
    g.set(1, 6, "1");
    const plan_cell_look lmsh_right = plan_cell_looks({plan_kind::lmsh}, g, 1, 3);
    EXPECT_EQ(lmsh_right.background, white);  // one formula was wrong: the row stays white
    EXPECT_EQ(lmsh_right.text, right_text);
    // No wrong formula on the row: green across every cell that is not coloured otherwise.
    g.set(1, 6, "0");
    for (int32_t c : {0, 3, 4, 5, 6, 7}) EXPECT_EQ(plan_cell_looks({plan_kind::lmsh}, g, 1, c).background, green) << c;
    EXPECT_EQ(plan_cell_looks({plan_kind::selfsh}, g, 1, 4).background, green);
}

TEST_F(plan_grid_look_test, base_recommendation_rows_paint_by_their_verdict) {
    plan_grid g = grid_of(4, 4 + 3);
    const std::vector<std::pair<std::string, plan_rgb>> cases{
        {"是", green}, {"否", white}, {"", white}, {"组三除外", {214, 234, 235}}};
    for (std::size_t i = 0; i < cases.size(); ++i) g.set(static_cast<int32_t>(i) + 1, 3, cases[i].first);
    for (std::size_t i = 0; i < cases.size(); ++i)
        for (int32_t c : {0, 3, 5})
            EXPECT_EQ(plan_cell_looks({plan_kind::ddtj}, g, static_cast<int32_t>(i) + 1, c).background, cases[i].second)
                << cases[i].first << " column " << c;
    EXPECT_FALSE(plan_list_column(plan_kind::ddtj, g));
}

TEST_F(plan_grid_look_test, list_items_are_red_where_they_came_in_the_draw) {
    // 红码杀尾: tails 1 4 7 killed, the draw's tails hold 4.
    plan_grid tails = grid_of(1, 3 + 3 + 5);
    tails.set(1, 2, "2 4 5 9");
    tails.set(1, 6, " 1 4 7 ");
    const plan_cell_look t = plan_cell_looks({plan_kind::hmsw}, tails, 1, 6);
    ASSERT_TRUE(t.list);
    EXPECT_EQ(items_of(t), (std::vector<std::pair<std::string, bool>>{{"1", false}, {"4", true}, {"7", false}}));
    EXPECT_EQ(t.step_sample, "01");
    EXPECT_EQ(t.first_left, 1);

    // 不定位杀号: of three killed numbers only the second was drawn.
    plan_grid numbers = grid_of(1, 3 + 3 + 5);
    numbers.set(1, 2, "03 08 12 19 25 31");
    numbers.set(1, 6, "01 08 30 ");
    const plan_cell_look n = plan_cell_looks({plan_kind::hmsh}, numbers, 1, 6);
    EXPECT_EQ(items_of(n), (std::vector<std::pair<std::string, bool>>{{"01", false}, {"08", true}, {"30", false}}));
    EXPECT_EQ(n.step_sample, "012");
}

TEST_F(plan_grid_look_test, pattern_and_custom_lists) {
    // 形态: red when the item is the value that came; with 组选二码 also a pair in the draw.
    plan_grid x = grid_of(1, 4 + 2 + 3);
    x.set(1, 2, "358");
    x.set(1, 3, "12");
    x.set(1, 6, "12 35 47");
    EXPECT_EQ(items_of(plan_cell_looks({plan_kind::xtjs}, x, 1, 6)),
              (std::vector<std::pair<std::string, bool>>{{"12", true}, {"35", false}, {"47", false}}));
    work_main_count = 3;
    EXPECT_EQ(items_of(plan_cell_looks({plan_kind::xtjs, true}, x, 1, 6)),
              (std::vector<std::pair<std::string, bool>>{{"12", true}, {"35", true}, {"47", false}}));
    EXPECT_TRUE(plan_cell_looks({plan_kind::xtjs}, x, 1, 6).step_sample.empty());

    // 自定义杀: padded values, red where the indicator's value came; nothing without a value.
    plan_grid s = grid_of(1, 4 + 2 + 3);
    s.set(1, 3, "7");
    s.set(1, 6, "  3   7  12");
    const plan_cell_look c = plan_cell_looks({plan_kind::selfsh}, s, 1, 6);
    EXPECT_EQ(items_of(c), (std::vector<std::pair<std::string, bool>>{{"  3", false}, {"  7", true}, {" 12", false}}));
    EXPECT_EQ(c.step_sample, "0123");
    s.set(1, 3, " ");
    EXPECT_TRUE(plan_cell_looks({plan_kind::selfsh}, s, 1, 6).items.empty());
}

TEST_F(plan_grid_look_test, a_row_click_lists_the_plan_values_of_a_draw_or_the_forecast) {
    plan_grid g = grid_of(2, 3 + 3 + 5);  // 不定位杀号, three formulas
    for (int32_t r = 1; r <= 3; ++r) g.set(r, 0, std::to_string(r));
    g.set(1, 3, "12    正确");
    g.set(1, 4, "5");
    g.set(1, 5, "12");
    g.set(3, 3, "40");  // beyond 33: not listed
    g.set(3, 4, "7");
    g.set(3, 5, "");  // a formula that did not compile
    g.set(2, 3, "x");
    g.set(2, 4, "33");
    g.set(2, 5, "1");
    g.set(5, 4, "50");
    EXPECT_EQ(plan_row_listing(plan_kind::hmsh, g, 1, 3)->line, "05 12 ");
    EXPECT_EQ(plan_row_listing(plan_kind::hmsh, g, 2, 3)->line, "01 33 ");  // no number: skipped
    EXPECT_EQ(plan_row_listing(plan_kind::hmsh, g, 3, 3)->line, "07 ");     // the forecast row
    EXPECT_EQ(plan_row_listing(plan_kind::hmsh, g, 1, 1)->line, "12 ");     // the formula count limits it
    EXPECT_EQ(plan_row_listing(plan_kind::hmsh, g, 0, 3)->line, "");        // a title row: an empty line
    EXPECT_EQ(plan_row_listing(plan_kind::hmsh, g, 5, 3)->line, "");
    EXPECT_EQ(plan_row_listing(plan_kind::hmtd, g, 1, 3)->line, "5 12 ");
    EXPECT_EQ(plan_row_listing(plan_kind::lmsh, g, 1, 3)->line, "5  12  ");
    g.set(3, 4, "");  // an empty slot of the plan: the others are listed
    EXPECT_EQ(plan_row_listing(plan_kind::hmsh, g, 3, 3)->line, "");
    g.set(3, 3, "07");
    EXPECT_EQ(plan_row_listing(plan_kind::hmsh, g, 3, 3)->line, "07 ");
    g.set(3, 0, "");
    g.set(3, 1, "");
    EXPECT_FALSE(plan_row_listing(plan_kind::hmsh, g, 3, 3));  // a row the evaluation did not write
    EXPECT_FALSE(plan_row_listing(plan_kind::hmsh, g, 9, 3));  // outside the cells
}

TEST_F(plan_grid_look_test, a_base_recommendation_click_lists_padded_codes) {
    work_main_count = 3;
    plan_grid g = grid_of(1, 4 + 3);
    g.set(2, 4, "123");
    g.set(2, 5, "7");
    g.set(2, 6, "45");
    const std::optional<plan_row_list> listed = plan_row_listing(plan_kind::ddtj, g, 2, 3);
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->line, "007,045,123");
    EXPECT_TRUE(listed->codes);
}

}  // namespace
