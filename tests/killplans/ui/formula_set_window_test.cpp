// The formula-set tools of the kill-number page over the real 双色球 history: a plan saved as a
// formula set file (GBK, CR LF) and read back into a plan, a file that cannot be read changing
// nothing, and the 形态 tab's forecast handed to the combination window, a full list refusing it.
#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <filesystem>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../kill_plans_fixture.h"
#include "combination/zh_inbox.h"
#include "combination/zh_model.h"
#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "formula/functions_classes.h"
#include "killplans/kill_transfers.h"
#include "killplans/scs_file.h"
#include "killplans/ui/formula_set_commands.h"
#include "killplans/ui/plan_tab_panel.h"
#include "killplans/ui/plan_evaluation_view.h"
#include "killplans/ui/plan_grid_model.h"
#include "killplans/ui/tdsh_frame_registry.h"
#include "killplans/ui/tf_tdsh.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "shell/messages_ids.h"
#include "store/condition_records.h"
#include "store/lottery_types.h"
#include "support/platform/recording_messages.h"
#include "support/store/scoped_registration.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "tab_controls.h"

namespace {

// Exercises moving formulas and forecasts in and out of the kill-number page: sets saved to and
// imported from text files, and forecasts turned into conditions, number groups or bets of the
// combination window. SetUp fills eight slots of the hmsh and xtjs plans but evaluates nothing, so
// a test that hands over a forecast first evaluates its tab or loads a file. The condition lists
// and zh_window_model are shared globals, which is why the transfer tests note the count
// beforehand and take back what they added.
class formula_set_window_test : public kill_plans_fixture {
protected:
    void SetUp() override {
        kill_plans_fixture::SetUp();
        saved_type_ = lottery_types[0];
        use_history("ssq.txt", 6, 1, 1, 33, 16);
        cur_lottery_type = 0;
        lottery_types[0].main_label = "红球";
        lottery_types[0].extra_label = "蓝球";
        lottery_types[0].lotto_style = 1;
        prepare_evaluation_context();
        register_aggregate_functions();
        register_class_functions();  // the pattern styles' indicators
        // Each set call returns the evaluation it displaces. evaluations_ follows
        // page_order_kinds, and TearDown relies on that when it restores by index.
        for (plan_kind kind : page_order_kinds) evaluations_.push_back(tdsh_evaluations().set(kind, {}));
        register_tab_evaluations();
        // The slots are taken over with empty commands first and filled by
        // register_formula_set_commands next; the other way round the empty commands would replace
        // the real ones.
        for (tdsh_command_id id : ids_) commands_.emplace_back(tdsh_commands(), id, tdsh_command{});
        register_formula_set_commands();
        saved_page_ = zh_window_model().active_page();
        saved_subtab_ = zh_window_model().active_subtab();
        page = std::make_unique<Tf_tdsh>();
        page->handle_message(msg_lottery_changed);
        page->handle_message(msg_draws_changed);
        // Slot i gets ref(z_hw,i+1) plus i % 3, so slot 0 is ref(z_hw,1)+0 and slot 3 is
        // ref(z_hw,4)+0. The save test compares its file with these exact texts.
        for (plan_kind kind : {plan_kind::hmsh, plan_kind::xtjs})
            for (int i = 0; i < 8; ++i)
                kill_plans().of(kind).at(0, i) = "ref(z_hw," + std::to_string(i + 1) + ")+" + std::to_string(i % 3);
    }
    void TearDown() override {
        // The page goes first, while the evaluations and commands it was built with are still
        // registered.
        page.reset();
        for (std::size_t i = 0; i < page_order_kinds.size(); ++i)
            tdsh_evaluations().set(page_order_kinds[i], evaluations_[i]);
        commands_.clear();
        zh_window_model().note_shown_page(saved_page_);
        zh_window_model().note_shown_subtab(saved_subtab_);
        lottery_types[0] = saved_type_;
        kill_plans() = kill_plan_tables();
        kill_plans_fixture::TearDown();
    }
    void trigger(const char* entry) { child<QAction>(child<QMenu>(page.get(), "pm1"), entry)->trigger(); }
    std::vector<std::string> plan(plan_kind kind) const { return kill_plans().of(kind).plan(0); }
    std::string file(const char* name) const { return app_dir() + "save/" + name; }

    // Takes the place of the message boxes and file dialogs: a test queues replies in answers and
    // files before the action that asks for them, then reads what was shown through saw, texts or
    // log.
    recording_messages rec;
    std::unique_ptr<Tf_tdsh> page;

private:
    const std::vector<tdsh_command_id> ids_{tdsh_command_id::n_savegsz, tdsh_command_id::n_drgs,
                                            tdsh_command_id::n_yctogl};
    tcpstyle saved_type_;
    std::string saved_page_, saved_subtab_;
    std::vector<tdsh_evaluation> evaluations_;
    // A deque builds each entry in place and does not move it when another is added, so
    // scoped_entry need not be movable.
    std::deque<scoped_entry<tdsh_command_table>> commands_;
};

TEST_F(formula_set_window_test, formulas_in_use_are_saved_as_gbk_lines_and_the_whole_plan_on_yes) {
    page->model().tab(plan_kind::hmsh).formula_count = "3";
    // Answering no saves just the formulas in use, three here, and yes saves the whole plan. The
    // chosen name has no extension, yet the file is read back as hmsh.txt, so the save has to add
    // it.
    rec.answers.push_back(answer::no);
    rec.files.push_back(file("hmsh"));
    save_formula_set(*page, plan_kind::hmsh);
    EXPECT_EQ(read_file_bytes(file("hmsh.txt")), "ref(z_hw,1)+0\r\nref(z_hw,2)+1\r\nref(z_hw,3)+2\r\n");

    kill_plans().of(plan_kind::hmsh).at(0, 1) = "和值";
    rec.answers.push_back(answer::yes);
    rec.files.push_back(file("whole.txt"));
    save_formula_set(*page, plan_kind::hmsh);
    const std::vector<std::string> lines = parse_formula_set(read_file_bytes(file("whole.txt")), 1000);
    EXPECT_EQ(lines.size(), 60u);
    EXPECT_EQ(lines[1], "和值");
    // ref(z_hw,1)+0 is 13 bytes and its CR LF two more, so the second line starts at byte 15. 和值
    // takes four bytes in GBK, and its CR LF makes six.
    EXPECT_EQ(read_file_bytes(file("whole.txt")).substr(15, 6), utf8_to_gbk("和值\r\n"));

    rec.answers.push_back(answer::yes);
    rec.files.push_back(std::nullopt);  // cancelled: nothing written
    save_formula_set(*page, plan_kind::hmsh);
    EXPECT_FALSE(std::filesystem::exists(file("whole.txt.txt")));
}

TEST_F(formula_set_window_test, an_import_fills_the_plan_from_the_first_slot_and_sets_the_count) {
    const std::vector<std::string> before = plan(plan_kind::hmsh);
    // The middle line holds only blanks. It still uses up slot 1, so the third line lands in slot
    // 2, but it is left out of the formula count, which comes to 2.
    write_file_atomic(file("set.txt"), utf8_to_gbk("z_hm(1)\r\n   \r\nz_hm(3)+和值\r\n"));
    rec.files.push_back(file("set.txt"));
    import_formula_set(*page, plan_kind::hmsh);
    const std::vector<std::string> after = plan(plan_kind::hmsh);
    EXPECT_EQ(after[0], "z_hm(1)");
    EXPECT_EQ(after[1], before[1]);  // 不定位杀号 keeps a position whose line is blank
    EXPECT_EQ(after[2], "z_hm(3)+和值");
    EXPECT_EQ(page->model().tab(plan_kind::hmsh).formula_count, "2");
    EXPECT_EQ(page->model().tab(plan_kind::hmsh).formula, "z_hm(1)");

    // The 形态 tab takes a blank line as an empty formula, through its grid menu.
    rec.files.push_back(file("set.txt"));
    trigger("n_drgs");
    EXPECT_EQ(plan(plan_kind::xtjs)[1], "   ");
    // Here the blank line is a formula of its own and is counted, so the same file gives 3 instead
    // of 2.
    EXPECT_EQ(page->model().tab(plan_kind::xtjs).formula_count, "3");
}

// A set written elsewhere with lone CRs and other control bytes: every break ends a formula, the
// control bytes go, and the plan file reads back as the plans were (no formula moves a slot).
TEST_F(formula_set_window_test, an_import_with_lone_line_breaks_reloads_the_plan_files_unchanged) {
    // The four formulas end in a lone CR, a CR LF, a lone LF and a lone CR. The tab and the 0x01
    // byte disappear, which leaves z_hm(3), and the closing CR starts no fifth formula.
    write_file_atomic(file("cr.txt"), utf8_to_gbk("z_hm(1)\rz_hm(2)+和值\r\nz_hm\t(3)\x01\nz_hm(4)\r"));
    rec.files.push_back(file("cr.txt"));
    import_formula_set(*page, plan_kind::hmtd);
    std::vector<std::string> imported = plan(plan_kind::hmtd);
    imported.resize(5);
    EXPECT_EQ(imported, (std::vector<std::string>{"z_hm(1)", "z_hm(2)+和值", "z_hm(3)", "z_hm(4)", "ref(z_hw,1)"}));
    EXPECT_EQ(page->model().tab(plan_kind::hmtd).formula_count, "4");

    const std::vector<std::string> before = kill_plans().of(plan_kind::hmtd).all();
    page->reload_plan_files();
    EXPECT_EQ(kill_plans().of(plan_kind::hmtd).all(), before);
    const std::string bytes = read_file_bytes(app_dir() + "save/tdsh/hmtd0.txt");
    // Equal numbers of CR and LF show that no lone break from the set reached the plan file. A
    // stray one would split a formula in two and push the later ones down a slot on the next load.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 150);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 150);
}

TEST_F(formula_set_window_test, a_file_that_cannot_be_read_or_holds_nothing_changes_nothing) {
    const std::vector<std::string> before = plan(plan_kind::xtjs);
    const std::string count = page->model().tab(plan_kind::xtjs).formula_count;
    rec.files.push_back(file("missing.txt"));
    trigger("n_drgs");
    ASSERT_FALSE(rec.log.empty());
    EXPECT_EQ(rec.log.back().kind, "message");
    // An empty file is a different case from a missing one: it can be read but has no formula to
    // store, so plan and count must survive it too.
    write_file_atomic(file("empty.txt"), "");
    rec.files.push_back(file("empty.txt"));
    trigger("n_drgs");
    EXPECT_EQ(plan(plan_kind::xtjs), before);
    EXPECT_EQ(page->model().tab(plan_kind::xtjs).formula_count, count);
}

TEST_F(formula_set_window_test, the_xtjs_forecast_becomes_a_custom_condition_and_a_full_list_refuses_it) {
    // Forecasts inside the style's values 0..7.
    for (int i = 0; i < 8; ++i)
        kill_plans().of(plan_kind::xtjs).at(0, i) =
            "(ref(z_hw," + std::to_string(i + 1) + ")+" + std::to_string(i % 3) + ")%8";
    page->evaluate(plan_kind::xtjs);
    ASSERT_NE(page->shown_result(plan_kind::xtjs), nullptr);
    const std::optional<xtjs_style> style = page->model().xtjs_style_now();
    ASSERT_TRUE(style);
    const int32_t before = custom_indicator_conds.count;
    // Yes answers the tolerance question and shows up as tolerance 1 below; the number group test
    // answers no and gets 0.
    rec.answers.push_back(answer::yes);
    zh_window_model().note_shown_subtab("ts_loadzb");
    trigger("n_yctogl");
    ASSERT_EQ(custom_indicator_conds.count, before + 1);
    EXPECT_EQ(zh_window_model().active_subtab(), "ts_zh_selfzb");
    const tselfzbnode& e = custom_indicator_conds.entry(before + 1);
    EXPECT_EQ(e.formula, style->formula);
    EXPECT_EQ(e.tolerance, 1);
    const plan_value_matrix& m = page->shown_result(plan_kind::xtjs)->matrix;
    ASSERT_GT(m.formulas, 0);
    // The forecasts are values to rule out, so none of them may be left among the condition's
    // allowed values: with forecasts 2 and 5 in the range 0 to 7, the allowed ones would be 0, 1,
    // 3, 4, 6 and 7.
    for (int32_t v : e.values)
        for (int k = 0; k < m.formulas; ++k) EXPECT_NE(m.at(m.walked, k), v);
    ASSERT_FALSE(zh_window_model().lines(zh_list::custom).empty());
    EXPECT_EQ(zh_window_model().lines(zh_list::custom).back().rfind(style->caption + " 容错 取值: ", 0), 0u);
    EXPECT_TRUE(
        rec.saw("已将" + style->caption + "预测期的荐杀数据转换成过滤条件，可在vava中的自定义指标列表中查看。"));
    // The shown line and the record belong together, so both are taken back before the next case.
    zh_window_model().lines(zh_list::custom).pop_back();
    custom_indicator_conds.count = before;

    const int32_t kept = custom_indicator_conds.count;
    // Setting the count to the capacity imitates a full list without filling it. The refused
    // transfer must leave the count alone, and the saved value is put back before the next case.
    custom_indicator_conds.count = custom_indicator_conds.capacity;
    rec.clear();
    rec.answers.push_back(answer::no);
    trigger("n_yctogl");
    EXPECT_EQ(custom_indicator_conds.count, custom_indicator_conds.capacity);
    EXPECT_TRUE(rec.saw("最多可添加2000个自定义指标条件"));
    EXPECT_FALSE(rec.saw_containing("预测期的荐杀数据"));
    custom_indicator_conds.count = kept;

    // A forecast outside the style's values would allow every value: nothing is added.
    for (int i = 0; i < 8; ++i) kill_plans().of(plan_kind::xtjs).at(0, i) = std::to_string(style->hi + 1);
    page->evaluate(plan_kind::xtjs);
    rec.clear();
    trigger("n_yctogl");
    EXPECT_EQ(rec.texts(), std::vector<std::string>{no_forecast_values_text(style->lo, style->hi)});
    EXPECT_EQ(custom_indicator_conds.count, kept);
}

TEST_F(formula_set_window_test, the_hmsh_and_hmtd_forecasts_become_number_groups) {
    for (plan_kind kind : {plan_kind::hmsh, plan_kind::hmtd}) {
        const bool fixed = kind == plan_kind::hmtd;
        for (int i = 0; i < 8; ++i)
            kill_plans().of(kind).at(0, i) = "ref(z_hw," + std::to_string(i + 1) + ")+" + std::to_string(i * 4);
        page->evaluate(kind);
        const plan_evaluation_result* shown = page->shown_result(kind);
        ASSERT_NE(shown, nullptr);
        const plan_value_matrix& m = shown->matrix;
        std::vector<int32_t> forecast;
        for (int k = 0; k < m.formulas; ++k) {
            // failed is a flat array with one cell per formula in each row, so the forecast row
            // starts at walked * formulas.
            ASSERT_FALSE(m.failed[static_cast<std::size_t>(m.walked) * m.formulas + k]);
            forecast.push_back(m.at(m.walked, k));
        }
        ASSERT_GT(forecast.size(), 2u);
        const std::vector<int32_t> expected = flagged_values(forecast, 1, 33);
        const int32_t before = number_group_conds.count;
        rec.answers.push_back(answer::no);
        zh_window_model().switch_pages("ts_lhgl", "ts_loadzb");
        child<QPushButton>(page.get(), fixed ? "b_hmtd_convtocond" : "b_hmsh_convtocond")->click();
        EXPECT_EQ(zh_window_model().active_page(), "ts_zqgl");
        EXPECT_EQ(zh_window_model().active_subtab(), "ts_zh_selfcond");
        ASSERT_EQ(number_group_conds.count, before + 1);
        const tgroup_cond& g = number_group_conds.entry(before + 1);
        EXPECT_EQ(std::vector<int32_t>(g.numbers.begin(), g.numbers.begin() + g.number_count), expected);
        // A 定胆 group needs all of its numbers to hit and a 杀号 group none: with five numbers the
        // hit count is 5 for hmtd and 0 for hmsh.
        EXPECT_EQ(g.hit_counts[0], fixed ? static_cast<int32_t>(expected.size()) : 0);
        EXPECT_EQ(g.tolerance, 0);
        ASSERT_FALSE(zh_window_model().lines(zh_list::number_groups).empty());
        EXPECT_EQ(zh_window_model().lines(zh_list::number_groups).back().rfind("号码组: ", 0), 0u);
        EXPECT_TRUE(rec.saw_containing(fixed ? "的预测期定胆数据转换成过滤条件" : "的预测期杀号数据转换成过滤条件"));
        zh_window_model().lines(zh_list::number_groups).pop_back();
        number_group_conds.count = before;
    }
    save_screenshot(page->panel(plan_kind::hmtd), "tdsh_hmtd_tools");

    // A full list refuses the group: the count stays, no report, the window's pages stay put.
    const int32_t kept = number_group_conds.count;
    number_group_conds.count = number_group_conds.capacity;
    zh_window_model().switch_pages("ts_lhgl", "ts_loadzb");
    rec.clear();
    rec.answers.push_back(answer::no);
    child<QPushButton>(page.get(), "b_hmsh_convtocond")->click();
    EXPECT_EQ(number_group_conds.count, number_group_conds.capacity);
    EXPECT_FALSE(rec.saw_containing("转换成过滤条件"));
    EXPECT_EQ(zh_window_model().active_page(), "ts_lhgl");
    EXPECT_EQ(zh_window_model().active_subtab(), "ts_loadzb");
    number_group_conds.count = kept;
}

TEST_F(formula_set_window_test, the_selfsh_forecast_becomes_a_custom_condition_but_not_for_a_second_zone_code) {
    scs_plans scs = first_number_plans("5");
    write_scs_file(file("first.scs"), scs);
    rec.files.push_back(file("first.scs"));
    // Loading the file is enough to make a forecast available; no separate evaluate call is
    // needed.
    child<QPushButton>(page.get(), "b_selfsh_load")->click();
    const int32_t before = custom_indicator_conds.count;
    rec.answers.push_back(answer::no);
    zh_window_model().note_shown_subtab("ts_loadzb");
    child<QPushButton>(page.get(), "b_selfsh_convtocond")->click();
    ASSERT_EQ(custom_indicator_conds.count, before + 1);
    EXPECT_EQ(zh_window_model().active_subtab(), "ts_zh_selfzb");
    const tselfzbnode& e = custom_indicator_conds.entry(before + 1);
    EXPECT_EQ(e.formula, "z_num1");
    EXPECT_EQ(e.value_count(), 27);  // 1..28 without the killed 5
    EXPECT_FALSE(e.values.contains(5));
    EXPECT_TRUE(rec.saw("已将首号预测期的杀号数据转换成过滤条件，可在vava中的自定义指标列表中查看。"));
    zh_window_model().lines(zh_list::custom).pop_back();
    custom_indicator_conds.count = before;

    // Only the indicator code changes. With f_num1 the transfer is refused, so no answer is queued
    // and the count must stay at before.
    scs.code = "f_num1";
    write_scs_file(file("extra.scs"), scs);
    rec.files.push_back(file("extra.scs"));
    child<QPushButton>(page.get(), "b_selfsh_load")->click();
    child<QPushButton>(page.get(), "b_selfsh_convtocond")->click();
    EXPECT_EQ(custom_indicator_conds.count, before);
    EXPECT_TRUE(rec.saw("暂不提供副区指标的过滤条件转换,请手工设置。"));
}

TEST_F(formula_set_window_test, a_selfsh_forecast_outside_the_indicator_range_adds_no_condition_and_says_so) {
    // Every plan predicts 99, outside 1..28: a condition allowing every value would be added.
    write_scs_file(file("outside.scs"), first_number_plans("99"));
    rec.files.push_back(file("outside.scs"));
    child<QPushButton>(page.get(), "b_selfsh_load")->click();
    const int32_t before = custom_indicator_conds.count;
    const std::size_t lines = zh_window_model().lines(zh_list::custom).size();
    rec.clear();
    // No answer is queued: with 99 outside the range the transfer ends at the notice and adds
    // neither a record nor a shown line.
    child<QPushButton>(page.get(), "b_selfsh_convtocond")->click();
    EXPECT_EQ(rec.texts(), (std::vector<std::string>{"预测期没有1到28之间的预测值，没有可以转至过滤的数据。"}));
    EXPECT_EQ(custom_indicator_conds.count, before);
    EXPECT_EQ(zh_window_model().lines(zh_list::custom).size(), lines);
}

TEST_F(formula_set_window_test, ddtj_codes_need_a_clicked_row_then_become_a_condition_or_the_bets) {
    // A press on the grid enables the two buttons; the memo still shows its help.
    plan_tab_panel* ddtj = page->panel(plan_kind::ddtj);
    plan_grid grid;
    grid.resize(2, 3);
    ddtj->show_grid(grid, grid_style_of(page->model(), plan_kind::ddtj));
    // Emitting pressed stands for a mouse press. Without it the two buttons stay disabled, and
    // click() on a disabled button does nothing.
    emit grid_view(ddtj)->pressed(grid_view(ddtj)->model()->index(0, 0));
    QPlainTextEdit* memo = child<QPlainTextEdit>(ddtj, "m_ddtj_hm");
    // With the help text still in the memo there are no codes to take, so the click answers with
    // instructions.
    memo->setPlainText(memo_hint(plan_kind::ddtj));
    zh_window_model().note_shown_subtab("ts_loadzb");
    child<QPushButton>(page.get(), "b_ddtj_convtocond")->click();
    EXPECT_TRUE(rec.saw_containing("再点击“形成条件”按钮就会将这些号码形成大底条件。"));
    // The codes are given out of order, and the condition's line lists them ascending, as 7 45
    // 123.
    memo->setPlainText("7,123,45");
    const int32_t before = custom_indicator_conds.count;
    rec.answers.push_back(answer::no);
    child<QPushButton>(page.get(), "b_ddtj_convtocond")->click();
    ASSERT_EQ(custom_indicator_conds.count, before + 1);
    EXPECT_EQ(zh_window_model().lines(zh_list::custom).back(), "单选号码  取值: 7 45 123 ");
    EXPECT_EQ(zh_window_model().active_subtab(), "ts_zh_selfzb");
    zh_window_model().lines(zh_list::custom).pop_back();
    custom_indicator_conds.count = before;

    child<QPushButton>(page.get(), "b_ddtj_zztz")->click();
    // Each of the three codes becomes one bet. The inbox is shared, so it is emptied at the end.
    EXPECT_EQ(combination_inbox().bets().size(), 3u);
    EXPECT_TRUE(rec.saw_containing("已将上面结果栏中号码转至vava中的投注结果列表"));
    combination_inbox().clear_bets();
}

}  // namespace
