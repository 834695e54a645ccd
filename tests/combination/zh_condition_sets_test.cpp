// The condition-set file ".zh" of the combination window: a set written and read again is the same
// set (and the same bytes), the line forms, damaged files that change nothing, the menu entries
// with their missing-file messages, the restore ring filled before each filtering run, the batch
// filter, and the optional and fixed numbers.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "combination/install.h"
#include "combination/zh_condition_file.h"
#include "combination/zh_model.h"
#include "combination_fixture.h"
#include "store/lottery_types.h"
#include "store/store_registry.h"
#include "formula/functions_combine.h"
#include "platform/app_dir.h"
#include "platform/dialog_folder.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "support/store/scoped_registration.h"

namespace {

// A line starting with "<<<" opens a group and makes no row; the other lines hold a caption and a
// formula. The tests rely on the order: row 0 is 和值, row 1 跨度 and row 2 奇数个数.
const char* const catalogue = "<<<基本\n和值 z_hz\n跨度 z_kd\n奇数个数 z_jsgs\n<<<位置\n第一位 z_num1\n";

class zh_sets : public combination_fixture {
protected:
    // FormCreate() empties the condition lists, so it has to run before a test appends to them.
    // The catalogue and the three advanced rows are put in after it, and messages are cleared last
    // so that a test sees only its own.
    void SetUp() override {
        combination_fixture::SetUp();
        register_combine_functions();  // condition groups are "combine_cond" formulas
        use_ssq();
        // type_extra_min is a global, so its value is kept here and put back in TearDown() for the
        // tests that follow.
        saved_extra_min_ = type_extra_min;
        type_extra_min = 1;
        model.FormCreate();
        model.loadzb().take(model.loadzb_rows(), parse_loadzb_catalogue(catalogue));
        model.funcparts().parts = {
            {"和值范围", "", false, "", false}, {"首尾", "", false, "", false}, {"定位", "", false, "", false}};
        messages.clear();
    }

    // Something in every list, every flag and every box.
    void fill_everything() {
        // The flag arrays are indexed by the number itself, with -1 for on and 0 for off. After a
        // reset all numbers are optional and none is fixed, so these lines set the opposite.
        model.main_optional_flags()[4] = 0;
        model.main_optional_flags()[33] = 0;
        model.main_fixed_flags()[7] = -1;
        model.main_fixed_flags()[21] = -1;
        zh_controls& c = model.controls();
        c.cb_nothistory = true;
        c.cb_specnext = true;
        // Goes through the click handler because that also enables the two range boxes; setting
        // the flag alone would leave rcnum_enabled behind.
        model.cb_rcnumlimitClick(true);
        c.combo_rcnum_from = "1";
        c.combo_rcnum_to = "4";
        tloadzbinfo_data& sum = model.loadzb_rows().rows[0];
        sum.chosen = 1;
        sum.tolerance = 1;
        sum.values = {90, 100, 110};
        model.loadzb_rows().rows[2].chosen = 1;  // ticked without values
        custom_indicator_conds.append(indicator("z_kd%10", {3, 5}, "跨度 尾数"));
        custom_indicator_conds.append(
            indicator("combine_cond(in(z_hz,90,100),in(z_kd,20),0,1)", {1}, "E|0-1,和值 跨度"));
        // The backslash separates fields in the file, so this caption can only survive a round
        // trip if it is quoted.
        custom_indicator_conds.append(indicator("z_ac", {}, "带\\斜杠"));
        // Given no caption of its own, this condition is listed and saved under its formula.
        tselfzbnode tolerated = indicator("z_num6-z_num1", {20, 25});
        tolerated.tolerance = 1;
        custom_indicator_conds.append(tolerated);
        tgroup_cond g = group({1, 2, 3}, {0, 1});
        g.tolerance = 1;
        number_group_conds.append(g);
        // A group without numbers must survive as well: it is saved with an empty first field and
        // comes back with a number count of 0.
        number_group_conds.append(group({}, {2}));
        tail_group_conds.append(group({3, 8}, {1, 2}, true));
        model.funcparts().parts[1] = {"首尾", "z_num6-z_num1>20", true, "首尾 大于20", true};
        // The quote in the text has to be doubled inside a quoted field. The parts count from 0,
        // unlike the condition lists, whose first entry is [1].
        model.funcparts().parts[2] = {"定位", "z_num1<5", true, "\"引号", false};
    }

    void TearDown() override {
        type_extra_min = saved_extra_min_;
        combination_fixture::TearDown();
    }

    // Returns the raw GBK bytes, so two saves can be compared without decoding.
    std::string saved(const std::string& name) {
        model.savezhcond(path(name));
        return read_file_bytes(path(name));
    }
    std::string text_of(const std::string& name) { return gbk_to_utf8(read_file_bytes(path(name))); }
    // Test literals are UTF-8 while the set file is GBK, so text is converted on the way in here
    // and on the way out in text_of().
    void write(const std::string& name, const std::string& utf8) { write_file_atomic(path(name), utf8_to_gbk(utf8)); }

    zh_model model;
    int saved_extra_min_ = 0;
};

TEST_F(zh_sets, a_set_written_and_read_again_is_the_same_set_to_the_byte) {
    fill_everything();
    const std::string first = saved("a.zh");
    // The reset makes the round trip meaningful: without it the second save could match from
    // conditions that had never left memory.
    model.resetallcond();
    ASSERT_EQ(custom_indicator_conds.count, 0);
    ASSERT_TRUE(model.loadzhcond(path("a.zh")));
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(saved("b.zh"), first);

    EXPECT_EQ(model.main_optional_flags()[4], 0);
    EXPECT_EQ(model.main_optional_flags()[5], -1);
    EXPECT_EQ(model.main_fixed_flags()[21], -1);
    // The memo lists the fixed numbers with two digits each and a blank after every one, so it too
    // ends with a blank.
    EXPECT_EQ(model.controls().m_zqdm, "07 21 ");
    EXPECT_TRUE(model.controls().cb_specnext);
    EXPECT_FALSE(model.controls().cb_notequaldist);
    EXPECT_TRUE(model.controls().rcnum_enabled);
    EXPECT_EQ(model.controls().combo_rcnum_to, "4");
    EXPECT_EQ(model.loadzb_rows().rows[0].values, (value_list{90, 100, 110}));
    EXPECT_EQ(model.loadzb_rows().rows[0].tolerance, 1);
    EXPECT_EQ(model.loadzb_rows().rows[2].chosen, 1);
    EXPECT_EQ(model.loadzb_rows().rows[1].chosen, 0);
    ASSERT_EQ(custom_indicator_conds.count, 4);
    EXPECT_EQ(custom_indicator_conds[1].caption, "跨度尾数");  // custom captions lose their blanks
    EXPECT_EQ(custom_indicator_conds[3].caption, "带\\斜杠");
    EXPECT_EQ(custom_indicator_conds[4].tolerance, 1);
    ASSERT_EQ(number_group_conds.count, 2);
    EXPECT_EQ(number_group_conds[2].number_count, 0);
    EXPECT_EQ(tail_group_conds[1].same_digit_once, 1);
    EXPECT_EQ(model.funcparts().parts[1].text, "首尾 大于20");
    EXPECT_TRUE(model.funcparts().parts[1].tolerance);
    EXPECT_EQ(model.funcparts().parts[2].text, "\"引号");
    EXPECT_FALSE(model.funcparts().parts[0].selected);

    // The list boxes show the lines of a load.
    EXPECT_EQ(model.lines(zh_list::custom),
              (std::vector<std::string>{"跨度尾数  取值：3 5 ", "E|0-1,和值跨度", "带\\斜杠  取值：",
                                        "z_num6-z_num1  容错  取值：20 25 "}));
    EXPECT_EQ(model.lines(zh_list::number_groups),
              (std::vector<std::string>{"号码组:01 02 03   命中个数0 1 容错", "号码组:  命中个数2 "}));
    EXPECT_EQ(model.lines(zh_list::tail_groups),
              (std::vector<std::string>{"尾号组3 8   命中个数1 2 (重复尾数不累加)"}));
}

TEST_F(zh_sets, writes_each_section_in_its_line_form) {
    fill_everything();
    // Puts the number flags back to their defaults so that the expected general line can be built
    // from two plain runs of 33 items.
    model.main_optional_flags().fill(-1);
    model.main_fixed_flags().fill(0);
    model.savezhcond(path("c"));  // ".zh" is appended
    const std::string text = text_of("c.zh");
    std::string all33;
    for (int n = 1; n <= 33; ++n) all33 += n == 1 ? "1" : ",1";
    std::string none33;
    for (int n = 1; n <= 33; ++n) none33 += n == 1 ? "0" : ",0";
    // In the third general field the fourth item is the limit box and the last two are its bounds,
    // 1 and 4. The unticked 跨度 gets no row, while 奇数个数, ticked without values, keeps an empty
    // field. Group rows end with the once-only flag and tolerance; advanced rows carry their row
    // index, counted from 0, and tolerance. A text with a blank, a backslash or a quote is quoted.
    const std::string expected = "{常规参数}\r\n" + all33 + "\\" + none33 + "\\1,0,1,1,1,4\\\r\n" +
                                 "{常用指标}\r\n"
                                 "和值\\z_hz\\90,100,110\\1\r\n"
                                 "奇数个数\\z_jsgs\\\\0\r\n"
                                 "{自定义指标}\r\n"
                                 "跨度尾数\\z_kd%10\\3,5\\0\r\n"
                                 "E|0-1,和值跨度\\combine_cond(in(z_hz,90,100),in(z_kd,20),0,1)\\1\\0\r\n"
                                 "\"带\\斜杠\"\\z_ac\\\\0\r\n"
                                 "z_num6-z_num1\\z_num6-z_num1\\20,25\\1\r\n"
                                 "{出号设置}\r\n"
                                 "1,2,3\\0,1\\0\\1\r\n"
                                 "\\2\\0\\0\r\n"
                                 "{尾号设置}\r\n"
                                 "3,8\\1,2\\1\\0\r\n"
                                 "{高级条件}\r\n"
                                 "\"首尾 大于20\"\\z_num6-z_num1>20\\1\\1\r\n"
                                 "\"\"\"引号\"\\z_num1<5\\2\\0\r\n";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(zh_file_name("save/cgset"), "save/cgset.zh");
    // The extension is looked for anywhere in the name, so a name with ".zh" in the middle is left
    // as it is.
    EXPECT_EQ(zh_file_name("x.zh.bak"), "x.zh.bak");
}

TEST_F(zh_sets, a_damaged_file_is_refused_with_its_line_and_changes_nothing) {
    const std::string head = "{常规参数}\n1,1\\0,0\\0,0,0,0,0,3\\\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {head + "{自定义指标}\nx\\z_hz\\1\n", "过滤条件文件第4行有误（字段不足），条件未载入。"},
        {head + "{自定义指标}\nx\\z_hz\\1,a\\0\n", "过滤条件文件第4行有误（“a”不是有效的整数），条件未载入。"},
        {head + "{出号设置}\n1,256\\1\\0\\0\n", "过滤条件文件第4行有误（数值256超出范围），条件未载入。"},
        {head + "{尾号设置}\n1\\1\\x\\0\n", "过滤条件文件第4行有误（“x”不是有效的整数），条件未载入。"},
        {head + "{高级条件}\na\\z_hz>1\\3\\0\n", "过滤条件文件第4行有误（高级条件3不存在），条件未载入。"},
        {"1,1\\0,0\\0,0,0\\\n", "过滤条件文件第1行有误（字段不足），条件未载入。"},
    };
    // One condition and one switched-off number serve as markers. The general line in the head is
    // valid, so a loader that applied lines as it read them would turn number 9 on again before
    // reaching the damaged row.
    custom_indicator_conds.append(indicator("z_hz", {100}));
    model.main_optional_flags()[9] = 0;
    for (const auto& [text, message] : cases) {
        write("bad.zh", text);
        messages.clear();
        EXPECT_FALSE(model.loadzhcond(path("bad.zh")));
        EXPECT_EQ(messages.texts(), std::vector<std::string>{message}) << text;
        EXPECT_EQ(custom_indicator_conds.count, 1);
        EXPECT_EQ(model.main_optional_flags()[9], 0);
        EXPECT_EQ(model.main_optional_flags()[10], -1);
    }
    // Flags beyond number 49 have no place.
    std::string flags;
    for (int n = 1; n <= 50; ++n) flags += n == 1 ? "1" : ",1";
    write("bad.zh", "{常规参数}\n" + flags + "\\0\\0,0,0,0,0,3\\\n");
    messages.clear();
    EXPECT_FALSE(model.loadzhcond(path("bad.zh")));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"过滤条件文件第2行有误（号码超出范围），条件未载入。"});
    messages.clear();
    EXPECT_FALSE(model.loadzhcond(path("none.zh")));
    EXPECT_EQ(messages.texts().size(), 1u);
}

TEST_F(zh_sets, regular_rows_the_panel_lacks_become_custom_conditions) {
    // The middle row uses an indicator that is not in the catalogue. It is the second of its
    // section, hence 指标2 in the message, and the row after it must still reach the panel.
    write("old.zh", "{常用指标}\n和值\\z_hz\\100\\0\n旧指标\\z_wh\\20,30\\1\n跨度\\z_kd\\\\0\n");
    ASSERT_TRUE(model.loadzhcond(path("old.zh")));
    EXPECT_EQ(
        messages.texts(),
        std::vector<std::string>{"由于用户对组号面版中常用指标的删减，以下指标在常用指标列表中已无法找到：指标2:z_wh ,"
                                 "现已将这些指标保存内容转载到自定义指标过滤面版中，不影响过滤"});
    ASSERT_EQ(custom_indicator_conds.count, 1);
    // The moved condition is named after its formula, not after the caption in the file; its
    // values and tolerance come along.
    EXPECT_EQ(custom_indicator_conds[1].caption, "z_wh");
    EXPECT_EQ(custom_indicator_conds[1].values, (value_list{20, 30}));
    EXPECT_EQ(model.lines(zh_list::custom), std::vector<std::string>{"z_wh  容错  取值：20 30 "});
    EXPECT_EQ(model.loadzb_rows().rows[1].chosen, 1);
    EXPECT_EQ(model.loadzb_rows().rows[1].value_count(), 0);
    // Lines before the first head are general lines; a file without one leaves every number optional.
    EXPECT_EQ(model.main_optional_flags()[33], -1);
    // The two items per list cover numbers 1 and 2 only. The fourth item of the third field is 0,
    // so the limit stays off, yet its bounds 2 and 5 are still taken over.
    write("general.zh", "0,1\\1,0\\1,1,1,0,2,5\\\n{自定义指标}\n");
    ASSERT_TRUE(model.loadzhcond(path("general.zh")));
    EXPECT_EQ(model.main_optional_flags()[1], 0);
    EXPECT_EQ(model.main_optional_flags()[3], -1);  // beyond the file's items: as a reset leaves it
    EXPECT_EQ(model.main_fixed_flags()[1], -1);
    EXPECT_FALSE(model.controls().rcnum_enabled);
    EXPECT_EQ(model.controls().combo_rcnum_from, "2");
    // A load replaces the conditions: z_wh from the file before is gone.
    EXPECT_EQ(custom_indicator_conds.count, 0);
}

TEST_F(zh_sets, formulas_that_do_not_compile_are_loaded_and_named_by_the_run) {
    // A panel indicator deleted since the set was saved: its row moves to the custom list, and the
    // load goes on to the advanced row whose formula is damaged.
    write("deleted.zh", "{常用指标}\n和值\\z_hz\\100\\0\n已删\\z_nosuch\\3,4\\0\n{高级条件}\n首尾\\z_hz>>\\1\\0\n");
    // Loading does not compile the formulas, so neither the unknown z_nosuch nor the broken
    // "z_hz>>" makes it fail.
    ASSERT_TRUE(model.loadzhcond(path("deleted.zh")));
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{std::string(zh_regular_moved_head) + "指标2:z_nosuch " + zh_regular_moved_tail});
    ASSERT_EQ(custom_indicator_conds.count, 1);
    EXPECT_EQ(custom_indicator_conds[1].formula, "z_nosuch");
    EXPECT_EQ(model.lines(zh_list::custom), std::vector<std::string>{"z_nosuch  取值：3 4 "});
    EXPECT_EQ(model.loadzb_rows().rows[0].chosen, 1);
    EXPECT_TRUE(model.funcparts().parts[1].selected);
    EXPECT_EQ(model.funcparts().parts[1].formula, "z_hz>>");

    messages.clear();
    model.b_contfilterClick();  // compiles before it runs
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"第1条自定义指标有误,请修正好"});
    // Custom conditions are checked before the advanced rows, so the damaged advanced row is only
    // reported once the custom list is empty. Its message counts from 1 and calls parts[1] the
    // second.
    custom_indicator_conds.count = 0;
    messages.clear();
    model.b_contfilterClick();
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"第2个高级条件<首尾>条件设置有误或者条件为空,请修正好再过滤！"});
}

TEST_F(zh_sets, a_digit_game_keeps_its_groups_out_of_the_number_group_box) {
    use_three_digits();
    // The reset after the change of game rebuilds the flags and memos for the digits 0 to 9.
    model.resetallcond();
    write("d.zh", "{出号设置}\n1,2\\1\\0\\0\n{尾号设置}\n0,5\\1\\1\\1\n");
    ASSERT_TRUE(model.loadzhcond(path("d.zh")));
    // The group is loaded into the list, although the number group box shows no line for it.
    EXPECT_EQ(number_group_conds.count, 1);
    EXPECT_TRUE(model.lines(zh_list::number_groups).empty());
    // In a digit game the tail group box words its lines as 号码组 and speaks of repeated numbers,
    // not tails.
    EXPECT_EQ(model.lines(zh_list::tail_groups),
              std::vector<std::string>{"号码组:0 5   命中个数1 容错(重复号码不累加)"});
}

TEST_F(zh_sets, a_digit_game_shows_the_loaded_numbers_in_its_memos) {
    // The memos stand for the flags the filtering run uses: left as a reset made them, they would
    // show 5 as allowed and hide the fixed 3.
    use_three_digits();
    model.resetallcond();
    // A digit game's flag lists start at number 0: the sixth item switches off 5 and the fourth
    // item of the second list fixes 3. With no section title the line counts as a general line.
    write("d.zh", "1,1,1,1,1,0,1,1,1,1\\0,0,0,1,0,0,0,0,0,0\\0,0,0,0,0,3\\\n");
    ASSERT_TRUE(model.loadzhcond(path("d.zh")));
    EXPECT_EQ(model.main_optional_flags()[5], 0);
    EXPECT_EQ(model.main_fixed_flags()[3], -1);
    EXPECT_EQ(model.controls().m_zqkxhm, "00 01 02 03 04 06 07 08 09 ");
    EXPECT_EQ(model.controls().m_zqdm, "03 ");
}

TEST_F(zh_sets, the_menu_entries_name_the_files_they_miss) {
    // Nothing has been saved yet, so the regular set, the exit set and the restore ring each
    // answer with a message of their own.
    model.N14Click();
    model.N17Click();
    model.N18Click();
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{"常规过滤条件的文件不存在，请先设置好常用的过滤条件，再覆盖常规过滤条件",
                                        "你是第一次使用，上次退出前的过滤条件的文件并不存在", "没有过滤条件可供恢复"}));
    EXPECT_EQ(dialog_folder(), app_path("save/"));

    custom_indicator_conds.append(indicator("z_hz", {100}));
    model.N15Click();  // "覆盖常规过滤条件" writes save/cgset.zh without asking
    model.resetallcond();
    messages.clear();
    model.N14Click();
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(custom_indicator_conds.count, 1);

    // Queues the answer to the next file dialog. The name has no extension, so the save appends
    // ".zh", and the dialog folder moves to the folder of the chosen file.
    messages.files.push_back(path("mine"));
    model.N8Click();
    EXPECT_TRUE(file_exists(path("mine.zh")));
    EXPECT_EQ(dialog_folder() + "/mine", path("mine"));
    EXPECT_EQ(messages.log.back().caption, "保存主区过滤条件");
    model.resetallcond();
    messages.files.push_back(path("mine.zh"));
    model.N10Click();
    EXPECT_EQ(custom_indicator_conds.count, 1);
}

TEST_F(zh_sets, the_close_writes_the_exit_set_of_a_window_that_was_made) {
    // What the install registers is taken back afterwards.
    const scoped_registration<step_row> kept(registered_steps(), step_name(program_step::exit_conditions), {});
    logic_contract contract;
    install_combination_logic(contract);
    register_logic(contract);
    const auto* step = registered_steps().find(program_step::exit_conditions.name);
    ASSERT_NE(step, nullptr);
    // This condition must not reach the exit set: FormCreate() on the next line empties the list,
    // and only z_kd, appended after it, is saved.
    custom_indicator_conds.append(indicator("z_hz", {100}));
    zh_window_model().FormCreate();
    custom_indicator_conds.append(indicator("z_kd", {5}));
    (*step)();
    ASSERT_TRUE(file_exists(path("exitset.zh")));
    EXPECT_NE(text_of("exitset.zh").find("z_kd\\z_kd\\5\\0"), std::string::npos);
    model.resetallcond();
    model.N17Click();
    EXPECT_EQ(custom_indicator_conds.count, 1);  // FormCreate emptied the list, then z_kd came
}

class zh_ring : public zh_sets {
protected:
    using run_step = std::function<filter_outcome(const filter_request&)>;
    int runs = 0;
    std::vector<zh_filter_start> starts;  // where each run took its candidates from
    // Replaces the real filtering run for the life of the fixture. The stub counts the runs and
    // notes whether the request brought a bet list to narrow; without one the run starts from all
    // candidates. It returns an empty outcome.
    scoped_slot<run_step> run{
        zh_model::steps().filter_run, [this](const filter_request& request) {
            ++runs;
            starts.push_back(request.bets ? zh_filter_start::current_bets : zh_filter_start::all_candidates);
            return filter_outcome{};
        }};

    // Empties the list first so that each run has exactly one condition, whose value identifies
    // the set when it is restored.
    void run_with(int32_t value) {
        custom_indicator_conds.count = 0;
        custom_indicator_conds.append(indicator("z_hz", {value}));
        model.b_filterClick();
    }
    // Reads the first condition, so the list must not be empty when this is called.
    int32_t current_value() const { return custom_indicator_conds[1].values.at(0); }
};

TEST_F(zh_ring, restores_the_conditions_of_the_runs_newest_first) {
    run_with(100);
    run_with(101);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(model.restore_ring().saved_count, 2);
    EXPECT_TRUE(file_exists(app_path("hfset0.zh")));
    run_with(999);
    // The ring holds what the run started with, so the first restore brings back 999 and not 555.
    // Each further restore goes one run back.
    custom_indicator_conds[1].values = {555};  // changed after the run
    model.N18Click();
    EXPECT_EQ(current_value(), 999);
    model.N18Click();
    EXPECT_EQ(current_value(), 101);
    model.N18Click();
    EXPECT_EQ(current_value(), 100);
    model.N18Click();
    EXPECT_EQ(messages.texts().back(), "没有过滤条件可供恢复");
    // Restoring only loads conditions; the count is still the three runs made above.
    EXPECT_EQ(runs, 3);

    // Five sets at most: the sixth overwrites the oldest slot.
    for (int32_t v = 1; v <= 6; ++v) run_with(v);
    EXPECT_EQ(model.restore_ring().saved_count, 5);
    // Of the values 1 to 6 only 2 to 6 are left, because the sixth save took the place of 1.
    for (int32_t v = 6; v >= 2; --v) {
        model.N18Click();
        EXPECT_EQ(current_value(), v);
    }
    std::filesystem::remove(app_path("hfset0.zh"));
    run_with(7);
    // current is the slot after the one last written, so current - 1 names the file saved by the
    // run with 7. Its absence gives a different message from that of an empty ring.
    std::filesystem::remove(tjlq::slot_file(model.restore_ring().current - 1));
    messages.clear();
    model.N18Click();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"恢复上一次过滤条件的相关文件不存在"});
}

TEST_F(zh_ring, the_batch_filter_runs_each_file_that_exists) {
    run_with(100);
    model.savezhcond(path("one.zh"));
    run_with(101);
    model.savezhcond(path("two.zh"));
    runs = 0;
    messages.clear();
    // The missing file is passed over without a message. The other two run in order, and the
    // conditions of the last one stay loaded.
    model.batch_filter({path("gone.zh"), path("one.zh"), path("two.zh")});
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(current_value(), 101);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"批量过滤完毕"});

    // The custom row has two fields where four are needed, so the load fails.
    write("bad.zh", "{自定义指标}\nx\\z_hz\n");
    runs = 0;
    messages.clear();
    model.batch_filter({path("one.zh"), path("bad.zh"), path("two.zh")});
    EXPECT_EQ(runs, 1);  // a file that does not load ends the batch
    // The single message comes from the failed load; the closing 批量过滤完毕 is not shown for a batch
    // that was broken off.
    EXPECT_EQ(messages.texts().size(), 1u);
}

TEST_F(zh_ring, the_first_file_that_loads_starts_from_all_candidates_and_the_others_narrow_it) {
    // A missing first file must not leave the next one to narrow the bet list shown before the batch.
    run_with(100);
    model.savezhcond(path("one.zh"));
    run_with(101);
    model.savezhcond(path("two.zh"));
    run_with(102);
    model.savezhcond(path("three.zh"));
    using s = zh_filter_start;
    // Each case lists the files, the expected start of each run, and the value loaded at the end.
    // A missing file adds no start, so "gone, two, three" gives two runs, the first from all
    // candidates. A last value of 0 means that no file loads.
    const struct {
        std::vector<std::string> files;
        std::vector<zh_filter_start> starts;
        int32_t last_value;
    } cases[] = {
        {{"one.zh", "two.zh", "three.zh"}, {s::all_candidates, s::current_bets, s::current_bets}, 102},
        {{"gone.zh", "two.zh", "three.zh"}, {s::all_candidates, s::current_bets}, 102},
        {{"gone.zh", "lost.zh", "three.zh"}, {s::all_candidates}, 102},
        {{"one.zh", "gone.zh", "two.zh"}, {s::all_candidates, s::current_bets}, 101},
        {{"gone.zh"}, {}, 0},
    };
    for (const auto& c : cases) {
        std::vector<std::string> files;
        for (const std::string& f : c.files) files.push_back(path(f));
        starts.clear();
        messages.clear();
        // Cleared so that the value checked below can only come from the batch.
        custom_indicator_conds.count = 0;
        model.batch_filter(files);
        EXPECT_EQ(starts, c.starts) << c.files.front() << " " << c.files.back();
        // When no file was loaded the list is empty and there is no first condition to read.
        if (c.last_value != 0) {
            EXPECT_EQ(current_value(), c.last_value);
        }
        // The closing message appears even when none of the files existed.
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"批量过滤完毕"});
    }
}

// ---- Optional and fixed numbers ----

TEST_F(zh_sets, more_fixed_numbers_than_the_zone_draws_fix_none) {
    EXPECT_EQ(model.number_choice(zh_numbers::main_optional).preselected.size(), 33u);
    model.set_numbers(zh_numbers::main_optional, {});
    EXPECT_EQ(model.main_optional_flags()[1], 0);
    EXPECT_EQ(model.controls().m_zqkxhm, "");

    // Seven numbers exceed the six that are drawn, so the choice is refused as a whole and neither
    // the flags nor the memo change. The next call shows that exactly six are accepted.
    model.set_numbers(zh_numbers::main_fixed, {{1, 2, 3, 4, 5, 6, 7}});
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"选择红号胆码不能大于6个"});
    EXPECT_EQ(model.main_fixed_flags()[1], 0);
    EXPECT_EQ(model.controls().m_zqdm, "");
    model.set_numbers(zh_numbers::main_fixed, {{1, 2, 3, 4, 5, 33}});
    EXPECT_EQ(model.main_fixed_flags()[33], -1);
    EXPECT_EQ(model.controls().m_zqdm, "01 02 03 04 05 33 ");
    const number_choice_request fixed = model.number_choice(zh_numbers::main_fixed);
    EXPECT_EQ(fixed.preselect_mode, preselect_fixed);
    EXPECT_EQ(fixed.preselected, (std::vector<int32_t>{1, 2, 3, 4, 5, 33}));

    messages.clear();
    EXPECT_EQ(model.controls().m_fqkxhm.substr(0, 6), "01 02 ");
    EXPECT_EQ(model.number_choice(zh_numbers::extra_optional).high, 16);
    model.set_numbers(zh_numbers::extra_fixed, {{3, 9}});  // one blue number is drawn
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"选择副区胆码不能大于2个"});
    // As in the main zone, a refused choice leaves the flags as they were. The same two numbers
    // are accepted below as optional ones, because the limit applies to fixed numbers only.
    EXPECT_EQ(model.extra_fixed_flags()[3], 0);
    model.set_numbers(zh_numbers::extra_optional, {{3, 9}});
    EXPECT_EQ(model.controls().m_fqkxhm, "03 09 ");
    EXPECT_EQ(model.extra_optional_flags()[4], 0);

    // A digit game offers its 0.
    use_three_digits();
    model.resetallcond();
    const number_choice_request digits = model.number_choice(zh_numbers::main_optional);
    EXPECT_EQ(digits.low, 0);
    EXPECT_EQ(digits.high, 9);
    model.set_numbers(zh_numbers::main_optional, {{1, 2}});
    // Index 0 is a real number in a digit game, so a choice without 0 has to switch it off like
    // the others.
    EXPECT_EQ(model.main_optional_flags()[0], 0);
    EXPECT_EQ(model.controls().m_zqkxhm, "01 02 ");
}

TEST_F(zh_sets, the_tolerance_box_switches_the_range_boxes) {
    EXPECT_FALSE(model.controls().rcnum_enabled);
    // The handler receives the new state of the box and sets both the flag and the enabled state
    // of the range boxes, so the two stay in step.
    model.cb_rcnumlimitClick(true);
    EXPECT_TRUE(model.controls().rcnum_enabled);
    model.cb_rcnumlimitClick(false);
    EXPECT_FALSE(model.controls().rcnum_enabled);
    EXPECT_FALSE(model.controls().cb_rcnumlimit);
}

}  // namespace
