// The second-zone pages' operations on the process-wide lists and work_set: a run refused while a
// forecast row exists, the result list and its editor, the forecast rows the pages write, the
// condition and pair files through the pages (a damaged one changes nothing), and the prize checks.
#include <filesystem>
#include <string>
#include <vector>

#include "combination/condition_dialogs.h"
#include "combination/extra_zone_pages.h"
#include "combination/subcond_file.h"
#include "combination/zh_model.h"
#include "combination_fixture.h"
#include "store/draw_tables.h"
#include "store/tdm_record.h"
#include "platform/files.h"
#include "shell/dialog_requests.h"
#include "support/platform/provided_request.h"
#include "support/shell/provided_slot.h"

namespace {

// The pages share process-wide state: the result list, the value lists of the conditions and
// type_extra_min. SetUp and TearDown reset it on both sides of a test, because a list left filled
// would change what the next test counts.
class extra_zone_pages_test : public combination_fixture {
protected:
    void SetUp() override {
        combination_fixture::SetUp();
        // The folder name holds the seed and the test's name, so tests that run at the same time
        // do not write into each other's files.
        folder_ = std::filesystem::temp_directory_path() /
                  ("orvanta-extra-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        extra_result_count() = 0;
        for (value_list& v : blue_cond_values()) v.clear();
        // five_and_two() overwrites this global, which outlives the fixture, so TearDown needs the
        // earlier value to put back.
        saved_extra_min_ = type_extra_min;
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        type_extra_min = saved_extra_min_;
        extra_result_count() = 0;
        for (value_list& v : blue_cond_values()) v.clear();
        for (value_list& v : extra_cond_values()) v.clear();
        blue = {};
        sub = {};
        combination_fixture::TearDown();
    }
    std::string file(const std::string& name) const { return (folder_ / name).string(); }
    // 双色球-like draws: 6 of 33 + 1 of 1..16.
    void six_and_one() {
        set_type("双色球", true, "红号", "蓝号");
        use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 3}, {7, 8, 9, 10, 11, 12, 9}}, 1, 33, 16);
    }
    void five_and_two() {
        set_type("大乐透", true, "前区", "后区");
        type_extra_min = 1;
        use_draws(5, 2, {{1, 2, 3, 4, 5, 3, 7}, {6, 7, 8, 9, 10, 1, 12}}, 1, 35, 12);
    }
    // Rows count from 1, which leaves 0 free to mean that there is no forecast row.
    int32_t forecast() const {
        for (int32_t r = 1; r <= work_set.record_count(); ++r)
            if (work_set.row(r).fields[0] == forecast_issue) return r;
        return 0;
    }

    zh_model window;
    blue_page_model blue;
    sub_page_model sub;
    double_zone_model pairs;
    std::filesystem::path folder_;
    int saved_extra_min_ = 0;
};

TEST_F(extra_zone_pages_test, a_blue_run_fills_the_result_list_or_only_clears_the_forecast_row) {
    six_and_one();
    // No condition is set, so each of the 16 blue numbers passes.
    blue.b_bluefilterClick(window);
    EXPECT_EQ(extra_result_count(), 16);
    EXPECT_EQ(blue.result_lines.front(), "01");
    EXPECT_EQ(blue.result_label, "过滤结果：共16个");

    // The argument is a zero-based line of the list, so 6 picks the seventh line, 07.
    blue.n_lhgl_1Click(6);  // 07
    const int32_t row = forecast();
    // The forecast row is appended behind the two draws. It gets the main numbers 1 to 6 and the
    // chosen blue number as the seventh.
    ASSERT_EQ(row, 3);
    EXPECT_EQ(at(row, 1), 1);
    EXPECT_EQ(at(row, 6), 6);
    EXPECT_EQ(at(row, 7), 7);

    // A formula that does not compile stops the click before the forecast row is looked at, so the
    // row is still there afterwards.
    blue_indicator_conds.append(indicator("f_num1+", {1}));
    blue.b_bluefilterClick(window);
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"第1条自定义指标有误,请修正好"}))
        << "the compile comes first";
    EXPECT_EQ(forecast(), row);
    // With the bad condition gone the click gets as far as the forecast row, removes it and stops.
    // The list keeps its 16 numbers, and it takes another click to run the filter.
    blue_indicator_conds.count = 0;
    blue.b_bluefilterClick(window);
    EXPECT_TRUE(messages.saw(blue_texts::forecast_cleared));
    EXPECT_EQ(forecast(), 0);
    EXPECT_EQ(work_set.record_count(), 2);
    EXPECT_EQ(extra_result_count(), 16) << "no run";

    messages.clear();
    blue.state.set_mean(0, true, 16);
    // The click turns the conversion error into one message instead of letting it through, and
    // neither the draws nor the earlier results change.
    blue.state.means[0].to = "x";
    blue.b_bluefilterClick(window);
    EXPECT_EQ(messages.texts().size(), 1u) << "the conversion error";
    EXPECT_EQ(work_set.record_count(), 2);
    EXPECT_EQ(extra_result_count(), 16);
}

TEST_F(extra_zone_pages_test, the_result_editor_adds_and_deletes_numbers) {
    six_and_one();
    blue.b_spec_addClick("7");
    blue.b_spec_addClick("12");
    // Typed numbers are listed as typed, "7" here, while the lines of a run are padded to "07".
    EXPECT_EQ(blue.result_lines, (std::vector<std::string>{"7", "12"}));
    blue.b_spec_deleteClick(-1);
    EXPECT_TRUE(messages.saw(blue_texts::choose_to_delete));
    blue.b_spec_deleteClick(0);
    EXPECT_EQ(blue.result_lines, (std::vector<std::string>{"12"}));
    EXPECT_EQ(extra_result(1)[0], 12);
    blue.n_lhgl_1Click(-1);
    EXPECT_TRUE(messages.saw(blue_texts::choose_a_number));
}

TEST_F(extra_zone_pages_test, a_condition_file_restores_the_blue_page_and_a_damaged_one_changes_nothing) {
    six_and_one();
    blue.state.set_choice(0, true);
    blue.state.set_value_set(1, true);
    blue_cond_values()[1] = {1, 3};
    blue_indicator_conds.append(indicator("f_num1%2", {0}, "奇偶"));
    // The name is given without an extension; save_to adds .lzh, as the next check shows.
    blue.save_to(file("blue"));
    ASSERT_TRUE(file_exists(file("blue.lzh")));

    blue.b_lhgl_resetClick(window);
    // Emptied by hand, so that the values found after loading can only come from the file.
    blue_cond_values()[1].clear();
    EXPECT_EQ(blue_indicator_conds.count, 0);
    blue.load_from(window, file("blue.lzh"));
    EXPECT_TRUE(blue.state.choices[0].on);
    EXPECT_EQ(blue_cond_values()[1], (value_list{1, 3}));
    ASSERT_EQ(blue_indicator_conds.count, 1);
    // The list text is built again from the loaded condition: its name, then its values.
    EXPECT_EQ(window.lines(zh_list::blue), (std::vector<std::string>{"奇偶  取值：0 "}));

    // A hundred zero bytes are no condition file. The load has to end with one message and leave
    // in place what the good file brought.
    write_file_atomic(file("bad.lzh"), std::string(100, '\0'));
    blue.load_from(window, file("bad.lzh"));
    EXPECT_EQ(messages.texts().size(), 1u);
    EXPECT_TRUE(blue.state.choices[0].on) << "the page as it was";
    EXPECT_EQ(blue_indicator_conds.count, 1);
}

TEST_F(extra_zone_pages_test, the_second_zone_page_runs_and_edits_its_pairs) {
    five_and_two();
    // After a reset every second-zone number is optional, as the text of the next check shows.
    sub.reset(window);
    EXPECT_EQ(window.controls().m_fqkxhm, "01 02 03 04 05 06 07 08 09 10 11 12 ");
    // Three fixed numbers do not fit a zone of two. The whole choice is dropped and the field
    // stays empty; the first two are not kept.
    window.set_numbers(zh_numbers::extra_fixed, {{3, 5, 9}});
    EXPECT_TRUE(messages.saw(sub_texts::too_many_fixed));
    EXPECT_EQ(window.controls().m_fqdm, "");
    // With 5 fixed, each of the other eleven numbers gives one pair: 01-05, 02-05 and so on up to
    // 05-12.
    window.set_numbers(zh_numbers::extra_fixed, {{5}});
    sub.b_fqgl_startClick(window);
    EXPECT_EQ(sub.window_caption, "vava  已得到符合条件的副号组有11个");
    EXPECT_EQ(sub.result_label, "投注结果：共11注");

    // Row 2 was 02-05. The editor does not hold a typed pair against the page's conditions: 03-11
    // is taken although it lacks the fixed 5.
    sub.n_fqgl_modifyzhClick(2, "03-11");
    EXPECT_EQ(extra_result(2), (textra_result{3, 11}));
    sub.n_fqgl_addycqClick(2);
    const int32_t row = forecast();
    ASSERT_NE(row, 0);
    // The main part of the forecast row is 1 to 5, so the pair lands in fields 6 and 7.
    EXPECT_EQ(at(row, 5), 5);
    EXPECT_EQ(at(row, 6), 3);
    EXPECT_EQ(at(row, 7), 11);

    sub.save_pairs_to(file("pairs"));
    // A line is two digits and a space for each number, then CR LF: 8 characters for the first
    // pair and 6 more up to the end of 11.
    EXPECT_EQ(read_file_bytes(file("pairs.txt")).substr(0, 14), "01 05 \r\n03 11 ");
    sub.n_fqgl_addzhClick("1-x");
    EXPECT_EQ(extra_result_count(), 11) << "nothing appended on a conversion error";
    sub.n_fqgl_deletzhClick(1);
    EXPECT_EQ(extra_result(1), (textra_result{3, 11}));
    // Loading replaces the list: ten pairs were left after the deletion, and the eleven of the
    // file stand in their place, not behind them.
    sub.load_pairs_from(file("pairs.txt"));
    EXPECT_EQ(extra_result_count(), 11);

    // The forecast row written further up still exists, so this click only removes it and says so.
    sub.b_fqgl_startClick(window);
    EXPECT_TRUE(messages.saw(sub_texts::forecast_cleared));
    EXPECT_EQ(forecast(), 0);
}

TEST_F(extra_zone_pages_test, a_bad_pair_text_leaves_the_pair_list_as_it_was) {
    five_and_two();
    append_extra_result(1, 5);
    append_extra_result(3, 11);
    // Both numbers are read before the row is written: a bad second number keeps the first one out too.
    for (const char* typed : {"x-07", "07-x", "07-300", "07", ""}) {
        messages.clear();
        sub.n_fqgl_modifyzhClick(2, typed);
        // Each text gets exactly one message for the edit, and the append that follows must not
        // add a row either. 07-300 consists of two numbers and is refused all the same.
        EXPECT_EQ(messages.texts().size(), 1u) << typed;
        EXPECT_EQ(extra_result(2), (textra_result{3, 11})) << typed;
        sub.n_fqgl_addzhClick(typed);
        EXPECT_EQ(extra_result_count(), 2) << typed;
    }
    // Spaces on both sides of a number do not matter.
    sub.n_fqgl_modifyzhClick(2, " 04 - 12 ");
    EXPECT_EQ(extra_result(2), (textra_result{4, 12}));
}

TEST_F(extra_zone_pages_test, a_full_result_list_and_an_empty_one_are_told) {
    five_and_two();
    // 加到预测区 on an empty pair list: told, and no forecast row is made.
    sub.n_fqgl_addycqClick(1);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"请先在上边的列表中选择一组号码"});
    EXPECT_EQ(forecast(), 0);

    // append_extra_result returns false once the list is full, and that ends this loop.
    while (append_extra_result(1, 2)) {
    }
    ASSERT_EQ(extra_result_count(), extra_result_capacity);
    messages.clear();
    // Both pages add to the same list, so the pairs that filled it also block a blue number, and
    // each page gives the same message.
    blue.b_spec_addClick("3");
    sub.n_fqgl_addzhClick("03-04");
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"副区结果列表已满", "副区结果列表已满"}));
    EXPECT_EQ(extra_result_count(), extra_result_capacity);
    EXPECT_EQ(extra_result(extra_result_capacity), (textra_result{1, 2}));
}

TEST_F(extra_zone_pages_test, the_double_zone_file_reads_as_many_numbers_a_row_as_both_zones_hold) {
    // Rows of k + m numbers, written by hand one a line: a reader of 7 a row would join or cut them.
    struct type_case {
        int k, m;
        std::string file;
        std::vector<std::vector<std::string>> cells;  // the numbers of each row read
    };
    const type_case table[] = {
        {5,
         1,
         "01 02 03 04 05 06 \r\n07 08 09 10 11 12 \r\n",
         {{"01", "02", "03", "04", "05", "06"}, {"07", "08", "09", "10", "11", "12"}}},
        {7,
         1,
         "01 02 03 04 05 06 07 08 \r\n09 10 11 12 13 14 15 16 \r\n",
         {{"01", "02", "03", "04", "05", "06", "07", "08"}, {"09", "10", "11", "12", "13", "14", "15", "16"}}},
    };
    for (const type_case& t : table) {
        // One draw of k + m numbers is enough to set the sizes of both zones, which tell the
        // reader how many numbers make a row.
        std::vector<int32_t> draw;
        for (int j = 1; j <= t.k + t.m; ++j) draw.push_back(j);
        use_draws(t.k, t.m, {draw}, 1, 30, 12);
        write_file_atomic(file("typed.txt"), t.file);
        pairs.load_from(file("typed.txt"));
        ASSERT_EQ(pairs.rows.size(), t.cells.size()) << t.k << "+" << t.m;
        for (std::size_t r = 0; r < t.cells.size(); ++r) {
            const std::vector<std::string> cells = pairs.cells(static_cast<int32_t>(r + 1));
            // The first and last cells of a row are not numbers of the file (the last one holds
            // the prize level), so both are left out of the comparison.
            EXPECT_EQ(std::vector<std::string>(cells.begin() + 1, cells.end() - 1), t.cells[r]) << t.k << "+" << t.m;
        }
        // What the page writes it reads back the same.
        pairs.save_to(file("again"));
        // Compared byte for byte, with the space after the last number and the CR LF of each line.
        EXPECT_EQ(read_file_bytes(file("again.txt")), t.file);
    }
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(extra_zone_pages_test, the_double_zone_file_loads_at_most_50000_rows) {
    six_and_one();
    // The two sides of the limit: exactly 50000 lines load without a word, and one more leaves the
    // same 50000 rows but is reported.
    for (const int lines : {double_zone_capacity, double_zone_capacity + 1}) {
        std::string text;
        for (int i = 0; i < lines; ++i) text += "01 02 03 04 05 06 07 \r\n";
        write_file_atomic(file("many.txt"), text);
        messages.clear();
        pairs.load_from(file("many.txt"));
        EXPECT_EQ(pairs.rows.size(), static_cast<std::size_t>(double_zone_capacity)) << lines;
        EXPECT_EQ(pairs.count_label, "投注结果：共50000注") << lines;
        EXPECT_EQ(messages.texts(), lines > double_zone_capacity
                                        ? std::vector<std::string>{"组号文件超过50000注，只载入了前50000注"}
                                        : std::vector<std::string>{})
            << lines;
    }
}

TEST_F(extra_zone_pages_test, double_zone_rows_keep_their_levels_and_the_editor_checks_the_second_zone) {
    six_and_one();
    combo_list.ensure_rows(3);
    combo_list[1].bytes = {1, 2, 3, 4, 5, 6};
    combo_list[2].bytes = {1, 2, 3, 20, 21, 22};
    combo_list[3].bytes = {7, 8, 9, 10, 11, 30};
    combo_count = 3;
    // Every main group is combined with every second-zone result; three groups and the single 9
    // make three rows.
    append_extra_result(9);
    pairs.b_kszhClick();
    ASSERT_EQ(pairs.rows.size(), 3u);
    EXPECT_EQ(pairs.count_label, "投注结果：共3注");
    EXPECT_EQ(pairs.headers().at(7), "蓝号");

    pairs.Button14Click("01-02-03-04-05-06", "09");
    // Row 1 hits six main numbers and the 09, row 2 hits 1, 2, 3 and the 09, and row 3 only the
    // 09. That gives one 一等奖, one 五等奖 and one 六等奖.
    EXPECT_EQ(pairs.reward_memo, "一等奖:1个;二等奖:0个;三等奖:0个;四等奖:0个;五等奖:1个;六等奖:1个;未中奖:0个");
    EXPECT_TRUE(pairs.prize_column);
    EXPECT_EQ(pairs.cells(2).back(), "五等奖");
    // Deleting row 1 moves the others up, and a level has to move with its row: the 五等奖 of the old
    // row 2 now shows in row 1.
    pairs.MenuItem8Click(1);
    EXPECT_EQ(pairs.cells(1).back(), "五等奖") << "a later row keeps its level";

    // A second-zone text of blanks alone counts as empty.
    pairs.MenuItem9Click(1, "01-02-03-04-05-07", "  ");
    EXPECT_TRUE(messages.saw("蓝号不能为空"));
    // The main text cannot be read, so the number of rows stays at two.
    pairs.MenuItem7Click("01-02-03-04-05-x", "09");
    EXPECT_EQ(pairs.rows.size(), 2u);

    pairs.save_to(file("dz"));
    pairs.rows.clear();
    pairs.load_from(file("dz.txt"));
    EXPECT_EQ(pairs.rows.size(), 2u);
    // Cell 0 comes before the numbers and the six main ones take 1 to 6, so index 7 is the blue
    // number, the column whose header was checked above.
    EXPECT_EQ(pairs.cells(2)[7], "09");
}

TEST_F(extra_zone_pages_test, the_bet_list_check_counts_against_the_chosen_draw_or_the_forecast_row) {
    six_and_one();
    combo_list.ensure_rows(2);
    combo_list[1].bytes = {20, 21, 22, 23, 24, 25};
    combo_list[2].bytes = {7, 8, 9, 1, 2, 3};
    combo_count = 2;
    n_zqrewardClick(window, "2");
    EXPECT_EQ(window.show_hit_column(), 1);
    // The second bet shares 7, 8 and 9 with draw 2 and the first bet shares nothing. The check
    // moves the better bet to the front and writes its hits into byte 6, behind the six numbers.
    EXPECT_EQ(combo_list[1].bytes[0], 7);
    EXPECT_EQ(combo_list[1].bytes[6], 3);

    blue.b_spec_addClick("5");
    // The forecast row holds 1 to 6, so the same bet now scores with 1, 2 and 3, again three hits,
    // and the other bet again has none.
    blue.n_lhgl_1Click(0);  // forecast row 1..6 + 5
    n_zqrewardClick(window, std::to_string(forecast_issue));
    EXPECT_EQ(combo_list[1].bytes[6], 3);
    EXPECT_EQ(combo_list[2].bytes[6], 0);
    // Unlike the clicks of the pages, this function lets the conversion error through to its
    // caller.
    EXPECT_THROW(n_zqrewardClick(window, "abc"), conversion_error);

    // The issue is looked up by its seven-digit text; one that is not in the draws gives an empty
    // optional, not an error.
    const auto drawn = drawn_numbers_of("0000002");
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(drawn->main, "07-08-09-10-11-12");
    EXPECT_EQ(drawn->extra, "09");
    EXPECT_FALSE(drawn_numbers_of("0000099").has_value());
}

TEST_F(extra_zone_pages_test, value_sets_and_custom_conditions_come_from_the_pickers) {
    six_and_one();
    std::vector<value_choice_request> asked;
    value_choice_result answer{.values = {1, 2}};
    answer.tolerance = true;
    answer.name = "改名";
    // Answers the dialog with whatever answer holds at that moment. It is captured by reference,
    // so changing it further down changes the next pick.
    provided_request<value_choice_request> picker([&](const value_choice_request& r) {
        asked.push_back(r);
        return std::optional<value_choice_result>(answer);
    });
    pick_blue_values(0);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].formula, "f_num1%3");
    EXPECT_EQ(asked[0].name, "蓝号除3余数");
    EXPECT_EQ(blue_cond_values()[0], (value_list{1, 2}));
    blue_cond_values()[0].clear();

    provided_slot<dialog_slot<std::optional<indicator_pick_result>(const indicator_pick_request&)>> indicators(
        zh_dialogs().indicator, [&](const indicator_pick_request& r) {
            EXPECT_EQ(r.choose_mode, 2);
            EXPECT_EQ(r.caption, "指标选择(请选择只与蓝号相关的指标)");
            return std::optional<indicator_pick_result>({"f_num1 % 2", "蓝奇偶"});
        });
    add_extra_condition(window, zh_list::blue);
    ASSERT_EQ(blue_indicator_conds.count, 1);
    // The picked formula had spaces around the operator; it is stored without them.
    EXPECT_EQ(blue_indicator_conds[1].formula, "f_num1%2");
    // A new condition keeps the name of the picked indicator and takes tolerance and values from
    // the value dialog. The 改名 of that dialog is used only when the condition is modified.
    EXPECT_EQ(window.lines(zh_list::blue), (std::vector<std::string>{"蓝奇偶 容错 取值: 1 2 "}));

    answer.values = {0};
    answer.tolerance = false;
    modify_extra_condition(window, zh_list::blue, 0);
    EXPECT_EQ(window.lines(zh_list::blue), (std::vector<std::string>{"改名 取值: 0 "}));
    // Index 3 lies beyond the single entry and is treated like no selection.
    modify_extra_condition(window, zh_list::blue, 3);
    EXPECT_TRUE(messages.saw("请先在自定义指标列表框中选择一项要修改的条件"));
    delete_extra_condition(window, zh_list::blue, -1);
    EXPECT_TRUE(messages.saw("请先在自定义指标列表框中选择一项要删除的条件"));
    delete_extra_condition(window, zh_list::blue, 0);
    EXPECT_EQ(blue_indicator_conds.count, 0);
    EXPECT_TRUE(window.lines(zh_list::blue).empty());
}

}  // namespace
