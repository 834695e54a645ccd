// Formula text checks, number lists, small sorts, permutations, ordering by frequency, indicator
// look-ups and the combination window's helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "store/combination_helpers.h"
#include "store/condition_records.h"
#include "store/formula_text.h"
#include "store/indicator_sets.h"
#include "store/lookup_routines.h"
#include "store/lottery_types.h"
#include "store/number_lists.h"
#include "platform/errors.h"
#include "support/platform/recording_messages.h"

namespace {

// Copies the list into a vector for comparison. A tseqlist is read from 1 up to and including
// count().
std::vector<int32_t> items_of(const tseqlist& list) {
    std::vector<int32_t> out;
    for (int32_t i = 1; i <= list.count(); ++i) out.push_back(list.get(i));
    return out;
}

// Parses into a fresh list on each call. Exceptions pass through, which the EXPECT_THROW checks
// rely on.
std::vector<int32_t> parsed(const std::string& text) {
    tseqlist list;
    parse_number_list(text, list);
    return items_of(list);
}

// Sets work_main_count for one scope and puts the old value back in the destructor, also when an
// exception leaves the scope. list_permutations gets no count as an argument and takes it from
// this variable, so a value left behind would change later tests.
class work_counts {
public:
    explicit work_counts(int main) : saved_(work_main_count) { work_main_count = main; }
    ~work_counts() { work_main_count = saved_; }

private:
    int saved_;
};

}  // namespace

TEST(check_formula_text, messages_and_the_last_failing_test_decides) {
    struct row {
        const char* text;
        const char* message;  // empty: accepted
    };
    // The tests run in the order blank, parentheses, square brackets, and a later failure replaces
    // an earlier message. "(a b]" fails all three and so reports the square brackets.
    const row rows[] = {
        {"z_hz>(3", "\"(\"与\")\"不匹配"},  // blank test fails first, parenthesis test last
        {"", "自定义公式不能为空"},
        {" ", "不能有空格"},
        {"a b", "不能有空格"},
        {"[-1]z_hz", ""},
        {"z_hz>((3", "\"(\"与\")\"不匹配"},
        {")(", ""},  // only counts are compared
        {"[-1z_hz", "\"[\"与\"]\"不匹配"},
        {"(a b]", "\"[\"与\"]\"不匹配"},
        {"max(z_hz,z_kd)>[-2]z_hz", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        recording_messages rec;
        const bool expected_ok = std::string(r.message).empty();
        EXPECT_EQ(check_formula_text(r.text), expected_ok);
        if (expected_ok) {
            EXPECT_TRUE(rec.texts().empty());
        } else {
            // One message is shown in all, even where several tests fail.
            EXPECT_EQ(rec.texts(), std::vector<std::string>{r.message});
        }
    }
}

TEST(formula_text, blanks_substrings_and_zone) {
    // Only the space character is removed; the tab at the end stays.
    EXPECT_EQ(strip_spaces(" z_hz >  3\t"), "z_hz>3\t");
    EXPECT_EQ(strip_spaces("和 值"), "和值");
    struct row {
        const char* sub;
        const char* text;
        int32_t count;
    };
    // Matches do not overlap: in "aaaa" the text "aa" is found at 0 and 2, and in "aaa" only at 0,
    // as one character is left after it. An empty substring counts as 0.
    const row rows[] = {{"ab", "ababab", 3}, {"aa", "aaaa", 2}, {"aa", "aaa", 1},
                        {"", "abc", 0},      {"x", "", 0},      {"和", "和值和", 2}};
    for (const auto& r : rows) EXPECT_EQ(count_substring(r.sub, r.text), r.count) << r.sub << " in " << r.text;
    EXPECT_TRUE(is_main_zone_formula("z_hz+z_num1"));
    EXPECT_FALSE(is_main_zone_formula("f_num1%3"));
}

TEST(formula_text, attribute_kinds_wrap_and_name) {
    // The position in this list is the kind number, and kind 0 leaves the formula as it is,
    // without a name. The loop below runs to attribute_kind_count, so a new kind needs its row
    // here, or expected[kind] would be read past the end.
    const std::vector<std::pair<std::string, std::string>> expected{
        // clang-format off
        {"z_hz", ""},          {"jo(z_hz)", "奇偶"},     {"zh(z_hz)", "质合"},       {"dx(z_hz)", "尾的大小"},
        {"yy(z_hz)", "尾的阴阳"}, {"sj(z_hz)", "升降"},     {"(z_hz)%3", "012路"},     {"dzx(z_hz)", "尾的大中小"},
        {"lgc(z_hz)", "邻孤传"},  {"fgz(z_hz)", "复隔中"}, {"spj(z_hz)", "升平降"}, {"lwr(z_hz)", "冷温热"},
        // clang-format on
    };
    for (int32_t kind = 0; kind < attribute_kind_count; ++kind) {
        EXPECT_EQ(wrap_attribute_formula("z_hz", kind), expected[kind].first);
        EXPECT_EQ(attribute_kind_name(kind), expected[kind].second);
    }
    // Kinds run from 0 to 11, so 12 and -1 are the nearest values outside.
    EXPECT_THROW(wrap_attribute_formula("z_hz", 12), range_error);
    EXPECT_THROW(attribute_kind_name(-1), range_error);
}

TEST(parse_number_list, texts_give_sorted_numbers_with_ranges) {
    struct row {
        const char* text;
        std::vector<int32_t> numbers;
    };
    // Written numbers are all kept, and a range adds only those between its ends that are not
    // there yet. "3-3" therefore keeps two threes, and "1-3-5" has 1, 3 and 5 written and gains 2
    // and 4. A hyphen with a number on one side only acts as a separator, and a range written
    // backwards is turned round.
    const std::vector<row> rows{
        {"", {}},
        {" \t\r\n", {}},
        {"07,03,05", {3, 5, 7}},
        {"1-5 8 10-12", {1, 2, 3, 4, 5, 8, 10, 11, 12}},
        {"1a2和3，4", {1, 2, 3, 4}},  // any non-digit separates
        {"3-3", {3, 3}},
        {"1 1", {1, 1}},  // a number written twice stays twice
        {"1 - 4", {1, 2, 3, 4}},
        {"1-3-5", {1, 2, 3, 4, 5}},
        {"-5", {5}},
        {"5-", {5}},
        {"12-10", {10, 11, 12}},
        {"10-12 1-3", {1, 2, 3, 10, 11, 12}},  // ranges stay ranges whatever the order
        {"1-5 3", {1, 2, 3, 4, 5}},            // a written number is not added again by a range
        {"1-4 2-5", {1, 2, 3, 4, 5}},
        {"0-2", {0, 1, 2}},
        {"2147483647", {2147483647}},
    };
    for (const auto& r : rows) EXPECT_EQ(parsed(r.text), r.numbers) << "text: " << r.text;
}

TEST(parse_number_list, limits) {
    // A list holds at most 2001 numbers: the range up to 2001 just fits, and one more raises.
    EXPECT_EQ(parsed("1-2001").size(), 2001u);
    EXPECT_THROW(parsed("1-2002"), range_error);
    EXPECT_THROW(parsed("0-2147483647"), range_error);  // stops as soon as the list is full
    // The limit counts numbers as they are stored, so 2002 equal ones exceed it although only one
    // value occurs.
    std::string many;
    for (int i = 0; i < 2002; ++i) many += "1,";
    EXPECT_THROW(parsed(many), range_error);
    // One more than the largest int32_t. The number itself cannot be converted, hence another
    // error type than for a full list.
    EXPECT_THROW(parsed("2147483648"), conversion_error);
    tseqlist list;
    // The list already holds 9, and only 4 is left afterwards: parsing replaces the contents and
    // does not append.
    list.add(9);
    parse_number_list("4", list);
    EXPECT_EQ(items_of(list), std::vector<int32_t>{4});
}

TEST(small_sorts, bounds_and_results) {
    // sort_numbers_1n works on elements 1 to count. With count 4 it sorts 5, 3, 4, 1 and leaves 99
    // at index 0 and 7 at index 5 in place.
    std::vector<int32_t> a{99, 5, 3, 4, 1, 7};
    sort_numbers_1n(a, 4);
    EXPECT_EQ(a, (std::vector<int32_t>{99, 1, 3, 4, 5, 7}));
    sort_numbers_1n(a, 1);
    sort_numbers_1n(a, 0);
    // Six elements have 5 as their last index, so count 6 is refused, and the vector keeps its
    // order.
    EXPECT_THROW(sort_numbers_1n(a, 6), range_error);
    EXPECT_EQ(a, (std::vector<int32_t>{99, 1, 3, 4, 5, 7}));

    // Unlike the function above, sort_ints starts at element 0. Count 4 leaves the fifth element,
    // -7, where it is, and count 5 includes it.
    std::vector<int32_t> b{9, -2, 5, 0, -7};
    sort_ints(b, 4);
    EXPECT_EQ(b, (std::vector<int32_t>{-2, 0, 5, 9, -7}));
    sort_ints(b, 5);
    EXPECT_EQ(b, (std::vector<int32_t>{-7, -2, 0, 5, 9}));
    EXPECT_THROW(sort_ints(b, 6), range_error);
    // A negative count sorts nothing and must not raise.
    sort_ints(b, -3);
}

TEST(list_permutations, orders_counts_and_limits) {
    work_counts counts(3);
    // The caller sizes the rows before the call: 3 numbers have 3! = 6 orderings. The numbers
    // themselves start at element 1, and element 0 is only a filler.
    perm_rows().assign(6, tperm_row{});
    EXPECT_EQ(list_permutations(std::vector<int32_t>{0, 1, 2, 3}), 6);
    EXPECT_EQ(perm_count(), 6);
    std::vector<std::string> rows;
    for (const auto& r : perm_rows())
        rows.push_back(std::to_string(r[1]) + std::to_string(r[2]) + std::to_string(r[3]));
    // The order is not ascending at the end: exchanging the first and third number of 123 gives
    // 321, and swapping its last two then gives 312. Code that relies on the row order depends on
    // this.
    EXPECT_EQ(rows, (std::vector<std::string>{"123", "132", "213", "231", "321", "312"}));

    // Repeated numbers give repeated orderings.
    EXPECT_EQ(list_permutations(std::vector<int32_t>{0, 4, 4, 9}), 6);
    // The two fours count as different numbers, so there are still six rows. With 9 in front the
    // fours can be placed in 2 ways.
    EXPECT_EQ(std::count_if(perm_rows().begin(), perm_rows().end(), [](const tperm_row& r) { return r[1] == 9; }), 2);

    perm_rows().assign(5, tperm_row{});
    EXPECT_THROW(list_permutations(std::vector<int32_t>{0, 1, 2, 3}), range_error);  // rows too few
    perm_rows().assign(6, tperm_row{});
    EXPECT_THROW(list_permutations(std::vector<int32_t>{0, 1, 2}), range_error);       // no element 3
    EXPECT_THROW(list_permutations(std::vector<int32_t>{0, 1, 2, 256}), range_error);  // not a byte
}

TEST(list_permutations, seven_numbers_and_beyond) {
    {
        work_counts counts(7);
        // 7! = 5040 rows.
        perm_rows().assign(5040, tperm_row{});
        EXPECT_EQ(list_permutations(std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}), 5040);
        // Sorting a copy brings equal rows next to each other, where adjacent_find would see them.
        std::vector<tperm_row> sorted = perm_rows();
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());  // all distinct
    }
    {
        work_counts counts(8);
        // Nine elements cover the indexes 1 to 8, so a list that is too short is not the cause of
        // this error.
        EXPECT_THROW(list_permutations(std::vector<int32_t>(9, 1)), range_error);
    }
    {
        work_counts counts(1);
        perm_rows().assign(1, tperm_row{});
        EXPECT_EQ(list_permutations(std::vector<int32_t>{0, 42}), 1);
        EXPECT_EQ(perm_rows()[0][1], 42);
    }
    // The rows outlive the test, so they are emptied for the tests that follow.
    perm_rows().clear();
}

TEST(order_values_by_count, frequency_orders) {
    struct row {
        std::vector<int32_t> values;  // element 0 unused
        uint8_t order;
        std::vector<int32_t> expected;
    };
    // Order 2 puts the most frequent value first, order 1 the least frequent. In the first row 5
    // occurs three times, 2 twice and 9 once. Ties go by ascending value in both orders.
    const std::vector<row> rows{
        {{-1, 5, 5, 5, 2, 2, 9}, 2, {5, 2, 9}},        {{-1, 5, 5, 5, 2, 2, 9}, 1, {9, 2, 5}},
        {{-1, 7, 3, 7, 3, 0, 999}, 2, {3, 7, 0, 999}},  // ties in ascending value order
        {{-1, 7, 3, 7, 3, 0, 999}, 1, {0, 999, 3, 7}}, {{-1}, 1, {}},
    };
    for (const auto& r : rows) {
        std::vector<int32_t> values = r.values;
        // Goes in as the number of values and comes back as the number of distinct ones: 6 becomes
        // 3 in the first row. Elements beyond the new count are not checked.
        int32_t count = static_cast<int32_t>(values.size()) - 1;
        order_values_by_count(values, count, r.order);
        ASSERT_EQ(count, static_cast<int32_t>(r.expected.size()));
        EXPECT_EQ(std::vector<int32_t>(values.begin() + 1, values.begin() + 1 + count), r.expected);
    }
}

TEST(order_values_by_count, range_errors) {
    // Values may run from 0 to 999, so 1000 and -1 are the first ones outside.
    std::vector<int32_t> values{0, 1, 1000};
    int32_t count = 2;
    EXPECT_THROW(order_values_by_count(values, count, 1), range_error);
    values = {0, 1, -1};
    EXPECT_THROW(order_values_by_count(values, count, 1), range_error);
    values = {0, 1, 2};
    EXPECT_THROW(order_values_by_count(values, count, 3), range_error);
    // Three values would need element 3, but the vector ends at index 2. The count stays unchanged
    // when the call raises.
    count = 3;
    EXPECT_THROW(order_values_by_count(values, count, 1), range_error);
    EXPECT_EQ(count, 3);
}

class indicator_lookup : public ::testing::Test {
protected:
    // indicator_sets is shared by the program, so it is rebuilt for each test and emptied after
    // it. Each set is filled before the next is added, so no returned reference is used after a
    // later add.
    void SetUp() override {
        indicator_sets = tzbcollect{};
        auto& sys1 = indicator_sets.add_system_set("常用");
        sys1.add("z_hz", "和值");
        sys1.add("z_kd", "");  // no caption: the set yields nothing for this code
        sys1.add("z_kd", "跨度旧");
        auto& sys2 = indicator_sets.add_system_set("形态");
        sys2.add("z_kd", "跨度");
        sys2.add("z_jo", "奇偶");
        auto& own = indicator_sets.add_own_set("我的");
        own.add("z_hz", "我的和值");
        own.add("c_x", "自定义");
    }
    void TearDown() override { indicator_sets = tzbcollect{}; }
};

TEST_F(indicator_lookup, by_code_and_by_caption) {
    struct row {
        bool by_code;
        const char* key;
        bool found;
        const char* answer;
        const char* set;
    };
    // In the first set the entry for z_kd without a caption ends the search of that set, so the
    // later "跨度旧" is not reached and the second set answers. Both z_hz entries have a caption, and
    // there the system set wins over the user's own.
    const row rows[] = {
        {true, "z_hz", true, "和值", "常用"},  // system sets first
        {true, "z_kd", true, "跨度", "形态"},  // the first match of a set has no caption
        {true, "c_x", true, "自定义", "我的"},
        {true, "Z_HZ", false, "", ""},  // exact comparison
        {true, "", false, "", ""},
        {false, "我的和值", true, "z_hz", "我的"},
        {false, "奇偶", true, "z_jo", "形态"},
        {false, "无", false, "", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        // Both outputs start with a text so that a failed search is seen to empty them.
        std::string answer = "old";
        std::string set = "old";
        const bool found =
            r.by_code ? find_indicator_by_code(r.key, answer, set) : find_indicator_by_caption(r.key, answer, set);
        EXPECT_EQ(found, r.found);
        EXPECT_EQ(answer, r.answer);
        EXPECT_EQ(set, r.set);
    }
}

TEST_F(indicator_lookup, only_sets_within_the_counts_are_searched) {
    // Only the count changes. The code c_x, which the test above finds, must now be missed.
    indicator_sets.own_count = 0;
    std::string caption;
    std::string set;
    EXPECT_FALSE(find_indicator_by_code("c_x", caption, set));
}

TEST(layout_choice_buttons, rows_of_twenty_and_the_panels_below) {
    tchoice_picker_layout picker;
    picker.groupbox_height = 120;
    picker.oper_height = 40;
    // All buttons start visible, so the hidden ones outside 1 to 33 must be the work of the call.
    picker.button_visible.fill(true);
    layout_choice_buttons(picker, 1, 33, -2);
    EXPECT_EQ(picker.value_low, 1);
    EXPECT_EQ(picker.value_high, 33);
    EXPECT_EQ(picker.reference_value, -2);
    EXPECT_FALSE(picker.button_visible[0]);
    EXPECT_FALSE(picker.button_visible[34]);
    EXPECT_TRUE(picker.button_visible[1] && picker.button_visible[33]);
    EXPECT_EQ(std::count(picker.button_visible.begin(), picker.button_visible.end(), true), 33);
    struct pos {
        int v, left, top;
    };
    // Buttons are 30 apart, start at 5 and stand 20 to a row. Value 20 is at 5 + 19 * 30 = 575, 21
    // opens the second row at top 35, and 33 is at 5 + 12 * 30 = 365.
    for (const pos p : {pos{1, 5, 5}, pos{20, 575, 5}, pos{21, 5, 35}, pos{33, 365, 35}}) {
        EXPECT_EQ(picker.button_left[p.v], p.left) << p.v;
        EXPECT_EQ(picker.button_top[p.v], p.top) << p.v;
    }
    // The group box starts 40 below the top of the last button row, here 35 + 40.
    EXPECT_EQ(picker.groupbox_top, 75);
    EXPECT_EQ(picker.oper_top, 75 + 120 + 10);
    EXPECT_EQ(picker.client_height, 205 + 40 + 10);
}

TEST(layout_choice_buttons, high_is_capped_at_99_and_an_empty_range_shows_nothing) {
    tchoice_picker_layout picker;
    layout_choice_buttons(picker, 0, 150, 0);
    EXPECT_EQ(std::count(picker.button_visible.begin(), picker.button_visible.end(), true), 100);
    EXPECT_EQ(picker.button_top[99], 5 + 30 * 4);
    EXPECT_EQ(picker.groupbox_top, 125 + 40);

    // The same picker still shows the hundred buttons of the call before, so an empty range has to
    // hide them. The group box then stands where a single row would put it, at 5 + 40.
    layout_choice_buttons(picker, 10, 5, 0);
    EXPECT_EQ(std::count(picker.button_visible.begin(), picker.button_visible.end(), true), 0);
    EXPECT_EQ(picker.groupbox_top, 45);

    layout_choice_buttons(3, 9, 7);  // the picker's own fields
    EXPECT_EQ(choice_picker_layout().value_low, 3);
    EXPECT_EQ(choice_picker_layout().reference_value, 7);
    EXPECT_TRUE(choice_picker_layout().button_visible[9]);
}

TEST(group_condition_lists, clearing_resets_only_the_number_counts) {
    // These lists are filled from index 1.
    number_group_conds.count = 3;
    for (int i = 1; i <= 3; ++i) {
        number_group_conds[i].number_count = 5;
        number_group_conds[i].hit_counts = {1, 2};
    }
    tail_group_conds.count = 1;
    tail_group_conds[1].number_count = 2;
    tail_group_conds[1].tolerance = 1;
    clear_number_group_conds();
    clear_tail_group_conds();
    EXPECT_EQ(number_group_conds.count, 0);
    EXPECT_EQ(tail_group_conds.count, 0);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(number_group_conds[i].number_count, 0);
        EXPECT_EQ(number_group_conds[i].hit_count_count(), 2);  // the writer sets the rest
    }
    EXPECT_EQ(tail_group_conds[1].number_count, 0);
    EXPECT_EQ(tail_group_conds[1].tolerance, 1);
    // No result is checked here; the call only has to return without raising.
    notify_data_changed();
}
