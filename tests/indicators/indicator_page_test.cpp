// The indicator management page without a display: choosing what to analyse, the member and set
// operations on the own sets, export and import, and the look-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/indicator_sets.h"
#include "formula/evaluation_context.h"
#include "indicators/indicator_dialogs.h"
#include "indicators/indicator_page.h"
#include "indicators/own_indicators.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "support/platform/recording_messages.h"
#include "shell/dialog_requests.h"
#include "support/platform/provided_request.h"
#include "support/shell/provided_slot.h"
#include "support/store/work_set_fixture.h"

namespace {

using list_editor_slot = decltype(indicator_dialogs().list_editor);
using custom_slot = decltype(indicator_dialogs().custom_indicator);

// Drives the page model the way the window would: a test sets its public fields, calls one action,
// then reads the outcome from the global indicator_sets, the page's lines, the recorded messages
// and the broadcast count. The fixture swaps the global sets for one system set and three own sets
// and puts the old ones back afterwards. Dialogs are answered by slots or requests that a test
// installs before the action, so the order is always sets, combo, dialog answer, action, checks.
// members() copies the used entries of one own set, by zero-based position, so that whole sets can
// be compared.
std::vector<tzbcollect_node_data_type> members(int set) {
    const tzbcollect_node& s = indicator_sets.own_sets[static_cast<std::size_t>(set)];
    return {s.entries.begin(), s.entries.begin() + s.entry_count};
}

class indicator_page : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        // The global sets are copied before they are cleared; TearDown puts this copy back, so
        // later tests in the same process see what was there before.
        saved_sets_ = indicator_sets;
        indicator_sets = {};
        indicator_sets.add_system_set("常用指标").add("z_hz", "主区和值");
        tzbcollect_node& one = indicator_sets.add_own_set("集一");
        one.add("z_hz", "我的和值");
        one.add("z_kd", "跨度");
        one.add("z_num1+z_num2", "前二和");
        indicator_sets.add_own_set("集二").add("z_ac", "AC");
        indicator_sets.add_own_set("集三").add("z_num1", "一号");
        // Installing a sender hands back the previous one. The lambda captures this, so TearDown
        // has to put the old sender back before the fixture is destroyed, or a later broadcast
        // would write to a dead object.
        previous_sender_ = set_indicators_changed_sender([this] { ++broadcasts; });
        use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7, 8}});
        prepare_evaluation_context();
        // The page is a member and so is constructed before SetUp runs; its combo can be filled
        // only now, when the three own sets exist.
        page.fill_own_set_combo();
    }
    // Undoes SetUp in reverse order: the sender and the sets first, the base fixture last.
    void TearDown() override {
        set_indicators_changed_sender(previous_sender_);
        indicator_sets = saved_sets_;
        work_set_fixture::TearDown();
    }
    // The list editor answers with these lines (nothing: cancelled).
    provided_slot<list_editor_slot> editor(std::optional<std::vector<std::string>> lines) {
        // The answer is captured by value, so it outlives the caller's argument. The lines the
        // page offered go to edited, which lets a test check both directions. Keep the returned
        // slot in a variable while the action runs.
        return {indicator_dialogs().list_editor, [this, lines](const list_edit_request& r) {
                    edited = r.lines;
                    return lines ? std::optional<list_edit_result>(list_edit_result{*lines}) : std::nullopt;
                }};
    }

    indicator_page_model page;
    recording_messages rec;
    int broadcasts = 0;
    // What the page last handed to the list editor, before the answer replaced it.
    std::vector<std::string> edited;

private:
    tzbcollect saved_sets_;
    std::function<void()> previous_sender_;
};

TEST(indicator_page_lines, members_split_at_the_first_blank) {
    EXPECT_EQ(member_line({"和值", "z_hz"}), "和值    z_hz");
    EXPECT_EQ(split_member_line("和值    z_hz"), (own_member{"和值", "z_hz"}));
    // Without a blank the whole text serves as both name and formula. An imported line differs:
    // there the name stays empty.
    EXPECT_EQ(split_member_line("z_hz"), (own_member{"z_hz", "z_hz"}));
    // Outer blanks go and the first run of blanks separates name from formula; blanks inside the
    // formula stay, so "z_hz + 1" is kept whole.
    EXPECT_EQ(split_imported_line("  和值   z_hz + 1 "), (own_member{"和值", "z_hz + 1"}));
    EXPECT_EQ(split_imported_line("z_hz"), (own_member{"", "z_hz"}));
}

TEST_F(indicator_page, typing_a_formula_names_the_series_and_clears_the_range) {
    // Both ends get a value first, since the check for empty fields would otherwise pass without
    // any clearing.
    page.range_from = "1";
    page.range_to = "9";
    page.choose_existing(false);
    EXPECT_FALSE(page.analyse_existing);
    EXPECT_EQ(page.series_name, "自定义指标");
    EXPECT_EQ(page.range_from, "");
    EXPECT_EQ(page.range_to, "");
}

TEST_F(indicator_page, start_analysis_on_a_typed_formula_or_refuse_it) {
    std::optional<series_analysis_request> opened;
    // The handler only stores the request. opened is reset before each further attempt, so a
    // request left from the previous one cannot satisfy the check.
    provided_request<series_analysis_request> window([&](const series_analysis_request& r) { opened = r; });
    page.choose_existing(false);
    page.typed = "Z_HZ % 3";
    page.open_analysis();
    ASSERT_TRUE(opened);
    // The typed text is brought to lower case and loses its blanks: "Z_HZ % 3" becomes "z_hz%3",
    // in the formula and in its text alike.
    EXPECT_EQ(opened->formula, "z_hz%3");
    EXPECT_EQ(opened->formula_text, "z_hz%3");
    EXPECT_EQ(opened->caption, "自定义指标");
    EXPECT_FALSE(opened->range);  // taken from the data
    EXPECT_TRUE(opened->status_shows_signal_chart);

    opened.reset();
    page.choose_existing(true);
    page.existing = " z_kd ";
    // The leading blank is deliberate: " 3" has to be read as 3, just as " z_kd " has to compile.
    page.range_from = " 3";
    page.range_to = "20";
    page.open_analysis();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->range->low, 3);
    EXPECT_EQ(opened->range->high, 20);

    opened.reset();
    page.existing = "z_kd+";
    page.open_analysis();
    EXPECT_FALSE(opened);
    // The list covers the whole test, so it also proves that the two accepted formulas gave no
    // message.
    EXPECT_EQ(rec.texts(), (std::vector<std::string>{"无权限使用该指标，或指标有误"}));
}

TEST_F(indicator_page, a_clicked_member_or_system_node_becomes_the_indicator) {
    // Lines count from 0, so 1 is the second member, z_kd. Taking over a member also empties the
    // range, which belonged to the indicator before it.
    page.selected_line = 1;
    page.range_from = "5";
    page.member_clicked();
    EXPECT_EQ(page.existing, "z_kd");
    EXPECT_EQ(page.series_name, "跨度");
    EXPECT_EQ(page.range_from, "");
    page.fill_system_tree();
    page.system_node_selected(0, 0);
    EXPECT_EQ(page.existing, "z_hz");
    EXPECT_EQ(page.series_name, "主区和值");
    // -1 stands for no selection; the click then gives a message instead of choosing anything.
    page.selected_line = -1;
    page.member_clicked();
    EXPECT_EQ(rec.texts(), (std::vector<std::string>{"请在列表框中单击你要输入的内容"}));
}

TEST_F(indicator_page, add_modify_and_delete_members) {
    std::optional<custom_indicator_result> answer = custom_indicator_result{"z_num6", ""};
    std::optional<custom_indicator_request> asked;
    // answer is captured by reference, so each step below changes what the dialog returns without
    // installing a new slot.
    provided_slot<custom_slot> dialog(indicator_dialogs().custom_indicator, [&](const custom_indicator_request& r) {
        asked = r;
        return answer;
    });
    page.add();
    EXPECT_EQ(asked->caption, "添加自定义指标");
    EXPECT_EQ(members(0).back(), (tzbcollect_node_data_type{"z_num6", "z_num6"}));  // no name: the formula
    EXPECT_EQ(page.selected_line, 3);
    EXPECT_EQ(page.member_lines().back(), "z_num6    z_num6");

    page.selected_line = 1;
    answer = custom_indicator_result{"z_kd%2", "跨度奇偶"};
    page.modify();
    EXPECT_EQ(asked->caption, "修改自定义指标");
    // The dialog opens with the member's present formula and name, so an edit starts from what is
    // stored.
    EXPECT_EQ(asked->formula, "z_kd");
    EXPECT_EQ(asked->name, "跨度");
    EXPECT_EQ(members(0)[1], (tzbcollect_node_data_type{"z_kd%2", "跨度奇偶"}));
    EXPECT_EQ(page.selected_line, 1);

    page.remove();
    EXPECT_EQ(members(0).size(), 3u);
    EXPECT_EQ(members(0)[1].code, "z_num1+z_num2");
    EXPECT_EQ(page.selected_line, 0);
    page.remove();
    EXPECT_EQ(page.selected_line, -1);  // the first line went: nothing selected
    // One add, one modify and two removes. The refused calls and the cancelled add below must
    // leave the count at 4.
    EXPECT_EQ(broadcasts, 4);

    page.remove();
    page.modify();
    EXPECT_EQ(rec.texts(), (std::vector<std::string>{"请先在列表中点击你要删除的指标，再点击删除按钮。",
                                                     "请先在列表中点击你要修改的指标，再点击修改按钮。"}));
    answer.reset();
    page.add();  // cancelled
    EXPECT_EQ(broadcasts, 4);
}

TEST_F(indicator_page, the_member_limit_holds_for_add_and_simple_edit) {
    tzbcollect_node& one = indicator_sets.own_sets[0];
    while (one.entry_count < tzbcollect_node::capacity) one.add("z_hz", "和值");
    page.fill_own_set_combo();
    provided_slot<custom_slot> dialog(indicator_dialogs().custom_indicator, [](const custom_indicator_request&) {
        return std::optional<custom_indicator_result>(custom_indicator_result{"z_kd", "跨度"});
    });
    page.add();
    std::vector<std::string> lines = page.member_lines();
    // One line more than the capacity. The edit is refused as a whole rather than cut to the first
    // 200 lines.
    lines.push_back("跨度    z_kd");
    auto e = editor(lines);
    page.simple_modify();
    EXPECT_EQ(indicator_sets.own_sets[0].entry_count, tzbcollect_node::capacity);
    EXPECT_EQ(rec.texts(), (std::vector<std::string>{"最多可添加200个指标", "最多可添加200个指标"}));
    EXPECT_EQ(broadcasts, 0);
}

TEST_F(indicator_page, simple_edit_rebuilds_the_set_from_its_lines) {
    {
        // Four kinds of line: outer blanks to trim, an empty one to skip, a formula without a
        // name, and one that does not compile. The inner block ends this slot's life before the
        // next editor is installed.
        auto e = editor(std::vector<std::string>{"  新和值    z_hz ", "", "z_kd", "坏 z_hz+"});
        page.simple_modify();
        EXPECT_EQ(edited, (std::vector<std::string>{"我的和值    z_hz", "跨度    z_kd", "前二和    z_num1+z_num2"}));
        EXPECT_EQ(members(0).size(), 3u);  // a member that does not compile: nothing changes
        ASSERT_EQ(rec.texts().size(), 1u);
        EXPECT_EQ(rec.texts()[0], "无权限使用该指标，或指标有误（坏 z_hz+）");
    }
    auto e = editor(std::vector<std::string>{"  新和值    z_hz ", "", "z_kd"});
    page.simple_modify();
    // The initialisers give the formula first and the name second, the reverse of the order in a
    // displayed line.
    EXPECT_EQ(members(0), (std::vector<tzbcollect_node_data_type>{{"z_hz", "新和值"}, {"z_kd", "z_kd"}}));
    EXPECT_EQ(broadcasts, 1);
}

TEST_F(indicator_page, edit_groups_renames_by_position_and_drops_the_rest) {
    // Names are matched by position after blank lines are dropped: the first two sets are renamed
    // and keep their members, and the third has no name left and goes.
    auto e = editor(std::vector<std::string>{"新一", "  ", "新二"});
    page.edit_groups();
    EXPECT_EQ(edited, (std::vector<std::string>{"集一", "集二", "集三"}));
    EXPECT_EQ(indicator_sets.own_count, 2);
    EXPECT_EQ(own_set_names(), (std::vector<std::string>{"新一", "新二"}));
    EXPECT_EQ(members(0).size(), 3u);
    EXPECT_EQ(members(1), (std::vector<tzbcollect_node_data_type>{{"z_ac", "AC"}}));
    EXPECT_EQ(page.set_names(), (std::vector<std::string>{"新一", "新二"}));

    // Installed while the first editor still exists; locals are destroyed in reverse order, so
    // this one is released first.
    auto more = editor(std::vector<std::string>{"新一", "新二", "新三"});
    page.edit_groups();
    EXPECT_EQ(indicator_sets.own_count, 3);
    EXPECT_TRUE(members(2).empty());  // the dropped set does not come back
    EXPECT_EQ(broadcasts, 2);
}

TEST_F(indicator_page, an_exported_set_imports_into_an_empty_set_unchanged) {
    const std::string file = ::testing::TempDir() + "own_set_round_trip";
    // A file left from an earlier run could hide a failed export, so it is removed first.
    std::filesystem::remove(file + ".txt");
    // Queues the name that the file choice returns. The export appends ".txt" itself, while the
    // import further down is given the full name.
    rec.files.push_back(file);
    page.export_set();
    EXPECT_EQ(gbk_to_utf8(read_file_bytes(file + ".txt")),
              "我的和值    z_hz\r\n跨度    z_kd\r\n前二和    z_num1+z_num2\r\n");

    // Three known names plus one more: the extra line creates an empty fourth set, which is
    // position 3 for choose_set.
    auto e = editor(std::vector<std::string>{"集一", "集二", "集三", "空集"});
    page.edit_groups();
    page.choose_set(3);
    rec.files.push_back(file + ".txt");
    page.import_set();
    EXPECT_EQ(members(3), members(0));
    EXPECT_EQ(page.member_lines(),
              (std::vector<std::string>{"我的和值    z_hz", "跨度    z_kd", "前二和    z_num1+z_num2"}));
}

TEST_F(indicator_page, an_import_with_a_bad_line_leaves_the_set_as_it_was) {
    const std::string file = ::testing::TempDir() + "own_set_bad.txt";
    write_file_atomic(file, utf8_to_gbk("和值    z_hz\r\n坏    z_hz)\r\n"));
    rec.files.push_back(file);
    page.import_set();
    EXPECT_EQ(members(0).size(), 3u);
    EXPECT_EQ(members(0)[0].caption, "我的和值");
    EXPECT_EQ(rec.texts().back(), "无权限使用该指标，或指标有误（第2行：坏    z_hz)）");
    EXPECT_EQ(broadcasts, 0);
}

TEST_F(indicator_page, the_lookup_reports_the_system_set_first) {
    // z_hz is in the system set and in the first own set under different names; the system entry
    // wins. The blanks around the code are ignored.
    page.lookup_code = " z_hz ";
    page.lookup();
    EXPECT_EQ(page.lookup_result,
              (std::vector<std::string>{"指标所在分组：常用指标", "指标名称：主区和值", "指标代码：z_hz"}));
    page.lookup_by_code = false;
    page.lookup_caption = "跨度";
    page.lookup();
    EXPECT_EQ(page.lookup_result, (std::vector<std::string>{"指标所在分组：集一", "指标名称：跨度", "指标代码：z_kd"}));
    // A search without a match replaces the previous result with a single line, so no old hit
    // stays on show.
    page.lookup_caption = "没有";
    page.lookup();
    EXPECT_EQ(page.lookup_result, (std::vector<std::string>{"未检索到相关指标信息！"}));
}

}  // namespace
