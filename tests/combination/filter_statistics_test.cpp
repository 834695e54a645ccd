// Filter statistics and the condition listing on the real 双色球 history: the removal share's
// rounding, the lines of condlcgs.txt, the counts as of a chosen issue with the draws left as they
// were, the stable reordering of the custom indicators, and the lines and judgements of showcond.txt.
#include <filesystem>
#include <string>
#include <vector>

#include "combination/candidate_runs.h"
#include "combination/draw_shapes.h"
#include "combination/zh_condition_listing.h"
#include "shell/desktop.h"
#include "combination/zh_statistics.h"
#include "combination_fixture.h"
#include "store/draw_tables.h"
#include "store/evaluation_state.h"
#include "platform/errors.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "support/store/scoped_registration.h"

namespace {

// Cuts the text at each CR LF and leaves the separators out of the result. Whatever follows the
// last CR LF is not returned, so the check after the loop reports it. Two separators in a row give
// an empty string, which is how the blank lines between sections appear in the expected listings.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    // Holds only when nothing follows the last separator, or the text is empty. The check is
    // non-fatal, so the complete lines are still returned.
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
    return lines;
}

// Gives each test an application folder of its own under the temp directory and replaces the
// desktop's text viewer with one that records paths. A test clicks a command and then reads back
// the file that the viewer was asked to show.
class filter_statistics_test : public combination_fixture {
protected:
    void SetUp() override {
        combination_fixture::SetUp();
        use_ssq();
        previous_app_dir = app_dir();
        // The process id keeps test processes running at the same time out of each other's folder.
        // Tests within one process reuse the name, which works because TearDown removes the
        // folder.
        folder = std::filesystem::temp_directory_path() / ("orvanta-stats-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "database");
        set_app_dir(folder.string());
        model.FormCreate();
        // Start-up messages are dropped so that a test's messages.log[0] is the first message it
        // caused itself.
        messages.clear();
    }
    void TearDown() override {
        // The application folder is put back before the temporary one is deleted, so it does not
        // point at a removed directory.
        set_app_dir(previous_app_dir);
        std::filesystem::remove_all(folder);
        combination_fixture::TearDown();
    }
    // The lines of a listing the viewer was asked to show.
    std::vector<std::string> shown_lines() const {
        // Exactly one listing is expected, so a test that produces several must clear shown in
        // between. The check does not stop the function, hence the guard before back().
        EXPECT_EQ(shown.size(), 1u);
        return shown.empty() ? std::vector<std::string>{} : split_lines(gbk_to_utf8(read_file_bytes(shown.back())));
    }

    zh_model model;
    std::string previous_app_dir;
    std::filesystem::path folder;
    std::vector<std::string> shown;
    // Declared after shown, so it is destroyed before the vector its lambda writes to. Just the
    // path is kept; the first argument is ignored.
    scoped_slot<std::function<void(const std::string&, const std::string&)>> viewer{
        desktop().show_text_file, [this](const std::string&, const std::string& path) { shown.push_back(path); }};
};

TEST(removal_share, rounds_halves_to_the_even_neighbour_in_the_shortest_form) {
    struct share_case {
        int64_t removed, total;
        const char* text;
    };
    // Shares are percentages with at most two decimals and no trailing zeros: 1/3 gives 33.33 and
    // 7/1000 gives 0.7. The two cases over 800 fall exactly halfway, so they tell rounding to even
    // from rounding up: 0.125 would otherwise become 0.13.
    for (const share_case& c : std::vector<share_case>{{553'784, 1'107'568, "50"},
                                                       {1, 8, "12.5"},
                                                       {0, 1'000, "0"},
                                                       {1, 3, "33.33"},
                                                       {999'999, 1'000'000, "100"},  // 99.9999
                                                       {1, 800, "0.12"},             // 0.125: down to the even 2
                                                       {3, 800, "0.38"},             // 0.375: up to the even 8
                                                       {1'000, 1'000, "100"},
                                                       {7, 1'000, "0.7"}}) {
        EXPECT_EQ(removal_share(c.removed, c.total), c.text) << c.removed << "/" << c.total;
    }
}

TEST_F(filter_statistics_test, the_removal_list_names_each_condition_with_its_count_and_share) {
    model.loadzb_rows().rows = {{"和值", "z_hz", 1, 0, {100, 101}}};
    custom_indicator_conds.append(indicator("z_jsgs", {3}, "奇数个数"));
    custom_indicator_conds.append(indicator("z_hz%2", {0}, "和值偶"));
    number_group_conds.append(group({1, 2, 3}, {0}));
    tail_group_conds.append(group({3}, {1}, true));
    n_lcxdClick(model);
    const std::vector<std::string> lines = shown_lines();
    // Fatal, because the checks below index up to lines[12]. The 13 lines are one title, four
    // section headings, five conditions and three blank separators.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "以下是用户设置的每个条件在单个条件过滤的情况下所滤除的注数：");
    EXPECT_EQ(lines[1], "系统指标过滤设置：");
    // Only the start is compared where the test has no count worked out by hand.
    EXPECT_TRUE(lines[2].starts_with("<1>和值:100,101,：滤除注数")) << lines[2];
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "自定义指标过滤设置：");
    // Three odd numbers: C(17,3) x C(16,3) = 380,800 kept.
    EXPECT_EQ(lines[5], "<1>奇数个数:3,：滤除注数726768注，滤除比例65.62%");
    // The base for the shares is C(33,6) = 1,107,568, so the line above removes 1,107,568 -
    // 380,800 = 726,768, or 65.62%.
    EXPECT_TRUE(lines[6].starts_with("<2>和值偶:0,：滤除注数"));
    EXPECT_EQ(lines[8], "出号设置：");
    // None of 1, 2, 3: C(30,6) = 593,775 kept.
    EXPECT_EQ(lines[9], "<1>号码组:1,2,3,命中个数:0,：滤除注数513793注，滤除比例46.39%");
    EXPECT_EQ(lines[11], "尾号设置：");
    EXPECT_TRUE(lines[12].starts_with("<1>尾号组:3,命中个数:1,(重复号不累加)：滤除注数")) << lines[12];
    // The compiled conditions must be released again once the statistics are done.
    EXPECT_EQ(model.compiled(), nullptr);
}

TEST_F(filter_statistics_test, counts_as_of_the_chosen_issue_leave_the_draws_as_they_were) {
    custom_indicator_conds.append(indicator("zf(z_hz)", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    custom_indicator_conds.append(indicator("ylz(z_kd)", {0, 1, 2, 3, 4, 5}));
    // The row count and the cursor are noted before the run, since counting as of an earlier issue
    // must not shorten the table or move its position.
    const int32_t rows = work_set.record_count();
    work_set.set_rec_no(123);
    // As of issue of row 3000: the same as a history of 2999 rows.
    model.controls().cb_glqh_text = std::to_string(at(3000, 0));
    n_lcxdClick(model);
    EXPECT_EQ(work_set.record_count(), rows);
    EXPECT_EQ(work_set.rec_no(), 123);
    const std::vector<std::string> cut = shown_lines();

    // The click left nothing compiled, so the conditions are compiled again for the reference
    // count. They are freed before the next fatal check, so a failure there does not leave them
    // compiled.
    ASSERT_TRUE(model.compilecond());
    const candidate_space ssq{true, 6, 1, 33};
    const auto expected = count_refused_each(*model.compiled(), {1, 2}, ssq, work_set, 1, nullptr, 2999);
    const auto newest = count_refused_each(*model.compiled(), {1, 2}, ssq, work_set, 8);
    model.freecond();
    ASSERT_TRUE(expected && newest);
    // The cut has to change the counts, or the comparison with the listing would say nothing about
    // the chosen issue.
    EXPECT_NE(*expected, *newest);
    // With no system indicators set, the first custom condition is at index 3 instead of 5.
    EXPECT_EQ(cut[3], "<1>zf(z_hz):0,1,2,3,4,5,6,7,8,9,10,：滤除注数" + std::to_string((*expected)[0]) +
                          "注，滤除比例" + removal_share((*expected)[0], 1'107'568) + "%");

    shown.clear();
    // Text that is not a whole number must end the command with a message and without a listing.
    model.controls().cb_glqh_text = "二〇〇八";
    n_lcxdClick(model);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(messages.texts().back(), "“二〇〇八”不是有效的整数");
}

TEST_F(filter_statistics_test, sorting_by_removed_count_keeps_equal_counts_in_order) {
    custom_indicator_conds.append(indicator("z_hz", {}, "甲"));           // removes nothing
    custom_indicator_conds.append(indicator("z_jsgs", {3}, "乙"));        // removes 726,768
    custom_indicator_conds.append(indicator("z_kd", {}, "丙"));           // removes nothing
    // Keeps all that 乙 keeps plus draws with two or four odd numbers: 247,520 + 380,800 + 285,600
    // = 913,920 kept, so 193,648 removed.
    custom_indicator_conds.append(indicator("z_jsgs", {2, 3, 4}, "丁"));  // removes fewer
    // The visible list is filled in the same order as the conditions, because the sort must move
    // both together.
    model.lines(zh_list::custom) = {"甲", "乙", "丙", "丁"};
    const auto captions = [] {
        std::vector<std::string> out;
        // The condition list is indexed from 1 to count inclusive.
        for (int32_t i = 1; i <= custom_indicator_conds.count; ++i) out.push_back(custom_indicator_conds[i].caption);
        return out;
    };
    // Yes sorts by removed count from high to low, No from low to high.
    messages.answers.push_back(answer::yes);
    N27Click(model);
    EXPECT_EQ(captions(), (std::vector<std::string>{"乙", "丁", "甲", "丙"}));
    EXPECT_EQ(model.lines(zh_list::custom), captions());
    messages.answers.push_back(answer::no);
    N27Click(model);
    // 甲 and 丙 both remove nothing and stay in that order. Simply reversing the previous result
    // would have put 丙 first.
    EXPECT_EQ(captions(), (std::vector<std::string>{"甲", "丙", "丁", "乙"}));
    EXPECT_EQ(messages.log[0].caption, "选择");
    // Both queued answers are used up by now.
    N27Click(model);  // Cancel: nothing moves
    EXPECT_EQ(captions(), (std::vector<std::string>{"甲", "丙", "丁", "乙"}));
}

TEST(draw_shapes, the_two_shapes_of_the_condition_check) {
    // Element 0 is a filler: the numbers start at index 1 in ascending order, and the second
    // argument says how many of them count.
    const int32_t runs[] = {0, 3, 4, 5, 18, 19, 20};
    const int32_t spaced[] = {0, 3, 5, 7, 9, 11, 13};
    const int32_t pairs[] = {0, 1, 2, 10, 11, 20, 21};
    const int32_t four[] = {0, 1, 2, 3, 4, 20, 30};
    const int32_t plain[] = {0, 1, 5, 9, 14, 20, 31};
    EXPECT_TRUE(special_consecutive(runs, 6));
    // Three separate pairs also count as special, as does the single run of four below.
    EXPECT_TRUE(special_consecutive(pairs, 6));
    EXPECT_TRUE(special_consecutive(four, 6));
    EXPECT_FALSE(special_consecutive(plain, 6));
    EXPECT_FALSE(special_consecutive(runs, 5));  // the sixth number is not there: no second run
    EXPECT_TRUE(equally_spaced(spaced, 6));
    EXPECT_FALSE(equally_spaced(runs, 6));
    // Two numbers have a single gap, so they are trivially evenly spaced.
    EXPECT_TRUE(equally_spaced(plain, 2));
}

class condition_listing_test : public filter_statistics_test {
protected:
    // A draw of the test's own as the newest row, to judge against.
    int32_t add_draw(std::vector<int32_t> numbers) {
        // Field 0 takes the issue and fields 1 to 6 the numbers, so at least six must be passed.
        // The returned record count is the new row's own number, as rows count from 1.
        work_set.append();
        work_set.set_field(0, 2099001);
        for (int p = 1; p <= 6; ++p) work_set.set_field(p, numbers[static_cast<std::size_t>(p - 1)]);
        work_set.post();
        return work_set.record_count();
    }
    // Clears the earlier listing first, since shown_lines expects exactly one. The two callbacks
    // stand in for the issue and mode prompts: mode 1 lists everything, 2 leaves out the wrong
    // conditions, 0 leaves out the right ones.
    std::vector<std::string> judge(int32_t mode, const std::string& issue = "2099001") {
        shown.clear();
        N13Click(
            model, [&] { return std::optional<std::string>(issue); }, [mode] { return mode; });
        return shown_lines();
    }
};

TEST_F(condition_listing_test, shows_the_conditions_as_they_are_set) {
    // Setting entry 7 to -1 makes 7 appear on the 胆码 line.
    model.main_fixed_flags()[7] = -1;
    model.controls().cb_nothistory = true;
    model.controls().cb_rcnumlimit = true;
    model.loadzb_rows().rows = {{"和值", "z_hz", 1, 1, {100, 101}}};
    custom_indicator_conds.append(indicator("z_kd", {20, 21}, "跨度"));
    number_group_conds.append(group({1, 2}, {0, 1}));
    tail_group_conds.append(group({3, 7}, {1}, true));
    N11Click(model);
    const std::vector<std::string> lines = shown_lines();
    std::string optional = "可选号码：";
    for (int n = 1; n <= 33; ++n) optional += std::to_string(n) + "，";
    EXPECT_EQ(lines, (std::vector<std::string>{optional, "胆码：7，", "", "不允许和历史数据相同", "已设定了容错个数",
                                               "0<=总容错<=3", "", "系统指标过滤设置：", "<1>和值：100,101,（容错）",
                                               "", "自定义指标过滤设置：", "<1>跨度：20,21,", "", "出号设置：",
                                               "<1>号码组：1，2，命中个数：0，1，", "", "尾号设置：",
                                               "<1>尾号组：3，7，命中个数：1，（重复号不累加）"}));
}

TEST_F(condition_listing_test, judges_each_condition_against_a_drawn_draw) {
    model.controls().cb_notequaldist = true;
    model.controls().cb_specnext = true;
    model.controls().cb_nothistory = true;
    custom_indicator_conds.append(indicator("z_hz", {69}, "和值"));
    custom_indicator_conds.append(indicator("z_kd", {}, "跨度"));  // no values: wrong
    custom_indicator_conds.append(indicator("z_hz+", {1}, "坏"));  // does not compile: wrong
    number_group_conds.append(group({3, 4}, {2}));
    // The sum is 3+4+5+18+19+20 = 69, matching 和值, and both 3 and 4 are drawn, matching the
    // group's two hits.
    const int32_t row = add_draw({3, 4, 5, 18, 19, 20});
    work_set.set_rec_no(10);
    const std::vector<std::string> all = judge(1);
    EXPECT_EQ(work_set.rec_no(), 10);
    EXPECT_TRUE(all[0].starts_with("正确 可选号码：")) << all[0];
    EXPECT_EQ(all[1], "正确 胆码：");
    // This line carries no verdict, and the right-only listing below must still keep it.
    EXPECT_EQ(all[3], "不允许和历史数据相同");
    EXPECT_EQ(all[4], "正确 去除等间距组合");
    EXPECT_EQ(all[5], "错误 去除特殊连号");  // two runs of three
    EXPECT_EQ(all[10], "正确 <1>和值：69,");
    EXPECT_EQ(all[11], "错误 <2>跨度：");
    EXPECT_EQ(all[12], "错误 <3>坏：1,");
    EXPECT_EQ(all[15], "正确 <1>号码组：3，4，命中个数：2，");

    const std::vector<std::string> right = judge(2);
    for (const std::string& line : right) EXPECT_FALSE(line.starts_with("错误")) << line;
    EXPECT_NE(std::find(right.begin(), right.end(), "不允许和历史数据相同"), right.end());
    EXPECT_NE(std::find(right.begin(), right.end(), "自定义指标过滤设置："), right.end());
    const std::vector<std::string> wrong = judge(0);  // the mode dialog not confirmed: the wrong ones
    // The three are 特殊连号, the condition without values and the one that does not compile.
    EXPECT_EQ(std::count_if(wrong.begin(), wrong.end(), [](const std::string& l) { return l.starts_with("错误"); }), 3);
    EXPECT_EQ(std::count_if(wrong.begin(), wrong.end(), [](const std::string& l) { return l.starts_with("正确"); }), 0);

    // Edits the stored row in place, so the same issue is now an evenly spaced draw without
    // neighbouring numbers and both shape verdicts swap.
    for (int p = 1; p <= 6; ++p)
        work_set.row(row).fields[static_cast<std::size_t>(p)] = 3 + 2 * (p - 1);  // 03 05 .. 13
    const std::vector<std::string> spaced = judge(1);
    EXPECT_EQ(spaced[4], "错误 去除等间距组合");
    EXPECT_EQ(spaced[5], "正确 去除特殊连号");
}

}  // namespace

namespace {

// A long job (statistics, the filter, the prize check) freezes the type-level state for its whole
// run, also between its evaluation stretches, and lets it go when it ends or raises.
TEST(long_job, freezes_the_type_level_state_while_it_runs) {
    bool frozen_inside = false;
    EXPECT_TRUE(run_long_job("请稍候...", [&](job_control&) { frozen_inside = type_state_frozen(); }));
    EXPECT_TRUE(frozen_inside);
    EXPECT_FALSE(type_state_frozen());
    // The job's own check throws because the state is frozen. The exception must reach the caller,
    // and the freeze must be lifted on that path too.
    EXPECT_THROW(run_long_job("请稍候...", [](job_control&) { require_type_state_unfrozen(); }), state_error);
    EXPECT_FALSE(type_state_frozen());
}

}  // namespace
