// Start-up and close of the program without windows: the order of the loading steps, the files a
// first start creates, and that the close writes only what was loaded.
#include <algorithm>
#include <utility>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/property_tables.h"
#include "stats/install.h"
#include "store/draw_tables.h"
#include "store/install.h"
#include "store/lottery_types.h"
#include "store/settings.h"
#include "formula/function_registry.h"
#include "formula/install.h"
#include "formula/tmycompiler.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"
#include "shell/install.h"
#include "shell/playway_list.h"
#include "shell/shutdown.h"
#include "shell/startup.h"
#include "shell/startup_objects.h"
#include "shell/dialog_requests.h"
#include "shell/wait_box.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "support/store/stand_in_stores.h"
#include "support/store/work_set_fixture.h"
#include "support/shell/program_start_fixture.h"
#include "support/store/saved_store_state.h"

namespace {

// ---- order and failure handling, on registrations that only log ----

class sequence_test : public ::testing::Test {
protected:
    // The members are initialised in declaration order, so both registries exist before the
    // objects built on them. They are filled afterwards, in this body, and tests change them again
    // later. The hooks and steps set here write a line to log instead of doing work, so a test can
    // compare the whole sequence as a list of strings.
    sequence_test() : stores(registered), startup(stores, steps), shutdown(stores, startup) {
        add_stand_in_stores(registered, log);
        // These two get a release hook that logs, which lets a test tell a completed close from
        // one the user called off.
        for (store_id id : {store_id::ssjh_library, store_id::indicator_sets})
            change(id, [this, id](store_hooks& h) {
                // id is captured by value because the hook runs long after the loop variable is
                // gone.
                h.release = [this, id] { log.push_back("release " + store_name(id)); };
            });
        for (program_step step : {program_step::pictures, program_step::current_type, program_step::rebuild_work_set})
            steps.add(step.name, {[this, step] { log.push_back(step_name(step)); }, stand_in_step_keys(step)});
        // Registered apart from the loop because it logs the short name "exitset", which the
        // expected lists below use.
        steps.add(program_step::exit_conditions.name,
                  {[this] { log.push_back("exitset"); }, stand_in_step_keys(program_step::exit_conditions)});
        // provide hands back the provider that was there before, and the destructor needs it. A
        // request with an empty text is logged as a bare "wait:", which in the expected lists
        // follows the last save.
        previous_wait =
            provide<wait_box_request>([this](const wait_box_request& r) { log.push_back("wait:" + r.text); });
    }
    // The provider installed by the constructor captures this, so leaving it in place would let
    // later requests reach a destroyed fixture.
    ~sequence_test() override { provide<wait_box_request>(previous_wait); }

    template <class F>
    void change(store_id id, F&& edit) {
        // Works on a copy of the row and registers it again under the same name, so hooks that
        // edit does not touch stay as they were. The store must already be registered, since the
        // result of find is dereferenced at once.
        store_row row = *registered.find(id.name);
        edit(row.hooks);
        registered.add(id.name, row);
    }
    void fail_at(store_id id, const std::string& text) {
        // The text doubles as the exception message, so tests look for the same string among the
        // messages shown to the user.
        change(id, [text](store_hooks& h) { h.load = [text] { throw std::runtime_error(text); }; });
    }
    bool released() const {
        // rfind with position 0 can match only at the very start, so this is a prefix test.
        return std::any_of(log.begin(), log.end(), [](const std::string& e) { return e.rfind("release", 0) == 0; });
    }

    recording_messages rec;
    // One trail shared by stores, steps and the wait box. Tests that look at the close clear it
    // after the start, or the load lines would stand in front.
    std::vector<std::string> log;
    store_registry registered{"store"};
    step_registry steps{"step"};
    program_stores stores;
    startup_sequence startup;
    shutdown_sequence shutdown;
    request_hub::provider<wait_box_request> previous_wait;
};

TEST_F(sequence_test, creation_loads_in_the_fixed_order) {
    ASSERT_TRUE(startup.run_create());
    // The type file comes before the current type, the current type before the history, and the
    // working set is rebuilt once the history is there.
    EXPECT_EQ(log, (std::vector<std::string>{"load datainfo", "load procinfo", "load property_tables", "pictures",
                                             "load lottery_types_file", "current_type", "load history",
                                             "rebuild_work_set", "load alarm_settings", "load ssjh_library",
                                             "load lwrset", "load vergrid_default", "load playway_list"}));
    EXPECT_TRUE(startup.tables_created());
    EXPECT_TRUE(startup.failed_step().empty());
    EXPECT_EQ(data_transform_index, 0);
    // The three parts are packed with 251 in the lowest byte, which gives 0xA6B7FB.
    EXPECT_EQ(cell_colors[0], 251u | (183u << 8) | (166u << 16));
    EXPECT_EQ(zbpxz_zj1_list[7].name, "除四余数");
    // Eight entries are in use, so index 7 above is the last of them and 42 of the 50 places are
    // free.
    EXPECT_EQ(zbpxz_zj1_count, 8);
    EXPECT_EQ(zbpxz_zj1_list.size(), 50u);  // room for the components the user adds
}

TEST_F(sequence_test, close_saves_loaded_stores_in_the_fixed_order_under_the_wait_box) {
    ASSERT_TRUE(startup.run_create());
    // Creation does not load the control file or the indicator sets; without these two calls the
    // close would have no reason to save them.
    startup.load_control_file();
    startup.load_indicator_sets();
    // Nothing in this test loads the two XML stores, so they are marked by hand to give them a
    // place in the saving order.
    stores.mark_loaded(store_id{"predict_xml"});
    stores.mark_loaded(store_id{"zhgl_xml"});
    log.clear();
    ASSERT_TRUE(shutdown.save_all());
    // The saving order is not the loading order: history comes first here and datainfo only third.
    // The releases come after the wait box is cleared, when nothing is left to save.
    EXPECT_EQ(log,
              (std::vector<std::string>{"wait:正在保存配置，稍后即将退出软件。", "save history", "save control_ini",
                                        "save datainfo", "save predict_xml", "save zhgl_xml", "save ssjh_library",
                                        "save alarm_settings", "save indicator_sets", "save vergrid_default", "exitset",
                                        "wait:", "release ssjh_library", "release indicator_sets"}));
}

TEST_F(sequence_test, a_failing_step_is_shown_and_stops_the_creation) {
    // History sits in the middle of the creation, so there are stores before it that stay loaded
    // and stores after it that are never reached.
    fail_at(store_id::history, "数据文件已损坏");
    EXPECT_FALSE(startup.run_create());
    EXPECT_EQ(startup.failed_step(), "history");
    EXPECT_EQ(rec.texts(), (std::vector<std::string>{"数据文件已损坏"}));
    EXPECT_EQ(log.back(), "current_type");  // nothing after the history ran
    EXPECT_TRUE(stores.loaded(store_id::datainfo));
    EXPECT_FALSE(stores.loaded(store_id::history));
    EXPECT_FALSE(stores.loaded(store_id::ssjh_library));
}

TEST_F(sequence_test, close_after_a_failed_start_writes_only_the_stores_that_loaded) {
    fail_at(store_id::history, "数据文件已损坏");
    startup.run_create();
    log.clear();
    ASSERT_TRUE(shutdown.save_all());
    // What the stores keep in memory is released whether or not they loaded.
    EXPECT_EQ(log, (std::vector<std::string>{"wait:正在保存配置，稍后即将退出软件。", "save datainfo", "exitset",
                                             "wait:", "release ssjh_library", "release indicator_sets"}));
}

TEST_F(sequence_test, close_before_the_tables_existed_writes_nothing) {
    // datainfo is the first store to load, so this stops the start before the tables exist. The
    // close then shows and clears the wait box without a save, the exit conditions or a release,
    // and still counts as successful.
    fail_at(store_id::datainfo, "设置文件有误");
    startup.run_create();
    log.clear();
    EXPECT_TRUE(shutdown.save_all());
    EXPECT_EQ(log, (std::vector<std::string>{"wait:正在保存配置，稍后即将退出软件。", "wait:"}));
}

TEST_F(sequence_test, edits_count_as_kept_only_for_loaded_stores_after_a_start_that_reached_the_tables) {
    ASSERT_TRUE(startup.run_create());
    // Two conditions must hold together: the store is loaded, and the start reached the tables.
    // The rest of the test takes away one at a time.
    EXPECT_TRUE(shutdown.keeps_edits(store_id::playway_list));
    EXPECT_FALSE(shutdown.keeps_edits(store_id{"control_ini"}));  // not loaded yet
    startup.load_control_file();
    EXPECT_TRUE(shutdown.keeps_edits(store_id{"control_ini"}));

    // A start that stops before the tables: the close writes nothing, whatever loaded.
    fail_at(store_id::procinfo, "版本文件有误");
    // A second creation on the same object. datainfo loads again before procinfo fails, yet what
    // the first run had reached no longer counts.
    EXPECT_FALSE(startup.run_create());
    startup.load_control_file();
    ASSERT_TRUE(stores.loaded(store_id::datainfo));
    ASSERT_TRUE(stores.loaded(store_id{"control_ini"}));
    EXPECT_FALSE(shutdown.keeps_edits(store_id::datainfo));
    EXPECT_FALSE(shutdown.keeps_edits(store_id{"control_ini"}));
}

TEST_F(sequence_test, a_failing_save_is_reported_the_others_still_run_and_the_user_may_stay) {
    ASSERT_TRUE(startup.run_create());
    change(store_id::datainfo, [](store_hooks& h) { h.save = [] { throw std::runtime_error("无法写入文件"); }; });
    log.clear();
    // Answers the question whether to leave although some settings could not be saved. No makes
    // save_all return false, and the program goes on.
    rec.answers.push_back(answer::no);
    EXPECT_FALSE(shutdown.save_all());
    EXPECT_TRUE(rec.saw("无法写入文件"));
    EXPECT_TRUE(rec.saw("部分设置未能保存。仍然退出本软件吗？"));
    // vergrid_default is saved after datainfo, so its line shows that the failure did not cut the
    // sequence short.
    EXPECT_NE(std::find(log.begin(), log.end(), "save vergrid_default"), log.end());
    EXPECT_FALSE(released());  // still running, still holding it

    // The save hook still throws, so the question comes up again; this time Yes lets the close
    // succeed despite the failure.
    rec.answers.push_back(answer::yes);
    EXPECT_TRUE(shutdown.save_all());
}

TEST_F(sequence_test, an_end_that_comes_while_a_save_runs_leaves_that_save_to_finish) {
    ASSERT_TRUE(startup.run_create());
    // The end arrives in a loop the first save of the settings runs (a signal, a logout).
    bool ended = false;
    change(store_id::datainfo, [this, &ended](store_hooks& h) {
        h.save = [this, &ended] {
            log.push_back("save datainfo");
            // exchange returns the old value, so the nested end is played in the first save of
            // datainfo and not again. The nested call has to return at once with no failures,
            // leaving the outer pass to carry on.
            if (!std::exchange(ended, true)) {
                EXPECT_TRUE(shutdown.save_unattended().empty());
            }
        };
    });
    const auto saves_of_history = [this] { return std::count(log.begin(), log.end(), "save history"); };
    log.clear();
    ASSERT_TRUE(shutdown.save_stores());
    // History is saved before datainfo, so it was already written when the end arrived. A nested
    // pass that really ran would have logged it a second time.
    EXPECT_EQ(saves_of_history(), 1);
    log.clear();
    EXPECT_TRUE(shutdown.save_unattended().empty());  // and a later end writes again, once
    EXPECT_EQ(saves_of_history(), 1);
}

TEST_F(sequence_test, what_nobody_registered_has_no_place_in_the_sequences_and_is_noted_when_asked_for) {
    // Taking a step and a store out of the registries must leave a gap in the sequence, not a
    // failure: run_create still succeeds.
    steps.take(program_step::pictures.name);
    registered.take(store_id::lwrset.name);
    ASSERT_TRUE(startup.run_create());
    EXPECT_EQ(std::find(log.begin(), log.end(), "pictures"), log.end());
    EXPECT_EQ(log.back(), "load playway_list");  // the steps after them still ran
    EXPECT_FALSE(stores.loaded(store_id::lwrset));
    // Emptied here so that the list below holds just the two direct requests that follow.
    clear_unregistered_runs();
    stores.load(store_id::lwrset);
    startup.run_step(program_step::pictures);
    EXPECT_EQ(unregistered_runs(), (std::vector<std::string>{"store lwrset", "step pictures"}));
    // The list is reached through free functions and outlives the fixture, so the entries are
    // removed for the tests that come after.
    clear_unregistered_runs();
}

TEST_F(sequence_test, show_steps_report_their_own_errors_without_marking_the_creation_failed) {
    ASSERT_TRUE(startup.run_create());
    // Set after the creation, so that only the separate load of the control file meets the error.
    fail_at(store_id{"control_ini"}, "控制文件有误");
    EXPECT_FALSE(startup.load_control_file());
    EXPECT_TRUE(startup.load_indicator_sets());
    // failed_step belongs to the creation. The failed load shows in the return value, in the
    // message and in the store not being loaded.
    EXPECT_TRUE(startup.failed_step().empty());
    EXPECT_FALSE(stores.loaded(store_id{"control_ini"}));
    EXPECT_TRUE(rec.saw("控制文件有误"));
}

TEST(close_question, asks_with_no_as_the_answer_that_keeps_the_program) {
    recording_messages rec;
    // Without a queued answer the recorder replies No, so a close that nobody confirmed does not
    // go ahead.
    EXPECT_FALSE(shutdown_sequence::confirm_close());  // nothing queued answers No
    rec.answers.push_back(answer::yes);
    EXPECT_TRUE(shutdown_sequence::confirm_close());
    ASSERT_EQ(rec.log.size(), 2u);
    EXPECT_EQ(rec.log[0].kind, "yes_no");
    EXPECT_EQ(rec.log[0].text, "是否退出本软件？");
    EXPECT_EQ(rec.log[0].caption, "关闭软件确认");
}

// ---- the real core routines on a program folder ----

class program_start_test : public program_start_fixture {};

TEST_F(program_start_test, first_start_on_an_empty_folder_creates_the_start_up_files) {
    // Both folders are removed so that the start has to make them itself before it can write its
    // files.
    std::filesystem::remove_all(path("database"));
    std::filesystem::remove_all(path("save"));
    start();
    ASSERT_TRUE(started) << startup.failed_step();
    EXPECT_TRUE(rec.texts().empty());
    // 21 records of 162 bytes, 3402 in all, for the types 0 to 20; the last one is checked by name
    // below.
    EXPECT_EQ(file_size(path("database/cps.typ")), 21 * 162);
    EXPECT_EQ(file_size(path("database/basedata0.rec")), 0);
    EXPECT_TRUE(file_exists(path("database/procinfo.ini")));
    // The defaults are written one number to a line.
    EXPECT_EQ(read_file_bytes(path("save/lwrset.lwr")),
              "30\r\n3\r\n8\r\n16\r\n0\r\n2\r\n5\r\n1\r\n3\r\n8\r\n0\r\n2\r\n");
    EXPECT_FALSE(file_exists(path("save/datainfo.ini")));  // read at start, written at close
    EXPECT_EQ(cur_lottery_type, 0);
    EXPECT_EQ(lottery_types[20].name, "自定义彩种20");
    EXPECT_EQ(type_main_count, 6);
    EXPECT_EQ(type_extra_count, 1);
    EXPECT_TRUE(base_set.is_empty());
    // The working set of an empty history holds the placeholder row.
    ASSERT_EQ(work_set.record_count(), 1);
    EXPECT_EQ(work_set.row(1).fields[0], 1);
    EXPECT_EQ(work_set.row(1).fields[6], 6);
    // The type starts with all seven numbers, and the play-way list holds that play way as 原始玩法,
    // so choosing it from the list changes nothing.
    EXPECT_EQ(cpdatainfo.types[0].str_playway_site, "123456+7");
    EXPECT_EQ(gbk_to_utf8(read_file_bytes(path("save/cpplaywayset.cps"))), "原始玩法      123456+7\r\n");
    // Feeds the dialog the site from the settings: it must find entry 0, and accepting that must
    // give back the name the settings already hold.
    playway_dialog_model dialog(playway_entries());
    dialog.start({cpdatainfo.types[0].str_playway_site});
    EXPECT_EQ(dialog.selected(), 0);
    EXPECT_EQ(dialog.result().name, cpdatainfo.types[0].str_playway_name);
    // The formula engines know the function families.
    EXPECT_NE(find_formula_function("e_hns_khkn"), nullptr);
}

TEST_F(program_start_test, close_after_a_first_start_saves_settings_and_a_placeholder_history) {
    start();
    ASSERT_TRUE(started);
    ASSERT_TRUE(startup.load_indicator_sets());  // both set files missing: reported, nothing loaded
    ASSERT_TRUE(shutdown.save_all());
    EXPECT_TRUE(file_exists(path("save/datainfo.ini")));
    // The missing own-set file is written (empty), so the next start does not report it again.
    EXPECT_TRUE(file_exists(path("save/selfzbcollect.zbc")));
    EXPECT_EQ(file_size(path("save/selfzbcollect.zbc")), 0);
    ASSERT_EQ(file_size(path("database/basedata0.rec")), 248);
    // Read back through a separate data set, so the check covers what is in the file and not what
    // is still in memory.
    t_s_dm saved;
    saved.set_file_name(path("database/basedata0.rec"));
    ASSERT_TRUE(saved.open());
    // The row carries the forecast issue in field 0, the numbers 1 to 6 as main numbers and 0 as
    // the extra one.
    EXPECT_EQ(saved.row(1).fields[0], forecast_issue);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(saved.row(1).fields[i], i);
    EXPECT_EQ(saved.row(1).fields[7], 0);
}

TEST_F(program_start_test, a_stored_history_is_loaded_and_written_back_unchanged) {
    write_history("database/basedata0.rec", "ssq.txt");
    const std::string before = read_file_bytes(path("database/basedata0.rec"));
    start();
    ASSERT_TRUE(started);
    EXPECT_EQ(base_set.record_count(), static_cast<int32_t>(read_history_text("ssq.txt").size()));
    EXPECT_EQ(base_set.row(1).fields[0], 2003001);
    EXPECT_EQ(work_set.record_count(), base_set.record_count());
    // After the start the working set stands on its last row, the newest draw.
    EXPECT_EQ(work_set.rec_no(), work_set.record_count());
    ASSERT_TRUE(shutdown.save_all());
    // Compared byte by byte: loading and saving a history that nobody edited must not alter the
    // file.
    EXPECT_EQ(read_file_bytes(path("database/basedata0.rec")), before);
}

TEST_F(program_start_test, formulas_can_call_the_functions_after_start_up) {
    write_history("database/basedata0.rec", "ssq.txt");
    start();
    ASSERT_TRUE(started);
    // The default play way takes the first five numbers: the newest draw 1 4 16 22 26 repeats 4
    // and 22 of the draw before, 4 6 14 21 22.
    const tnode_cell tree = formula_compiler.compile("sum(z_hz,1)-z_hz+e_gqch(0,0,0)");
    ASSERT_TRUE(tree);
    // The first two terms cancel, as a sum over one draw is that draw's own value, 69 - 69 for 1 4
    // 16 22 26. What remains is the count of repeated numbers, 2.
    EXPECT_EQ(tree->evaluate(), 2);
}

TEST_F(program_start_test, the_current_type_comes_from_the_settings_file) {
    // The index has to reach the choice of the history file too: type 3 goes with basedata3.rec.
    write_file_atomic(path("save/datainfo.ini"), "[cur_cp_info]\r\nb_cur_cpindex=3\r\n");
    start();
    ASSERT_TRUE(started);
    EXPECT_EQ(cur_lottery_type, 3);
    EXPECT_TRUE(file_exists(path("database/basedata3.rec")));
}

TEST_F(program_start_test, a_byte_setting_out_of_range_is_reported_and_the_start_goes_on_with_its_default) {
    write_history("database/basedata0.rec", "ssq.txt");
    // 300 does not fit in a byte. The 777 in another section shows that reading goes on after the
    // bad value.
    write_file_atomic(path("save/datainfo.ini"),
                      "[chart_set_info]\r\nb_point_width=300\r\n[normal]\r\ni_alarm_delay=777\r\n");
    start();
    ASSERT_TRUE(started) << startup.failed_step();
    // Exactly one message: the bad value is reported once and nothing else in the start complains.
    ASSERT_EQ(rec.texts().size(), 1u);
    EXPECT_NE(rec.texts()[0].find("b_point_width"), std::string::npos);
    EXPECT_EQ(cpdatainfo.b_point_width, 4);  // the default, as the message says
    EXPECT_EQ(cpdatainfo.i_alarm_delay, 777);
    EXPECT_TRUE(stores.loaded(store_id::datainfo));
    EXPECT_TRUE(stores.loaded(store_id::history));
    EXPECT_EQ(base_set.record_count(), static_cast<int32_t>(read_history_text("ssq.txt").size()));
    EXPECT_EQ(type_main_count, 6);
    // The close writes the default back in place of the bad value.
    ASSERT_TRUE(shutdown.save_all());
    EXPECT_EQ(ini_file(path("save/datainfo.ini")).read_integer("chart_set_info", "b_point_width", 0), 4);
}

TEST_F(program_start_test, a_damaged_play_way_falls_back_to_the_default_and_keeps_the_other_settings) {
    // 12x is no valid play way, while the other three values are. Name and site fall back
    // together, so the name "bad" is not kept beside a site it does not belong to.
    write_file_atomic(path("save/datainfo.ini"),
                      "[cp0]\r\nstr_playway_name=bad\r\nstr_playway_site=12x\r\nb_permstyle=1\r\n"
                      "b_jgcl_style=1\r\ni_jgcl_qs=2\r\n");
    start();
    ASSERT_TRUE(started) << startup.failed_step();
    ASSERT_EQ(rec.texts().size(), 1u);
    EXPECT_NE(rec.texts()[0].find("12x"), std::string::npos);
    const tcpdatainfotype& e = cpdatainfo.types[0];
    EXPECT_EQ(e.str_playway_site, "123456+7");  // the type's original play way
    EXPECT_EQ(e.str_playway_name, "原始玩法");
    EXPECT_EQ(e.b_permstyle, 1);
    EXPECT_EQ(e.b_jgcl_style, 1);
    EXPECT_EQ(e.i_jgcl_qs, 2);
}

TEST_F(program_start_test, a_damaged_history_is_reported_and_never_written_over) {
    const std::string damaged(100, '\x07');
    write_file_atomic(path("database/basedata0.rec"), damaged);
    write_file_atomic(path("save/hfset2.zh"), "x");
    start();
    EXPECT_FALSE(started);
    EXPECT_EQ(startup.failed_step(), "history");
    ASSERT_EQ(rec.texts().size(), 1u);
    EXPECT_NE(rec.texts()[0].find("basedata0.rec"), std::string::npos);
    // The close succeeds, but history never loaded and is therefore left out of the saving, which
    // keeps the damaged bytes for the user.
    ASSERT_TRUE(shutdown.save_all());
    EXPECT_EQ(read_file_bytes(path("database/basedata0.rec")), damaged);
    EXPECT_TRUE(file_exists(path("save/datainfo.ini")));  // the settings did load
}

// A profile load killed between its two renames: save/ is aside, the new profile beside it.
TEST_F(program_start_test, a_start_after_a_kill_finishes_the_profile_switch_before_reading_the_settings) {
    // The old profile holds index 2 and the new one 3, so the current type tells which of them the
    // start has read.
    std::filesystem::rename(path("save"), path("save.old"));
    write_file_atomic(path("save.old/datainfo.ini"), "[cur_cp_info]\r\nb_cur_cpindex=2\r\n");
    make_folders(path("save.new"));
    write_file_atomic(path("save.new/datainfo.ini"), "[cur_cp_info]\r\nb_cur_cpindex=3\r\n");
    // The marker of a switch under way, put beside the two folders; its content is empty.
    write_file_atomic(path("save.swapping"), "");
    start();
    ASSERT_TRUE(started) << startup.failed_step();
    // 3 shows that the new profile was moved into place before the settings were read.
    EXPECT_EQ(cur_lottery_type, 3);
    for (const char* leftover : {"save.new", "save.old", "save.swapping"})
        EXPECT_FALSE(std::filesystem::exists(path(leftover))) << leftover;
}

TEST_F(program_start_test, a_start_removes_the_temporary_files_of_interrupted_saves_from_its_own_folders) {
    make_folders(path("save/tdsh"));
    make_folders(path("mine"));
    // One leftover for each place that is cleaned: the program folder itself, database, save and
    // save/tdsh. The names end in .tmp and nine digits.
    const std::vector<std::string> stale = {"exitset.zh.tmp000000001", "database/basedata0.rec.tmp123456789",
                                            "save/control.ini.tmp987654321", "save/tdsh/hmsh0.txt.tmp000000002"};
    // Each is spared for a different reason: the first lies in a folder that is not the program's
    // own, the second has one digit instead of nine, and the third is too new.
    const std::vector<std::string> kept = {"mine/bets.txt.tmp123456789", "database/notes.tmp1",
                                           "save/fresh.xml.tmp555555555"};
    for (const std::string& f : stale) write_file_atomic(path(f), "part");
    for (const std::string& f : kept) write_file_atomic(path(f), "part");
    // Sets the files back by an hour. kept[2] is left out on purpose, as its recent time is the
    // only thing that separates it from the stale ones.
    for (const std::string& f : {stale[0], stale[1], stale[2], stale[3], kept[0], kept[1]})
        std::filesystem::last_write_time(path(f),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    start();
    ASSERT_TRUE(started) << startup.failed_step();
    for (const std::string& f : stale) EXPECT_FALSE(std::filesystem::exists(path(f))) << f;
    for (const std::string& f : kept) EXPECT_TRUE(file_exists(path(f))) << f;
}

TEST_F(program_start_test, close_deletes_the_restore_files) {
    // Five files, hfset0.zh to hfset4.zh, directly in the program folder; the close has to remove
    // all of them.
    for (int i = 0; i <= 4; ++i) write_file_atomic(path("hfset" + std::to_string(i) + ".zh"), "x");
    start();
    ASSERT_TRUE(shutdown.save_all());
    for (int i = 0; i <= 4; ++i) EXPECT_FALSE(file_exists(path("hfset" + std::to_string(i) + ".zh")));
}

}  // namespace

namespace {

TEST_F(program_start_test, the_show_handler_stands_twelve_rows_before_the_newest_draw) {
    write_history("database/basedata0.rec", "ssq.txt");
    start();
    ASSERT_TRUE(started);
    startup.position_work_set();
    // Twelve rows back from the last row, which is where the start leaves the working set.
    EXPECT_EQ(work_set.rec_no(), work_set.record_count() - 12);

    // With no rows, counting back twelve must end at 0 and not at a negative row.
    work_set.reset();  // a start that stopped before the working set was built
    startup.position_work_set();
    EXPECT_EQ(work_set.rec_no(), 0);
}

}  // namespace

TEST_F(program_start_test, the_property_files_load_and_a_damaged_one_is_reported_without_stopping_the_start) {
    // The blank after the comma is what the reader refuses.
    const std::string damaged = utf8_to_gbk("[2012]\r\n金=1, 13\r\n");
    write_file_atomic(path("save/property_wh.ini"), damaged);
    write_file_atomic(path("save/property_sx.ini"), utf8_to_gbk("[2012]\r\n鼠=1,13\r\n牛=12,24\r\n"));
    start();
    ASSERT_TRUE(started) << startup.failed_step();
    ASSERT_EQ(rec.texts().size(), 1u);
    EXPECT_NE(rec.texts()[0].find("property_wh.ini"), std::string::npos);
    ASSERT_EQ(property_sx.size(), 1u);
    // 鼠 and 牛 make two groups under the one year, so the zodiac file was read in full although the
    // other file was refused.
    EXPECT_EQ(property_sx[0].groups.size(), 2u);
    EXPECT_TRUE(find_formula_function("wh"));  // the class functions are registered with the engines
    ASSERT_TRUE(shutdown.save_all());
    EXPECT_EQ(read_file_bytes(path("save/property_wh.ini")), damaged);  // the close never writes them
    // Closing releases both tables from memory, including the one that had loaded.
    EXPECT_TRUE(property_wh.empty());
    EXPECT_TRUE(property_sx.empty());
}
