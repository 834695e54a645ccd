// The value picker without a display: labels and layout by name, the automatic selection, the
// typed list and its file, and what survives from one opening to the next.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "combination/value_choice.h"
#include "formula/evaluation_context.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "support/platform/recording_messages.h"
#include "support/store/work_set_fixture.h"

namespace {

// A fresh folder for the test's files, removed afterwards.
class scratch_folder {
public:
    // mkdtemp overwrites the trailing XXXXXX in place, so it needs a writable string, and the
    // pointer it returns points into t. Assigning it to dir_ copies the finished path before t
    // goes out of scope.
    scratch_folder() {
        std::string t = (std::filesystem::temp_directory_path() / "value_choice_XXXXXX").string();
        dir_ = mkdtemp(t.data());
    }
    // Removes the folder with everything in it, so a test need not delete the files it saves.
    ~scratch_folder() { std::filesystem::remove_all(dir_); }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

private:
    std::string dir_;
};

class value_choice : public work_set_fixture {
protected:
    // The base fixture comes first, then the draws, then the evaluation context that the formula
    // tests depend on. The last row is the current draw, so z_num1 evaluates to 6 in the rise,
    // fall and change tests.
    void SetUp() override {
        work_set_fixture::SetUp();
        // The current draw's first number is 6.
        use_draws(6, 1, {{2, 9, 14, 20, 25, 30, 3}, {6, 11, 15, 21, 27, 33, 8}});
        prepare_evaluation_context();
    }
    // The ticked values after the automatic selection.
    std::vector<int32_t> selected() {
        // The success flag is dropped here, so tests that expect a refusal call
        // select_automatically() themselves. A conversion error would still pass through to the
        // caller.
        m.select_automatically();
        return m.result().values;
    }
    value_choice_model m;
    // Records each message and dialog, and answers file dialogs from its files queue; an entry of
    // nullopt stands for a cancelled dialog.
    recording_messages rec;
};

// ---- the list ----

TEST_F(value_choice, font_size_follows_the_width_of_the_range) {
    // The pairs sit on both sides of each step: up to 9 gives 20, up to 49 gives 18, up to 99
    // gives 16, up to 149 gives 14, up to 999 gives 12, and the larger ones give 8.
    const std::pair<int32_t, int> cases[] = {{9, 20},   {10, 18},  {49, 18},  {50, 16},  {99, 16}, {100, 14},
                                             {149, 14}, {150, 12}, {999, 12}, {1000, 8}, {2000, 8}};
    for (const auto& [max, size] : cases) {
        m.start({.value_min = 0, .value_max = max});
        EXPECT_EQ(m.font_size(), size) << max;
        EXPECT_EQ(m.columns(), 5);
    }
    m.start({.value_min = 0, .value_max = 9});
    // Both bounds belong to the list, so 0 to 9 makes ten items.
    ASSERT_EQ(m.item_count(), 10u);
    EXPECT_EQ(m.label(7), "7");
}

TEST_F(value_choice, numbers_are_padded_or_written_with_two_digits_by_name) {
    work_main_count = 3;
    m.start({.name = "单选号码", .value_min = 0, .value_max = 999});
    EXPECT_EQ(m.label(7), "007");
    m.start({.name = "百十二码", .value_min = 0, .value_max = 99});
    EXPECT_EQ(m.label(7), "07");
    m.start({.name = "组选号码", .value_min = 0, .value_max = 999});
    EXPECT_EQ(m.label(0), "000");
    EXPECT_EQ(m.label(12), "012");
    EXPECT_EQ(m.label(112), "112");
    // A group number is labelled only when its digits never fall from left to right: 012 and 112
    // pass, while 010, 021 and 100 each have a digit below the one before it and show X.
    EXPECT_EQ(m.label(10), "X");
    EXPECT_EQ(m.label(21), "X");
    EXPECT_EQ(m.label(100), "X");
}

TEST_F(value_choice, pattern_and_count_names_label_values_from_their_tables) {
    work_main_count = 3;
    m.start({.name = "组选大小", .value_min = 0, .value_max = 3});
    EXPECT_EQ(m.label_kind(), value_label_kind::pattern);
    EXPECT_EQ(m.label(0), "0=  三大");
    EXPECT_EQ(m.label(3), "3=  三小");
    EXPECT_EQ(m.columns(), 1);
    EXPECT_EQ(m.font_size(), 12);

    work_main_count = 2;
    // With two numbers drawn the table has four entries, 0 to 3. The table stays in force after
    // the range is extended, so 3 keeps its text and 4 is the first value without one.
    m.start({.name = "单选奇偶", .value_min = 0, .value_max = 3});
    EXPECT_EQ(m.label(1), "1=  奇偶");
    EXPECT_EQ(m.columns(), 2);

    m.extend_range();  // beyond its table a value keeps its number
    EXPECT_EQ(m.label(3), "3=  偶偶");
    EXPECT_EQ(m.label(4), "4");
}

TEST_F(value_choice, extending_the_range_lists_0_to_2000_and_loses_the_ticks) {
    // 40 lies outside 5 to 9, so the opening drops that tick and keeps 6 and 8.
    m.start({.value_min = 5, .value_max = 9, .ticked = {6, 8, 40}});
    EXPECT_EQ(m.result().values, (std::vector<int32_t>{6, 8}));
    // The list is built anew: 6 and 8 are still among the 2001 values but are no longer ticked.
    // The upper bound of the range test follows to 2000.
    m.extend_range();
    EXPECT_EQ(m.item_count(), 2001u);
    const value_choice_result r = m.result();
    EXPECT_TRUE(r.values.empty());
    EXPECT_EQ(r.value_min, 0);
    EXPECT_EQ(r.value_max, 2000);
    EXPECT_EQ(m.tests().range_to, "2000");
    // The refusal comes before the list is touched, so the 2001 items from the extension are still
    // there.
    EXPECT_THROW(m.fill_value_list(0, 200000), range_error);
    EXPECT_EQ(m.item_count(), 2001u);
}

// ---- the automatic selection ----

TEST_F(value_choice, odd_values_then_only_remainder_0_of_3) {
    m.start({.formula = "z_num1", .value_min = 1, .value_max = 10});
    m.tests().set_odd_even(true);
    EXPECT_EQ(selected(), (std::vector<int32_t>{1, 3, 5, 7, 9}));
    m.tests().set_remainder(3, true);
    // The first index is the divisor minus 3, the second the remainder, so this ticks remainder 0
    // of divisor 3. Tests combine with "and": 6 is divisible by 3 but even, which leaves 3 and 9.
    m.tests().remainders[0][0] = true;
    EXPECT_EQ(selected(), (std::vector<int32_t>{3, 9}));
    m.tests().remainders[0][0] = false;  // a divisor without a ticked remainder lets nothing pass
    EXPECT_TRUE(selected().empty());
}

TEST_F(value_choice, the_other_tests_over_small_ranges) {
    m.start({.formula = "z_num1", .value_min = 0, .value_max = 10});
    m.tests().set_prime_composite(true);
    // The picker counts 1 as prime and 0 as composite; the list below, with prime switched off, is
    // the exact complement.
    EXPECT_EQ(selected(), (std::vector<int32_t>{1, 2, 3, 5, 7}));
    m.tests().prime = false;
    EXPECT_EQ(selected(), (std::vector<int32_t>{0, 4, 6, 8, 9, 10}));

    m.tests().clear();
    m.tests().set_odd_even(true);
    m.tests().odd = false;
    m.tests().tail = true;
    m.tests().tail_digits = "0 4";
    // Both tests must hold: of the even values 0, 2, 4, 6, 8 and 10, only 0, 4 and 10 end in 0 or
    // 4.
    EXPECT_EQ(selected(), (std::vector<int32_t>{0, 4, 10}));

    m.tests().clear();
    m.tests().range = true;
    // Blanks around a bound are ignored, and both bounds belong to the range.
    m.tests().range_from = " 3 ";
    m.tests().range_to = "5";
    EXPECT_EQ(selected(), (std::vector<int32_t>{3, 4, 5}));

    m.tests().clear();
    EXPECT_EQ(selected().size(), 11u);  // no test: every value
}

TEST_F(value_choice, rise_fall_and_amplitude_against_the_current_draw) {
    m.start({.formula = "z_num1", .value_min = 0, .value_max = 10});
    m.tests().set_rise_fall(true);
    m.tests().rise = false;
    EXPECT_EQ(selected(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));  // 降 takes the current value 6
    m.tests().rise = true;
    EXPECT_EQ(selected(), (std::vector<int32_t>{7, 8, 9, 10}));

    m.tests().clear();
    m.tests().set_change(true);
    m.tests().change_from = "0";
    m.tests().change_to = "0";
    // The change is the distance from the current value 6 in either direction. A distance of 0
    // leaves 6 alone, and 2 to 3 gives 3 and 4 below it and 8 and 9 above it.
    EXPECT_EQ(selected(), (std::vector<int32_t>{6}));
    m.tests().change_from = "2";
    m.tests().change_to = "3";
    EXPECT_EQ(selected(), (std::vector<int32_t>{3, 4, 8, 9}));
}

TEST_F(value_choice, typed_values_pick_from_the_list) {
    m.start({.value_min = 0, .value_max = 10});
    m.tests().set_typed(true);
    m.tests().typed_text = "3,5;7 x 12";
    EXPECT_EQ(selected(), (std::vector<int32_t>{3, 5, 7}));  // 12 lies outside the list
    // The typed text is matched against the list at selection time, so the same text now also
    // picks 12.
    m.start({.value_min = 0, .value_max = 20});
    EXPECT_TRUE(m.tests().typed);  // the typed list survives an opening
    EXPECT_EQ(selected(), (std::vector<int32_t>{3, 5, 7, 12}));
    m.tests().typed_text = "";
    EXPECT_TRUE(selected().empty());
    m.tests().set_typed(false);
    EXPECT_EQ(m.tests().typed_text, "");
}

TEST_F(value_choice, a_typed_list_that_does_not_parse_changes_no_tick) {
    m.start({.value_min = 0, .value_max = 10, .ticked = {2, 4}});
    m.tests().set_typed(true);
    // The whole text is parsed before a tick changes. "3 1.5" shows it: its first token is a good
    // number, yet 3 does not get ticked. The last text is too large for int32_t.
    for (const char* bad : {"3 1.5", "3-5", "-", "99999999999"}) {
        m.tests().typed_text = bad;
        EXPECT_THROW(m.select_automatically(), conversion_error) << bad;
        EXPECT_EQ(m.result().values, (std::vector<int32_t>{2, 4})) << bad;
    }
    EXPECT_EQ(parse_typed_values(" -4 , 0 "), (std::vector<int32_t>{-4, 0}));
    std::string many;
    for (int i = 0; i < 2500; ++i) many += "1 ";
    many += "x";  // a bad token past the 2001st is not read
    // Reading stops after 2001 values, as many as the extended list 0 to 2000 holds. Repeated
    // values are kept and count towards the limit.
    EXPECT_EQ(parse_typed_values(many).size(), 2001u);
}

TEST_F(value_choice, empty_bounds_show_their_message_and_leave_nothing_ticked) {
    m.start({.formula = "z_num1", .value_min = 0, .value_max = 10, .ticked = {2}});
    m.tests().set_change(true);
    m.tests().change_from = "1";
    // Only the lower bound was given. Unlike a typed list that does not parse, a missing bound
    // clears the earlier tick on 2.
    EXPECT_FALSE(m.select_automatically());
    EXPECT_EQ(rec.texts(), (std::vector<std::string>{"变化量未输入数据"}));
    EXPECT_TRUE(m.result().values.empty());

    rec.clear();
    m.tests().clear();
    m.tests().range = true;
    m.tests().range_to = "   ";
    EXPECT_FALSE(m.select_automatically());
    EXPECT_EQ(rec.texts(), (std::vector<std::string>{"取值范围未输入数据"}));
}

TEST_F(value_choice, a_test_against_the_current_draw_needs_a_formula) {
    m.start({.value_min = 0, .value_max = 10, .ticked = {2}});
    m.tests().set_odd_even(true);
    EXPECT_TRUE(m.select_automatically());  // plain numbers: no current value needed
    m.tests().set_rise_fall(true);
    EXPECT_FALSE(m.select_automatically());
    EXPECT_EQ(rec.texts(), (std::vector<std::string>{"公式有误"}));
    EXPECT_EQ(m.result().values, (std::vector<int32_t>{1, 3, 5, 7, 9}));  // unchanged
}

// ---- state between openings ----

TEST_F(value_choice, an_opening_unticks_the_test_boxes_and_keeps_their_texts) {
    m.start({.value_min = 0, .value_max = 10});
    // The reference stays valid across the next start(), which resets the same object in place;
    // the checks below read the new state through it.
    value_tests& t = m.tests();
    t.set_odd_even(true);
    t.odd = false;
    t.tail = true;
    t.tail_digits = "1 2";
    t.set_remainder(5, true);
    t.remainders[2][3] = true;
    t.set_change(true);
    t.change_from = "1";
    t.range = true;
    t.range_from = "4";
    m.set_tolerance(true);
    m.start({.name = "和值", .value_min = 0, .value_max = 10, .tolerance = true});
    EXPECT_FALSE(t.odd_even);
    EXPECT_TRUE(t.odd);  // the first choice again
    EXPECT_FALSE(t.tail);
    EXPECT_EQ(t.tail_digits, "1 2");
    EXPECT_FALSE(t.remainder[2]);
    EXPECT_FALSE(t.remainders[2][3]);
    EXPECT_FALSE(t.change);
    EXPECT_EQ(t.change_from, "");
    EXPECT_FALSE(t.range);
    EXPECT_EQ(t.range_from, "0");  // the list's bounds
    EXPECT_TRUE(m.tolerance());    // as the caller gave it
    m.tick_all();
    // Clears the ticks and the tolerance flag together.
    m.reset();
    EXPECT_TRUE(m.result().values.empty());
    EXPECT_FALSE(m.tolerance());
}

// ---- typed list file and filter assistant ----

TEST_F(value_choice, the_typed_list_is_saved_and_loaded_as_a_text_file) {
    scratch_folder folder;
    m.tests().set_typed(true);
    m.tests().typed_text = "3 5 7";
    rec.files.push_back(folder.path("a"));
    m.save_typed_list();
    EXPECT_EQ(read_file_bytes(folder.path("a.txt")), "3 5 7\r\n");
    // The name already contains ".txt", so nothing is appended even though it does not end with
    // it. The comparison is case-sensitive, which is why "c.TXT" below does get the extension.
    rec.files.push_back(folder.path("b.txt.bak"));
    m.save_typed_list();
    EXPECT_TRUE(file_exists(folder.path("b.txt.bak")));
    EXPECT_EQ(with_extension("c.TXT", ".txt"), "c.TXT.txt");

    write_file_atomic(folder.path("list.txt"), "1 2\r\n3\r\n");
    rec.files.push_back(folder.path("list.txt"));
    m.load_typed_list();
    // Each line of the file is joined to the text with a blank after it, which leaves one at the
    // end.
    EXPECT_EQ(m.tests().typed_text, "1 2 3 ");
    rec.files.push_back(std::nullopt);  // cancelled: the text stays
    m.load_typed_list();
    EXPECT_EQ(m.tests().typed_text, "1 2 3 ");
    // Entries 0 and 1 are the two saves and entry 2 the first load. The blank that opens the load
    // caption is part of the expected text.
    EXPECT_EQ(rec.log[0].caption, "保存取值文本");
    EXPECT_EQ(rec.log[2].caption, " 打开取值文本");
}

TEST_F(value_choice, the_filter_assistant_opens_the_analysis_window_on_the_name) {
    m.start({.formula = "z_hz", .name = "和值", .value_min = 21, .value_max = 183});
    EXPECT_TRUE(m.filter_assistant_shown());
    const series_analysis_request r = m.filter_assistant_request();
    EXPECT_EQ(r.formula, "z_hz");
    EXPECT_EQ(r.caption, "和值(过滤助手)");
    EXPECT_EQ(r.series_code, "和值");
    // The list bounds 21 and 183 are not handed on as a range of the analysis.
    EXPECT_FALSE(r.range.has_value());
    m.start({.value_min = 0, .value_max = 200});
    EXPECT_FALSE(m.filter_assistant_shown());
}

}  // namespace
