// The combination window's model: the bet-list pages, resets, the broadcast handlers, adding
// conditions and handing bets over from other windows, the filter buttons and the tester behind
// them.
#include "combination/zh_model.h"

#include <string>
#include <vector>

#include "combination/extra_zone_data.h"
#include "combination/extra_zone_pages.h"
#include "combination/zh_capacity.h"
#include "combination/zh_inbox.h"
#include "combination_fixture.h"
#include "store/draw_tables.h"
#include "support/store/scoped_registration.h"

namespace {

// Runs every test on the 双色球 history with a window that has already been created and shown. The
// bets, the condition lists and the draw table are globals shared with the model, so tests set
// them up directly and then call the model.
class zh_window : public combination_fixture {
protected:
    void SetUp() override {
        // The order matters: the base class prepares the globals, use_ssq picks the type that
        // FormCreate and FormShow then read, and the message log is emptied last so that tests
        // comparing the whole log see only their own messages.
        combination_fixture::SetUp();
        use_ssq();
        model.FormCreate();
        model.FormShow();
        messages.clear();
    }

    // Writes n bets straight into the global list, behind the model's back; a test that needs the
    // window to show them must tell it afterwards. Rows count from 1, and combo_count is set last,
    // once the rows exist.
    void fill_bets(int32_t n) {
        combo_list.ensure_rows(n);
        for (int32_t r = 1; r <= n; ++r) {
            tcombo_row& row = combo_list[r];
            // Gives six consecutive ascending numbers that stay within 1..33: r = 27 gives 1..6,
            // and r = 26, the largest shift, gives 27..32.
            for (int p = 0; p < 6; ++p) row.bytes[static_cast<std::size_t>(p)] = static_cast<uint8_t>(p + 1 + r % 27);
        }
        combo_count = n;
    }

    zh_model model;  // a window of the test's own, beside the program's
};

// 12,345 bets make one full page of 10,000 and a second of 2,345. Bets are numbered from 1 across
// the whole list, so page 2 starts at bet 10,001.
TEST_F(zh_window, pages_the_bet_list_ten_thousand_bets_a_page) {
    fill_bets(12'345);
    model.bets_handed_over();
    EXPECT_EQ(model.controls().l_zh_pageinfo, "第1页/ 2页");
    EXPECT_EQ(model.grid().rows, 10'000);
    model.next_page();
    EXPECT_EQ(model.controls().l_zh_pageinfo, "第2页/ 2页");
    EXPECT_EQ(model.grid().first_bet, 10'001);
    EXPECT_EQ(model.grid().rows + 1, 2'346);  // with the header row
    model.next_page();                        // stays on the last page
    EXPECT_EQ(model.cur_page(), 2);
    model.prior_page();
    // The second step back is made on page 1 already and must leave the page there.
    model.prior_page();
    EXPECT_EQ(model.cur_page(), 1);
    model.last_page();
    EXPECT_EQ(model.cur_page(), 2);
    EXPECT_EQ(model.grid().headers, (std::vector<std::string>{"序号", "号1", "号2", "号3", "号4", "号5", "号6"}));
    model.set_show_hit_column(1);
    model.showzhpage();
    EXPECT_EQ(model.grid().headers.back(), "中奖情况");

    model.n_zq_clearzhClick();
    model.last_page();  // an empty list: page 1, only the header
    EXPECT_EQ(model.cur_page(), 1);
    EXPECT_EQ(model.grid().rows, 0);
    // The total is 0 pages while the current page stays 1, so the current page can be greater than
    // the total when the list is empty.
    EXPECT_EQ(model.controls().l_zh_pageinfo, "第1页/ 0页");
    EXPECT_EQ(model.controls().l_zhgl_tzresult, "投注结果：共0注");
}

TEST_F(zh_window, clearing_the_results_shows_the_zone_s_headers) {
    fill_bets(50);
    model.set_cur_page(3);
    model.clear_zh_results();
    EXPECT_EQ(combo_count, 0);
    EXPECT_EQ(model.cur_page(), 3);  // neither the page nor the count label move
    EXPECT_EQ(model.controls().l_zh_pageinfo, "");
    // An emptied grid takes its headers from the zone's label (红号1), whereas a shown page of bets
    // uses the plain 号1.
    EXPECT_EQ(model.grid().headers,
              (std::vector<std::string>{"序号", "红号1", "红号2", "红号3", "红号4", "红号5", "红号6"}));
    EXPECT_EQ(model.grid().width_text, " 红号一 ");
}

// The prize column belongs to the bets that were checked: a list emptied by a type or play-way change
// or by 清空 shows no "中奖情况", also when a page is shown again.
TEST_F(zh_window, an_emptied_list_drops_the_prize_column) {
    for (const bool by_change : {true, false}) {
        fill_bets(5);
        // Must be set anew in each round, because the emptying in the round before has switched
        // the column off.
        model.set_show_hit_column(1);
        model.showzhpage();
        // Proves the column was there first; without this the checks for its absence could pass
        // without the emptying having done anything.
        ASSERT_EQ(model.grid().headers.back(), "中奖情况");
        if (by_change)
            model.clear_zh_results();
        else
            model.n_zq_clearzhClick();
        EXPECT_NE(model.grid().headers.back(), "中奖情况") << by_change;
        // Building the page again shows that the setting itself was dropped, not just the header
        // text.
        model.first_page();
        EXPECT_NE(model.grid().headers.back(), "中奖情况") << by_change;
    }
}

TEST_F(zh_window, a_hand_over_shows_page_one_and_the_count) {
    std::vector<tcombo_row> bets(3);
    bets[1].bytes = {1, 2, 3, 4, 5, 6, 9, 9};  // bytes after the numbers are not taken over
    model.set_show_hit_column(1);
    // Page 4 and the prize column are set beforehand so that the hand-over's return to page 1 and
    // its switching off of the column can be seen.
    model.set_cur_page(4);
    ASSERT_TRUE(model.hand_over_bets(bets, true));
    EXPECT_EQ(combo_count, 3);
    // The bet list counts from 1, so bets[1] lands in combo_list[2]. Only the six numbers of the
    // type are copied; the two trailing 9s become 0.
    EXPECT_EQ(combo_list[2].bytes, (std::array<uint8_t, 8>{1, 2, 3, 4, 5, 6, 0, 0}));
    EXPECT_EQ(model.controls().l_zhgl_tzresult, "投注结果：共3注");
    EXPECT_EQ(model.controls().l_zh_pageinfo, "第1页/ 1页");
    EXPECT_EQ(model.results_loaded(), 1);
    EXPECT_EQ(model.show_hit_column(), 0);
    EXPECT_TRUE(model.controls().b_contfilter_enabled);

    // Beyond the bet list's capacity: refused, the list as it was.
    const std::vector<tcombo_row> too_many(static_cast<std::size_t>(bet_list_capacity) + 1);
    // One bet over the limit of 13,983,816, which is the number of ways to pick 6 of 49. The
    // refusal happens before the list is touched, so the three earlier bets remain.
    EXPECT_FALSE(model.hand_over_bets(too_many, true));
    EXPECT_EQ(combo_count, 3);
    EXPECT_TRUE(messages.saw("组合数13983817超出投注列表的容量（最多13983816注）"));
}

TEST_F(zh_window, other_windows_hand_bets_over_and_read_them_back_through_the_inbox) {
    zh_inbox inbox(model);
    std::vector<tcombo_row> bets(2);
    bets[0].bytes = {1, 2, 3, 4, 5, 6, 0, 0};
    bets[1].bytes = {7, 8, 9, 10, 11, 12, 0, 0};
    model.set_show_hit_column(1);
    ASSERT_TRUE(inbox.hand_over_bets(bets, true));
    ASSERT_EQ(inbox.bets().size(), 2u);
    // The inbox's view counts from 0, unlike combo_list, so the second bet is at index 1 here.
    EXPECT_EQ(inbox.bets()[1].bytes, bets[1].bytes);
    EXPECT_EQ(model.show_hit_column(), 0);

    // A caller that writes the rows itself, then tells the window.
    fill_bets(5);
    // fill_bets changes only the globals; this call is what brings the window's count label up to
    // date.
    inbox.bets_written();
    EXPECT_EQ(inbox.bets().size(), 5u);
    EXPECT_EQ(model.controls().l_zhgl_tzresult, "投注结果：共5注");
    combo_count = 99;  // a count beyond the rows there are reads as the rows there are
    EXPECT_EQ(inbox.bets().size(), static_cast<std::size_t>(combo_list.rows()));
    inbox.clear_bets();
    EXPECT_TRUE(inbox.bets().empty());

    inbox.number_group_appended("号码组: 01 02");
    EXPECT_EQ(model.lines(zh_list::number_groups).back(), "号码组: 01 02");
}

TEST_F(zh_window, other_windows_set_the_second_zone_numbers_and_results_and_switch_pages) {
    zh_inbox inbox(model);
    std::vector<unsigned> told;
    // The callback keeps a reference to the local vector, while the model lives on until the
    // fixture is destroyed, so the subscription has to end before this test returns.
    const int id = model.subscribe([&](unsigned changes) { told.push_back(changes); });
    model.extra_optional_flags().fill(7);  // outside lo..hi the flags stay as they were
    const std::vector<int32_t> left{1, 2, 5};
    inbox.set_extra_numbers(false, 1, 6, left, "1  2  5  ");
    EXPECT_EQ(model.extra_optional_flags()[0], 7);
    // The range 1..6 is rewritten whole: the listed 1, 2 and 5 become -1 (chosen) and 3, 4 and 6
    // become 0. Index 7, like index 0, lies outside and keeps its 7.
    EXPECT_EQ(
        (std::vector<int32_t>(model.extra_optional_flags().begin() + 1, model.extra_optional_flags().begin() + 8)),
        (std::vector<int32_t>{-1, -1, 0, 0, -1, 0, 7}));
    EXPECT_EQ(model.controls().m_fqkxhm, "1  2  5  ");
    EXPECT_EQ(model.controls().m_fqdm, "");
    // The first argument picks the target: true writes the fixed flags and the m_fqdm text, false
    // the optional flags and m_fqkxhm.
    inbox.set_extra_numbers(true, 1, 12, std::vector<int32_t>{3}, "3  ");
    EXPECT_EQ(model.extra_fixed_flags()[3], -1);
    EXPECT_EQ(model.extra_fixed_flags()[4], 0);
    EXPECT_EQ(model.controls().m_fqdm, "3  ");
    // Each call tells subscribers once, however many flags it writes. The value passed is a bit
    // mask, so it is tested with & rather than compared.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_TRUE(told[0] & zh_changed::controls);

    // The result list is replaced, not added to.
    append_extra_result(9);
    append_extra_result(10);
    blue_page().result_lines = {"09", "10"};
    ASSERT_TRUE(inbox.replace_extra_results(std::vector<int32_t>{1, 2, 16}));
    EXPECT_EQ(extra_result_count(), 3);
    // Results count from 1, and the number sits in element 0 of the entry. The page's text lines
    // must stay in step with this list, as two-digit text.
    EXPECT_EQ(extra_result(3)[0], 16);
    EXPECT_EQ(blue_page().result_lines, (std::vector<std::string>{"01", "02", "16"}));
    // More than the list holds is refused whole.
    EXPECT_FALSE(inbox.replace_extra_results(std::vector<int32_t>(extra_result_capacity + 1, 1)));
    EXPECT_TRUE(messages.saw("副区结果列表已满"));
    EXPECT_EQ(extra_result_count(), 3);

    told.clear();
    const std::string subtab = model.active_subtab();
    inbox.switch_pages("ts_lhgl");
    EXPECT_EQ(model.active_page(), "ts_lhgl");
    EXPECT_EQ(model.active_subtab(), subtab);
    inbox.switch_pages("ts_zqgl", "ts_zh_selfcond");
    EXPECT_EQ(model.active_page(), "ts_zqgl");
    EXPECT_EQ(model.active_subtab(), "ts_zh_selfcond");
    // An empty page name leaves the page alone, just as leaving out the second argument above kept
    // the subtab. Each of the three calls still sends one notification.
    inbox.switch_pages({}, "ts_zh_selfzb");
    EXPECT_EQ(model.active_page(), "ts_zqgl");
    ASSERT_EQ(told.size(), 3u);
    EXPECT_TRUE(told[2] & zh_changed::tabs);
    model.unsubscribe(id);
    // The extra results are reached through free functions rather than the model, so the test
    // empties them itself.
    extra_result_count() = 0;
    blue_page().result_lines.clear();
}

TEST_F(zh_window, the_type_change_message_empties_every_condition_and_the_bets) {
    int resets = 0;
    // Counters stand in for the blue and sub condition resets, which makes it visible that the
    // type change calls these steps: the two share one counter, which must end at 2.
    scoped_slot<zh_model::step_slots::step> blue(zh_model::steps().resetbluecond, [&](zh_model&) { ++resets; });
    scoped_slot<zh_model::step_slots::step> sub(zh_model::steps().resetsubcond, [&](zh_model&) { ++resets; });
    custom_indicator_conds.append(indicator("z_hz", {21}));
    model.lines(zh_list::custom).push_back("z_hz");
    number_group_conds.append(group({1, 2, 3}, {0}));
    tail_group_conds.append(group({3}, {1}));
    regular_indicator_conds.append(indicator("z_kd", {5}));
    model.loadzb_rows().rows.push_back({"跨度", "z_kd", 1, 1, {5, 6}});
    model.funcparts().parts.push_back({"和值", "z_hz>100", true, "和值大于100", true});
    // Both flags are moved off their reset values, which are -1 for optional (every number
    // allowed) and 0 for fixed (none required); otherwise the loop below would prove nothing for
    // them.
    model.main_optional_flags()[5] = 0;
    model.main_fixed_flags()[7] = -1;
    model.controls().cb_nothistory = true;
    model.controls().cb_specnext = true;
    fill_bets(20);

    model.wm_lottery_changed(false);
    for (const tselfzb* l : {&custom_indicator_conds, &regular_indicator_conds}) EXPECT_EQ(l->count, 0);
    EXPECT_EQ(number_group_conds.count, 0);
    EXPECT_EQ(tail_group_conds.count, 0);
    EXPECT_TRUE(model.lines(zh_list::custom).empty());
    // The indicator rows are kept and only their tick and values are cleared, unlike the condition
    // lists, which are emptied.
    EXPECT_EQ(model.loadzb_rows().rows[0].chosen, 0);
    EXPECT_EQ(model.loadzb_rows().rows[0].value_count(), 0);
    EXPECT_FALSE(model.funcparts().parts[0].selected);
    EXPECT_EQ(model.funcparts().parts[0].formula, "");
    for (int n = 1; n <= 33; ++n) {
        EXPECT_EQ(model.main_optional_flags()[static_cast<std::size_t>(n)], -1) << n;
        EXPECT_EQ(model.main_fixed_flags()[static_cast<std::size_t>(n)], 0) << n;
    }
    EXPECT_EQ(model.controls().m_zqkxhm.substr(0, 9), "01 02 03 ");
    // Each number is written as two digits and a space, the last one included, so the text ends in
    // "33 ".
    EXPECT_EQ(model.controls().m_zqkxhm.substr(model.controls().m_zqkxhm.size() - 3), "33 ");
    EXPECT_FALSE(model.controls().cb_nothistory);
    EXPECT_TRUE(model.controls().cb_specnext);  // keeps its state
    EXPECT_EQ(combo_count, 0);
    EXPECT_EQ(model.controls().l_zhgl_tzresult, "投注结果：共0注");
    EXPECT_EQ(resets, 2);
}

TEST_F(zh_window, a_digit_game_s_zero_is_an_optional_number_too) {
    use_three_digits();
    model.resetallcond();
    // The flags are indexed by the number itself, so when the lowest number is 0 the reset must
    // begin at index 0. The text still pads digits to two places.
    EXPECT_EQ(model.main_optional_flags()[0], -1);
    EXPECT_EQ(model.controls().m_zqkxhm, "00 01 02 03 04 05 06 07 08 09 ");
}

TEST_F(zh_window, the_show_handler_shows_the_pages_of_the_second_zone) {
    struct tab_case {
        int extra;
        const char* label;
        bool lhgl, fqgl, sqzh;
    };
    // One extra number shows the ts_lhgl page and two show ts_fqgl. The ts_sqzh page depends on
    // the label as well: the first and last cases both have one extra number, but 特别号 hides it.
    for (const tab_case& c : std::vector<tab_case>{{1, "蓝号", true, false, true},
                                                   {2, "后区", false, true, true},
                                                   {0, "", false, false, false},
                                                   {1, "特别号", true, false, false}}) {
        // The count and label must be in place before FormShow, which works out the visible pages
        // from them.
        work_extra_count = c.extra;
        set_type("彩种", true, "红号", c.label);
        model.FormShow();
        EXPECT_EQ(model.tabs().ts_lhgl_visible, c.lhgl) << c.extra << c.label;
        EXPECT_EQ(model.tabs().ts_fqgl_visible, c.fqgl) << c.extra << c.label;
        EXPECT_EQ(model.tabs().ts_sqzh_visible, c.sqzh) << c.extra << c.label;
        EXPECT_EQ(model.tabs().ts_lhgl_caption, std::string(c.label) + "过滤");
    }
    EXPECT_EQ(model.tabs().ts_zqgl_caption, "红号过滤");
    EXPECT_EQ(model.tabs().cb_spec_add_items.size(), 16u);
}

TEST_F(zh_window, the_issue_list_ends_with_the_draw_not_yet_made) {
    work_set.append();
    work_set.set_field(0, forecast_issue);
    work_set.post();
    // Parks the cursor on an arbitrary record; building the issue list must leave it there, since
    // other code reads the current draw through it.
    work_set.set_rec_no(7);
    model.wm_draws_changed();
    const auto& items = model.controls().cb_glqh_items;
    ASSERT_EQ(static_cast<int32_t>(items.size()), work_set.record_count());  // the real draws and "未开奖期"
    EXPECT_EQ(items.front(), std::to_string(work_set.row(1).fields[0]));
    EXPECT_EQ(items.back(), "未开奖期");
    EXPECT_EQ(model.controls().cb_glqh_text, "未开奖期");
    EXPECT_EQ(work_set.rec_no(), 7);
}

TEST_F(zh_window, adds_conditions_up_to_each_list_s_capacity) {
    for (int i = 1; i <= tail_group_capacity; ++i)
        ASSERT_TRUE(model.add_group_condition(zh_list::tail_groups, group({3}, {1}), "尾号" + std::to_string(i)));
    EXPECT_TRUE(messages.log.empty());
    EXPECT_FALSE(model.add_group_condition(zh_list::tail_groups, group({4}, {1}), "多余"));
    EXPECT_EQ(tail_group_conds.count, 500);
    // The last slot still holds the 3 of the 500th condition, so the refused group with 4 did not
    // overwrite it.
    EXPECT_EQ(tail_group_conds[500].numbers[0], 3);
    EXPECT_EQ(model.lines(zh_list::tail_groups).size(), 500u);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"最多可添加500个出号条件"});

    // Setting the count alone is enough to make the list full, as the check goes by count; this
    // spares appending 2000 conditions.
    custom_indicator_conds.count = custom_indicator_capacity;
    EXPECT_FALSE(model.add_indicator_condition(zh_list::custom, indicator("z_hz", {}), "z_hz"));
    number_group_conds.count = number_group_capacity;
    EXPECT_FALSE(model.add_group_condition(zh_list::number_groups, group({1}, {1}), "1"));
    EXPECT_TRUE(messages.saw("最多可添加2000个自定义指标条件"));
    EXPECT_TRUE(messages.saw("最多可添加1000个自设条件"));
    // Capacity is checked for each list by itself, so full custom and number-group lists do not
    // stop the blue one.
    EXPECT_TRUE(model.add_indicator_condition(zh_list::blue, indicator("f_num1", {3}), "f_num1"));
    EXPECT_EQ(blue_indicator_conds.count, 1);
    EXPECT_EQ(model.lines(zh_list::blue), std::vector<std::string>{"f_num1"});
}

TEST_F(zh_window, the_custom_list_is_cleared_only_on_yes) {
    custom_indicator_conds.append(indicator("z_hz", {}));
    model.lines(zh_list::custom).push_back("z_hz");
    // No answer has been queued, so the question counts as declined and the list must stay. The
    // next click gets the queued yes.
    model.N30Click();  // No
    EXPECT_EQ(custom_indicator_conds.count, 1);
    messages.answers.push_back(answer::yes);
    model.N30Click();
    EXPECT_EQ(custom_indicator_conds.count, 0);
    EXPECT_TRUE(model.lines(zh_list::custom).empty());
    EXPECT_EQ(messages.log[0].text, "是否清除自定义指标条件列表中的所有条件？");
}

TEST_F(zh_window, the_pick_kind_relabels_the_filter_buttons) {
    // The kinds are chosen one after another on the same window, so each step also checks that
    // what the previous kind enabled is switched off again, such as cb_xzjz after the matrix kind.
    model.select_pick_kind(zh_pick_kind::random);
    EXPECT_EQ(model.controls().b_filter_caption, "机选组号");
    EXPECT_EQ(model.controls().b_xzsgl_caption, "过滤后机选");
    EXPECT_TRUE(model.controls().b_xzsgl_enabled);
    EXPECT_EQ(model.controls().me_jxzh_text, "10");
    model.select_pick_kind(zh_pick_kind::matrix);
    EXPECT_EQ(model.controls().b_filter_caption, "旋转缩水");
    EXPECT_EQ(model.controls().b_xzsgl_caption, "过滤后旋转");
    EXPECT_TRUE(model.controls().cb_xzjz_enabled);
    EXPECT_FALSE(model.controls().me_jxzh_enabled);
    model.select_pick_kind(zh_pick_kind::regular);
    EXPECT_EQ(model.controls().b_filter_caption, "常规过滤");
    EXPECT_FALSE(model.controls().b_xzsgl_enabled);
    EXPECT_FALSE(model.controls().cb_xzjz_enabled);
}

// Replaces the actual filter run with a recorder, so these tests see whether a run was started and
// with how many conditions, without enumerating any bets.
class zh_filter : public zh_window {
protected:
    using run_step = std::function<filter_outcome(const filter_request&)>;
    std::vector<int32_t> runs;  // conditions each run was given
    // Declared after runs on purpose: members are destroyed in reverse order, so the step that
    // writes to runs is gone before the vector is.
    scoped_slot<run_step> run{zh_model::steps().filter_run, [this](const filter_request& request) {
                                  // The total is taken during the run because the compiled
                                  // conditions are freed once it ends.
                                  runs.push_back(request.conditions->counts().total());
                                  return filter_outcome{};
                              }};
};

TEST_F(zh_filter, collects_the_ticked_rows_and_names_the_last_without_values) {
    model.loadzb_rows().rows = {{"和值", "z_hz", 1, 0, {100}},
                                {"跨度", "z_kd", 1, 1, {}},
                                {"奇数", "z_jsgs", 0, 0, {}},
                                {"AC值", "z_ac", 1, 0, {}}};
    int32_t row = -1;
    std::string name;
    EXPECT_FALSE(model.collectregularzb(row, name));
    // Both 跨度 and AC值 are ticked without values, and the later one is reported. The index counts
    // from 0, so row 3 appears as 第4个 in the message.
    EXPECT_EQ(row, 3);
    EXPECT_EQ(name, "AC值");
    // Ticked rows without values are collected too; only the unticked 奇数 is left out.
    ASSERT_EQ(regular_indicator_conds.count, 3);
    EXPECT_EQ(regular_indicator_conds[2].formula, "z_kd");
    EXPECT_EQ(regular_indicator_conds[2].tolerance, 1);
    EXPECT_EQ(regular_indicator_conds[1].values, (value_list{100}));

    model.b_filterClick();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"第4个指标(AC值)选中后，尚未取值,过滤时将被忽略"});
    // The missing values cause a warning, not a refusal. The click collects the rows afresh, so
    // the run gets 3 conditions and not 6 after the earlier collection.
    EXPECT_EQ(runs, std::vector<int32_t>{3});
    EXPECT_EQ(model.compiled(), nullptr);  // freed when the run is over
}

TEST_F(zh_filter, a_formula_that_does_not_compile_starts_no_run) {
    custom_indicator_conds.append(indicator("z_hz", {}));
    custom_indicator_conds.append(indicator("z_hz+", {}));
    model.b_contfilterClick();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"第2条自定义指标有误,请修正好"});
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(model.compiled(), nullptr);

    messages.clear();
    model.funcparts().parts = {{"和值", "z_hz>100", false, "", false}, {"定位", "", true, "", false}};
    // Shortening the count drops the formula that does not compile, so that the advanced condition
    // is the only obstacle left. 和值 is not selected and is ignored; 定位 is selected with an empty
    // formula and blocks the run.
    custom_indicator_conds.count = 1;
    model.b_filterClick();
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"第2个高级条件<定位>条件设置有误或者条件为空,请修正好再过滤！"});
    EXPECT_TRUE(runs.empty());

    model.funcparts().parts[1].formula = "z_num1<5";
    model.funcparts().parts[1].text = "首位小于5";
    model.b_filterClick();
    // One custom indicator plus one advanced condition. The compiled condition remembers its row
    // in the parts list, index 1, although it is the first and only one compiled.
    EXPECT_EQ(runs, std::vector<int32_t>{2});
    ASSERT_EQ(model.adv_conds().cond_count(), 1);
    EXPECT_EQ(model.adv_conds().conds[0].part_index, 1);
    EXPECT_EQ(model.adv_conds().conds[0].caption, "首位小于5");
}

TEST_F(zh_filter, a_type_with_more_candidates_than_the_bet_list_holds_is_refused_first) {
    work_main_count = 7;
    main_max = 49;
    // This formula would not compile, yet only the capacity message appears, which shows that the
    // size check comes first. Picking 7 of 49 gives 85,900,584 combinations.
    custom_indicator_conds.append(indicator("z_hz+", {}));
    model.b_filterClick();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"组合数85900584超出投注列表的容量（最多13983816注）"});
    EXPECT_TRUE(runs.empty());
}

TEST_F(zh_filter, the_window_s_tester_reads_combo_candidate_and_counts_what_a_condition_removes) {
    number_group_conds.append(group({1, 2, 3}, {0}));
    custom_indicator_conds.append(indicator("z_hz", {21}));
    // Conditions must be compiled before evalzh can be asked about them. The custom indicator
    // becomes condition 1 and the number group condition 2, although the group was added first.
    ASSERT_TRUE(model.compilecond());
    // Byte 0 is the count and the numbers follow. 4..9 contain none of 1, 2, 3, so the group's
    // demand for 0 hits holds (-1); their sum is 39, not 21, so condition 1 fails (0).
    combo_candidate = {6, 4, 5, 6, 7, 8, 9, 0};
    EXPECT_EQ(model.evalzh(2), -1);
    EXPECT_EQ(model.evalzh(1), 0);
    combo_candidate = {6, 1, 5, 6, 7, 8, 9, 0};
    EXPECT_EQ(model.evalzh(2), 0);
    // Index 3 is past the two conditions, and nothing there can reject the bet, so the answer is
    // -1.
    EXPECT_EQ(model.evalzh(3), -1);
    int32_t removed = 5;
    model.enumzh(main_min - 1, main_max, removed, 1);
    // Of the 1,107,568 ways to pick 6 of 33, only 1..6 adds up to 21, so condition 1 removes the
    // other 1,107,567. Starting from 5 shows that the count is added to and not reset.
    EXPECT_EQ(removed, 5 + 1'107'567);
    model.freecond();
    EXPECT_THROW(model.evalzh(1), range_error);
}

}  // namespace
