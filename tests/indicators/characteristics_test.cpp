// The characteristics grid, its components, the component dialog and the range dialog.
#include <gtest/gtest.h>

#include "store/paint/grid_test_canvas.h"
#include "indicators/analysed_table.h"
#include "indicators/characteristics_table.h"
#include "indicators/component_dialog.h"
#include "indicators/range_dialog.h"
#include "shell/startup_objects.h"
#include "support/platform/recording_messages.h"

namespace {

// Copies just the first zbpxz_zj1_count entries of the global list, freshly set up by
// init_startup_objects, so a table built from the copy does not change when a later test edits the
// global list.
std::vector<tzbpxz_zj1> start_up_list() {
    init_startup_objects();
    return {zbpxz_zj1_list.begin(), zbpxz_zj1_list.begin() + zbpxz_zj1_count};
}

// Settings that cover the whole series: the 0-based positions 0 to n - 1 and the same bounds as
// issue texts "1" to "n". The texts match only because fill_analysed numbers issues from 1 by
// default; a series with another first issue needs its own settings.
characteristics_settings all_of(const std::vector<int32_t>& values) {
    return {0, static_cast<int>(values.size()) - 1, "1", std::to_string(values.size()), 20};
}

// Two leading columns and 30 class columns make 32. The row count is two heading rows, three draws
// and the pick row, so the draws start at row 2 and the pick row is row 5.
TEST(characteristics, the_start_up_list_gives_thirty_two_columns) {
    t_s_dm rows;
    const std::vector<int32_t> values{5, 12, 33};
    characteristics_table t;
    t.build(fill_analysed(rows, values), 1, 33, start_up_list(), all_of(values));
    EXPECT_EQ(t.column_count(), 32);
    EXPECT_EQ(t.row_count(), 3 + 3);
    EXPECT_EQ(t.text(0, 0), "期号");
    EXPECT_EQ(t.text(1, 0), "指标值");
    EXPECT_EQ(t.text(2, 0), "尾号");
    // In heading row 0 a cell covers its whole component, and any column inside gives the same
    // span: column 5 lies in the tail group, columns 2 to 11. Row 1 holds one label per class and
    // is not merged.
    EXPECT_EQ(t.span(5, 0), (std::pair<int32_t, int32_t>{2, 11}));
    EXPECT_EQ(t.span(12, 0), (std::pair<int32_t, int32_t>{12, 13}));
    EXPECT_EQ(t.span(12, 1), (std::pair<int32_t, int32_t>{12, 12}));
    // The tail classes start at column 2, so the last one, column 11, is 11 - 2 = 9.
    EXPECT_EQ(t.text(11, 1), "9");
    EXPECT_EQ(t.text(0, t.pick_row()), "选号区");
    EXPECT_EQ(t.text(12, t.pick_row()), "奇");
    // Value 5 on the first draw: tail 5, odd, prime, small, zone 一 of three, remainders 2 and 1.
    EXPECT_EQ(t.text(7, 2), "5");
    EXPECT_EQ(t.text(12, 2), "奇");
    EXPECT_EQ(t.text(14, 2), "质");
    EXPECT_EQ(t.text(16, 2), "小");
    EXPECT_EQ(t.text(18, 2), "一");
    // The remainder groups start at columns 25 and 28, so 5 % 3 = 2 lands in column 25 + 2 = 27,
    // and 5 % 4 = 1 in column 28 + 1 = 29.
    EXPECT_EQ(t.text(27, 2), "2");
    EXPECT_EQ(t.text(29, 2), "1");
    // A draw fills one column per component: 5 is odd, so the even column beside it stays blank.
    EXPECT_EQ(t.text(13, 2), "");
}

struct class_case {
    const char* component;
    int32_t value;
    int32_t expected;  // 0-based class, -1 none
};

class component_classes : public ::testing::TestWithParam<class_case> {};

// The name lookup gives an optional, so it is asserted before being dereferenced; an unknown name
// ends the case there. The range is fixed at 1 to 33.
TEST_P(component_classes, over_one_to_thirty_three) {
    const class_case& c = GetParam();
    const std::optional<component_def> def = component_of_name(c.component);
    ASSERT_TRUE(def.has_value()) << c.component;
    EXPECT_EQ(component_class(*def, c.value, 1, 33), c.expected) << c.component << " " << c.value;
}

// Three zones over 33 numbers are 11 wide, so 11 closes class 0, 12 opens class 1, 23 opens class
// 2, and 34 lies beyond the range. 1 counts as prime. 31 gives class 31 % 15 = 1. The value -3 has
// no tail class and yet counts as odd.
INSTANTIATE_TEST_SUITE_P(edge_cases, component_classes,
                         ::testing::Values(class_case{"三区", 11, 0}, class_case{"三区", 12, 1},
                                           class_case{"三区", 23, 2}, class_case{"三区", 34, -1},
                                           class_case{"小大", 16, 0}, class_case{"小大", 17, 1},
                                           class_case{"质合", 1, 0}, class_case{"质合", 9, 1},
                                           class_case{"十五区", 33, 14}, class_case{"除十五余数", 31, 1},
                                           class_case{"尾号", -3, -1}, class_case{"奇偶", -3, 0}));

// With one component of three classes the table has 2 + 3 = 5 columns. 12 falls in the zone 12 to
// 22, class 1, hence column 2 + 1 = 3.
TEST(characteristics, value_twelve_shows_two_under_the_second_zone_of_three) {
    t_s_dm rows;
    const std::vector<int32_t> values{12};
    characteristics_table t;
    t.build(fill_analysed(rows, values), 1, 33, component_entries({"三区"}), all_of(values));
    EXPECT_EQ(t.column_count(), 5);
    EXPECT_EQ(t.text(3, 2), "二");
    EXPECT_EQ(t.text(2, 2), "");
    EXPECT_EQ(component_labels(*component_of_name("三区")), (std::vector<std::string>{"一", "二", "三"}));
}

// Follows one flag through click, painting, second click and clearing. The same flags array is
// passed to mouse_down, which changes it, and to paint_cell, which reads it.
TEST(characteristics, flags_of_the_pick_row_show_its_labels) {
    t_s_dm rows;
    const std::vector<int32_t> values{1, 2};
    characteristics_table t;
    t.build(fill_analysed(rows, values), 1, 33, start_up_list(), all_of(values));
    column_flags flags{};
    const grid_cell c{12, t.pick_row()};
    EXPECT_EQ(t.mouse_down(false, c, flags), characteristics_table::click_effect::repaint_cell);
    // A column's flag sits one index lower than the column: column 12 has flag 11.
    EXPECT_EQ(flags[11], 1);
    recording_canvas flagged;
    t.paint_cell(flagged, 12, t.pick_row(), {0, 0, 20, 22}, 0, flags);
    EXPECT_FALSE(flagged.of_kind(canvas_call::kind_t::picture).empty());
    // Column 13 was not clicked, so its cell must be painted without a picture, which shows that
    // the flag is looked up per column.
    recording_canvas plain;
    t.paint_cell(plain, 13, t.pick_row(), {0, 0, 20, 22}, 0, flags);
    EXPECT_TRUE(plain.of_kind(canvas_call::kind_t::picture).empty());
    // A second click on the same cell takes the flag back.
    t.mouse_down(false, c, flags);
    EXPECT_EQ(flags[11], 0);
    // Flag 30 belongs to column 31, while the click lands on column 12: with the first argument
    // true, a click on the pick row clears flags of other columns too, and so asks for the whole
    // row to be repainted.
    flags[30] = 1;
    EXPECT_EQ(t.mouse_down(true, c, flags), characteristics_table::click_effect::repaint_pick_row);
    EXPECT_EQ(flags[30], 0);
    // The same kind of click on a draw's cell, here row 2, leads to the menu instead.
    EXPECT_EQ(t.mouse_down(true, {3, 2}, flags), characteristics_table::click_effect::display_menu);
    // The hit symbol takes the sprite of its component's place in the list.
    recording_canvas hit;
    // The first draw has value 1, which is odd, so column 12 of row 2 is a hit cell.
    t.paint_cell(hit, 12, 2, {0, 0, 20, 22}, 2, flags);
    const auto pictures = hit.of_kind(canvas_call::kind_t::picture);
    ASSERT_FALSE(pictures.empty());
    EXPECT_EQ(pictures.back().picture_no, 1);
    EXPECT_EQ(pictures.back().source.left, 2 * 18);
}

// The dialog's lists and the global component list are both checked, the global one after each
// close.
TEST(component_dialog, moves_components_and_never_empties_the_list) {
    init_startup_objects();
    component_dialog_model d;
    d.show();
    EXPECT_EQ(d.usable.front(), "五区");
    EXPECT_EQ(d.usable.back(), "除十五余数");
    d.remove_selected();  // "尾号"
    d.close();
    EXPECT_EQ(zbpxz_zj1_count, 7);
    EXPECT_EQ(zbpxz_zj1_list[0].name, "奇偶");
    // Removing a component moves up the start of those behind it. first_column leaves out the two
    // leading columns, so the component that began at 11 after ten tail columns now begins at 1.
    EXPECT_EQ(zbpxz_zj1_list[0].first_column, 1);
    EXPECT_EQ(zbpxz_zj1_list[6].first_column, 17);  // ten columns to the left
    EXPECT_EQ(d.usable.back(), "尾号");
    // The removed component went to the end of the usable list, so it has to be selected there
    // before it can be added. Adding puts it last among those in use, not back in its old place.
    d.usable_selected = static_cast<int>(d.usable.size()) - 1;
    d.add_selected();
    EXPECT_EQ(d.in_use.back(), "尾号");
    while (d.in_use.size() > 1) d.remove_selected();
    // One component is left, and removing it does nothing: the list in use keeps at least one.
    d.remove_selected();
    EXPECT_EQ(d.in_use.size(), 1u);
    d.close();
    EXPECT_EQ(zbpxz_zj1_count, 1);
    // Closing left the global list with a single component, so it is set up again for the tests
    // that run later in this process.
    init_startup_objects();
}

TEST(range_dialog, lists_the_zones_of_the_range) {
    range_dialog_model d;
    d.show(1, 33);
    EXPECT_EQ(d.range_from, 1);
    EXPECT_EQ(d.range_to, 33);
    // Fourteen blocks of three lines each: a heading, the zones and a blank line.
    EXPECT_EQ(d.memo.size(), 14u * 3);
    EXPECT_EQ(d.memo[0], "(2分区的分区设定)");
    // The zone width is 33 / 2 = 16 rounded down, and the last zone takes the rest, so it holds 17
    // numbers.
    EXPECT_EQ(d.memo[1], "第1分区<1..16>;  第2分区<17..33>;  ");
    // With regular off, the memo lists just the zone count typed in zone_text: 33 / 4 = 8 per
    // zone, with the last one widened to 9.
    d.regular = false;
    d.zone_text = "4";
    ASSERT_TRUE(d.apply());
    EXPECT_EQ(d.memo,
              (std::vector<std::string>{"(4分区的分区设定)",
                                        "第1分区<1..8>;  第2分区<9..16>;  第3分区<17..24>;  第4分区<25..33>;  ", ""}));
}

// A refused apply must leave range_from and range_to as they were, and a good one replaces both.
TEST(range_dialog, bad_bounds_give_the_message_and_keep_the_last_range) {
    recording_messages rec;
    range_dialog_model d;
    d.show(1, 33);
    d.from_text = "   ";
    EXPECT_FALSE(d.apply());
    EXPECT_TRUE(rec.saw(range_bounds_error_text));
    // 40 is a number but lies above the upper bound of 33, so the pair is refused.
    d.from_text = "40";
    EXPECT_FALSE(d.apply());
    EXPECT_EQ(d.range_from, 1);
    EXPECT_EQ(d.range_to, 33);
    // Blanks around a bound are accepted, while a bound of blanks alone is not.
    d.from_text = " 5";
    d.to_text = "20 ";
    EXPECT_TRUE(d.apply());
    EXPECT_EQ(d.range_from, 5);
    EXPECT_EQ(d.range_to, 20);
}

}  // namespace
