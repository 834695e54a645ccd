// The data-view, profile, transfer and lottery-type commands on a host that records every step:
// what each saves, asks, rebuilds, loads and broadcasts, in which order, and what they refuse.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/combo_list.h"
#include "store/condition_records.h"
#include "store/lottery_types.h"
#include "store/settings.h"
#include "store/store_registry.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/typed_events.h"
#include "shell/data_view_commands.h"
#include "shell/desktop.h"
#include "shell/dialog_requests.h"
#include "shell/messages_ids.h"
#include "shell/profile_archive.h"
#include "shell/shell_events.h"
#include "shell/program_stores.h"
#include "shell/startup_objects.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "support/platform/provided_request.h"
#include "support/store/scoped_registration.h"
#include "support/store/saved_store_state.h"
#include "support/store/stand_in_stores.h"

namespace {

// Stands in for the program around the commands. Stores, dialogs, broadcasts, events and requests
// all write to one shared log, so a test can check the order of steps across all of them with a
// single comparison.
class recording_host final : public data_view_host {
public:
    explicit recording_host(std::vector<std::string>& log) : log_(log), stores_(registry_) {
        add_stand_in_stores(registry_, log_);
        for (const std::string& name : registry_.names()) stores_.mark_loaded({name});
    }

    program_stores& stores() override { return stores_; }
    void play_click_sound() override { log_.push_back("sound"); }
    void send_to_pages(int message) override {
        log_.push_back("send " + std::to_string(message));
        // Samples the flag at the moment of the broadcast, because it is back to 0 once the
        // command has returned.
        if (message == msg_lottery_changed) changing_at_broadcast = playway_changing();
    }
    void show_data_view_status() override { log_.push_back("status"); }
    std::optional<playway_result> choose_playway(const playway_request& r) override {
        log_.push_back("playway dialog " + r.current_site);
        return playway_answer;
    }
    std::optional<draw_order_result> choose_draw_order(const draw_order_request& r) override {
        log_.push_back("order dialog " + std::to_string(r.permstyle));
        return order_answer;
    }
    std::optional<lottery_type_edit_result> edit_lottery_types(const lottery_type_edit_request& r) override {
        log_.push_back("type editor " + std::to_string(r.current_slot));
        // Runs while the editor is supposedly open, so a change to lottery_types is in place
        // before the command sees the result.
        if (edit) edit();
        return type_answer;
    }

    // An empty answer, the default for all three dialogs, means the user cancelled.
    std::optional<playway_result> playway_answer;
    std::optional<draw_order_result> order_answer;
    std::optional<lottery_type_edit_result> type_answer;
    std::function<void()> edit;
    // Stays -1 if the lottery change was never broadcast, which tells that case apart from a flag
    // of 0.
    int changing_at_broadcast = -1;

private:
    std::vector<std::string>& log_;
    // What the kill-number and recommendation windows hear.
    event_subscription kill_plans_ = program_events().subscribe<profile_unpacked>(
        [this](const profile_unpacked&) { log_.push_back("kill plan files"); });
    event_subscription plans_ = program_events().subscribe<recommendation_taken>(
        [this](const recommendation_taken&) { log_.push_back("save plans"); });
    // What the combination window is asked.
    provided_request<combination_reset_request> reset_{
        [this](const combination_reset_request&) { log_.push_back("reset conditions"); }};
    provided_request<combination_clear_bets_request> clear_{
        [this](const combination_clear_bets_request&) { log_.push_back("clear results"); }};
    provided_request<combination_bets_written_request> bets_{[this](const combination_bets_written_request&) {
        // Logs the count as it is when the window is asked, which proves the bet list was filled
        // before the request.
        log_.push_back("show bets " + std::to_string(combo_count));
    }};
    provided_request<combination_group_appended_request> line_{
        [this](const combination_group_appended_request& r) { log_.push_back("line " + r.line); }};
    provided_request<combination_lists_changed_request> lists_{
        [this](const combination_lists_changed_request&) { log_.push_back("refresh lists"); }};
    // Must stay above stores_, which is constructed from it; members are initialised in the order
    // of declaration, whatever the initialiser list says.
    store_registry registry_{"store"};
    program_stores stores_;
};

class data_view_commands_test : public program_folder_test {
    saved_store_state kept_;  // the store's globals as the test found them, put back after it
protected:
    void SetUp() override {
        program_folder_test::SetUp();
        saved_settings_ = cpdatainfo;
        saved_types_ = lottery_types;
        saved_type_ = cur_lottery_type;
        cur_lottery_type = 0;
        // Fresh settings for all types. Their default play way is the "12345" that the expected
        // logs and the cancel test rely on.
        cpdatainfo = tcpdatainfo{};
        // Transformation is a global that several commands test or reset, so it starts and ends at
        // 0.
        data_transform_index = 0;
    }
    void TearDown() override {
        cpdatainfo = saved_settings_;
        lottery_types = saved_types_;
        cur_lottery_type = saved_type_;
        data_transform_index = 0;
        program_folder_test::TearDown();
    }
    // Looked up anew on each call, so it follows cur_lottery_type if a test changes the current
    // type.
    tcpdatainfotype& entry() { return cpdatainfo.types[cur_lottery_type]; }

    // The message boxes shown (the file choosers left out).
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const auto& e : rec.log)
            if (e.kind == "message") out.push_back(e.text);
        return out;
    }

    // Comes before the host and the scoped steps because they write to it through references or
    // captures.
    std::vector<std::string> log;
    recording_host host{log};
    recording_messages rec;
    // These four replace program steps with ones that only log. Nothing is really rebuilt, so a
    // test that depends on what a step does has to supply its own.
    scoped_step rebuild{program_step::rebuild_work_set, [this] { log.push_back("rebuild_work_set"); }};
    scoped_step context{program_step::evaluation_context, [this] { log.push_back("evaluation_context"); }};
    scoped_step type_step{program_step::current_type, [this] { log.push_back("current_type"); }};
    scoped_step classify{program_step::classify_newest_draw, [this] { log.push_back("classify_newest_draw"); }};

private:
    tcpdatainfo saved_settings_;
    std::array<tcpstyle, lottery_type_slots> saved_types_;
    uint8_t saved_type_ = 0;
};

using log_t = std::vector<std::string>;

// The files depend on the play way, so they are saved before the dialog can change it and loaded
// again only after the work set is rebuilt. Windows hear of the change last, once the data fits
// the new shape.
TEST_F(data_view_commands_test, play_way_saves_the_old_shape_asks_then_rebuilds_loads_and_broadcasts) {
    data_transform_index = 3;
    // The blanks around the positions are there to show that they are trimmed: " 67 " is stored as
    // "67".
    host.playway_answer = playway_result{"后区", " 67 "};
    run_playway_command(host);
    EXPECT_EQ(log, (log_t{"save vergrid_default", "save alarm_settings", "sound", "save zhgl_xml", "save predict_xml",
                          "playway dialog 12345", "rebuild_work_set", "load alarm_settings", "load vergrid_default",
                          "load zhgl_xml", "load predict_xml", "send 1035", "send 1034", "send 1036",
                          "reset conditions", "status"}));
    EXPECT_EQ(entry().str_playway_name, "后区");
    EXPECT_EQ(entry().str_playway_site, "67");
    // A transformation made for the old play way does not carry over to the new one.
    EXPECT_EQ(data_transform_index, 0);
    EXPECT_EQ(host.changing_at_broadcast, 1);  // the draw-video page sees the change under way
    // The flag is raised only for the duration of the change and is down again when the command
    // returns.
    EXPECT_EQ(playway_changing(), 0);
}

// The saves come before the dialog, so they happen even on cancel; the rebuild, the loads and the
// broadcasts do not.
TEST_F(data_view_commands_test, a_cancelled_play_way_has_saved_and_changes_nothing_else) {
    data_transform_index = 3;
    run_playway_command(host);
    EXPECT_EQ(log, (log_t{"save vergrid_default", "save alarm_settings", "sound", "save zhgl_xml", "save predict_xml",
                          "playway dialog 12345"}));
    EXPECT_EQ(entry().str_playway_site, "12345");
    EXPECT_EQ(data_transform_index, 3);
    EXPECT_EQ(playway_changing(), 0);
}

TEST_F(data_view_commands_test, draw_order_stores_the_choice_rebuilds_and_sends_two_messages) {
    host.order_answer = draw_order_result{1};
    run_draw_order_command(host);
    EXPECT_EQ(log, (log_t{"order dialog 0", "rebuild_work_set", "status", "send 1035", "send 1034"}));
    EXPECT_EQ(entry().b_permstyle, 1);
    log.clear();
    host.order_answer.reset();
    // Cancelled this time: the dialog is offered the 1 stored by the first run, and no rebuild or
    // message follows.
    run_draw_order_command(host);
    EXPECT_EQ(log, (log_t{"order dialog 1"}));
}

// The check comes before anything else, so not even the click sound is logged and the view does
// not open.
TEST_F(data_view_commands_test, interval_processing_is_refused_on_transformed_draws) {
    bool opened = false;
    const provided_request<interval_view_request> view([&](const interval_view_request&) { opened = true; });
    data_transform_index = 2;
    run_interval_command(host);
    EXPECT_EQ(rec.texts(), (log_t{"由于现在是变换过的开奖数据，不能使用间隔处理。请在数据变换荐杀窗口中将开奖数据恢复到"
                                  "原始数据，再使用此功能。"}));
    EXPECT_FALSE(opened);
    EXPECT_TRUE(log.empty());
}

TEST_F(data_view_commands_test, interval_processing_presets_the_view_and_broadcasts_however_it_closed) {
    entry().b_jgcl_style = 1;
    entry().i_jgcl_qs = 2;
    entry().i_jgcl_offset = 1;
    entry().b_jgcl_qwh = 7;
    interval_view_request seen;
    // This request carries no result back, so the command cannot tell how the view was closed and
    // refreshes and broadcasts in either case.
    const provided_request<interval_view_request> view([&](const interval_view_request& r) {
        seen = r;
        log.push_back("interval view");
    });
    run_interval_command(host);
    EXPECT_EQ(log, (log_t{"sound", "interval view", "evaluation_context", "send 1034", "status"}));
    EXPECT_EQ(seen.style, 1);
    EXPECT_EQ(seen.periods, 2);
    EXPECT_EQ(seen.offset, 1);
    EXPECT_EQ(seen.tail, 7);
}

// The two ways of altering the draws are not combined: interval processing is switched off and the
// work set rebuilt before the window opens.
TEST_F(data_view_commands_test, transformation_clears_interval_processing_first_and_keeps_the_tail_digit) {
    entry().b_jgcl_style = 2;
    entry().i_jgcl_qs = 4;
    entry().i_jgcl_offset = 3;
    entry().b_jgcl_qwh = 5;
    const provided_request<transform_request> bh([&](const transform_request&) {
        // Logs the style as the window finds it; the expected "transform style 0" shows that the 2
        // set above was cleared beforehand.
        log.push_back("transform style " + std::to_string(entry().b_jgcl_style));
        data_transform_index = 4;
    });
    run_transform_command(host);
    EXPECT_EQ(log,
              (log_t{"sound", "rebuild_work_set", "transform style 0", "evaluation_context", "status", "send 1034"}));
    EXPECT_EQ(entry().i_jgcl_qs, 0);
    EXPECT_EQ(entry().i_jgcl_offset, 0);
    // The tail digit alone survives the clearing, while style, periods and offset go to 0.
    EXPECT_EQ(entry().b_jgcl_qwh, 5);
    EXPECT_EQ(data_transform_index, 4);
}

TEST_F(data_view_commands_test, profile_save_brings_the_files_up_to_date_then_packs_the_settings_folder) {
    // Gives the settings folder exactly one file, which is the 1 that unpacking the result must
    // report below.
    write_file_atomic(path("save/a.ini"), "a");
    const struct {
        // No value stands for a cancelled file chooser.
        std::optional<std::string> chosen;
        const char* written;  // empty: nothing
    } cases[] = {
        {path("mine"), "mine.sst"},
        {path("mine.sst.bak"), "mine.sst.bak"},  // ".sst" anywhere in the name is enough
        {std::nullopt, ""},
    };
    for (const auto& c : cases) {
        log.clear();
        rec.files.push_back(c.chosen);
        run_profile_save_command(host);
        // The same six saves are expected for all three cases, the cancelled one included: memory
        // is written to the settings folder whatever the user then chooses.
        EXPECT_EQ(log, (log_t{"save datainfo", "save zhgl_xml", "save predict_xml", "save alarm_settings",
                              "save indicator_sets", "save vergrid_default"}));
        if (*c.written) {
            EXPECT_EQ(unpack_folder(path("check"), path(c.written)), 1) << c.written;
        }
    }
    EXPECT_EQ(rec.log.back().caption, "保存用户配置");
    // The extension was added to the name, not written as a second file beside it.
    EXPECT_FALSE(file_exists(path("mine")));
}

// Loading merges the profile into the settings folder: files of the same name are replaced,
// subfolders are created and files the profile lacks stay. The stores are read again only after
// that.
TEST_F(data_view_commands_test, profile_load_unpacks_reloads_and_sends_four_messages_without_a_rebuild) {
    write_file_atomic(path("save/datainfo.ini"), "old");
    make_folders(path("profile/sub"));
    write_file_atomic(path("profile/datainfo.ini"), "new");
    write_file_atomic(path("profile/sub/x.xml"), "x");
    pack_folder(path("profile"), path("p.sst"));
    write_file_atomic(path("save/only_here.ini"), "kept");
    rec.files.push_back(path("p.sst"));
    run_profile_load_command(host);
    // No rebuild_work_set appears here, unlike after a change of play way or lottery type.
    EXPECT_EQ(log, (log_t{"load datainfo", "load indicator_sets", "load vergrid_default", "kill plan files",
                          "load lwrset", "load predict_xml", "load zhgl_xml", "load alarm_settings", "send 1035",
                          "send 1034", "send 1036", "send 1037"}));
    EXPECT_EQ(read_file_bytes(path("save/datainfo.ini")), "new");
    EXPECT_EQ(read_file_bytes(path("save/sub/x.xml")), "x");
    EXPECT_EQ(read_file_bytes(path("save/only_here.ini")), "kept");
    EXPECT_FALSE(std::filesystem::exists(path("save.new")));
    EXPECT_EQ(rec.log.front().caption, "载入用户配置");
}

// Covers two kinds of failure: a file that is no usable profile gives a message, and a damaged one
// throws. Neither may touch the settings folder or load a store.
TEST_F(data_view_commands_test, a_profile_that_fails_to_unpack_leaves_the_settings_folder_and_memory_alone) {
    write_file_atomic(path("save/datainfo.ini"), "old");
    make_folders(path("profile"));
    write_file_atomic(path("profile/datainfo.ini"), "new");
    write_file_atomic(path("profile/zz.ini"), std::string(1000, 'z'));
    pack_folder(path("profile"), path("p.sst"));
    std::string damaged = read_file_bytes(path("p.sst"));
    // Damaging the very end lets datainfo.ini unpack correctly before zz.ini fails. If files were
    // unpacked straight into save, "old" would already be overwritten by then.
    damaged.back() ^= 0x55;  // the second stream's check value: the first file is unpacked before it
    write_file_atomic(path("damaged.sst"), damaged);
    // The length is given because the text contains zero bytes, at which a plain literal would be
    // cut off. This header and the version one each differ from the empty profile's by one byte,
    // so each case triggers its own message.
    write_file_atomic(path("wrong.sst"), std::string("\x03qvz\x01\0\0\0\0", 9));
    write_file_atomic(path("version.sst"), std::string("\x03qvx\x07\0\0\0\0", 9));
    write_file_atomic(path("empty.sst"), std::string("\x03qvx\x01\0\0\0\0", 9));
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"wrong.sst", "所选文件不是用户配置文件，未载入。"},
        {"version.sst", "用户配置文件的版本不对，未载入。"},
        {"empty.sst", "用户配置文件中没有配置，未载入。"},
        {"missing.sst", "用户配置文件中没有配置，未载入。"},
    };
    for (const auto& c : cases) {
        rec.clear();
        rec.files.push_back(path(c.file));
        run_profile_load_command(host);
        EXPECT_EQ(shown(), log_t{c.message}) << c.file;
    }
    // The header is valid here, so the fault shows only during unpacking and reaches the caller as
    // an exception instead of a message box.
    rec.files.push_back(path("damaged.sst"));
    EXPECT_THROW(run_profile_load_command(host), io_error);
    // Covers all five attempts: none of them got as far as loading a store.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(read_file_bytes(path("save/datainfo.ini")), "old");
    EXPECT_FALSE(file_exists(path("save/zz.ini")));
    EXPECT_FALSE(std::filesystem::exists(path("save.new")));
}

TEST_F(data_view_commands_test, profile_save_and_load_run_as_long_jobs_and_a_cancel_leaves_everything_as_it_was) {
    write_file_atomic(path("save/datainfo.ini"), "old");
    make_folders(path("profile"));
    write_file_atomic(path("profile/datainfo.ini"), "new");
    pack_folder(path("profile"), path("p.sst"));
    std::vector<std::string> jobs;
    // Takes over the desktop's long-job slot for this test and runs the work at once on the same
    // thread, with the cancel already requested.
    const scoped_slot<desktop_slots::long_job> cancelling(
        desktop().run_long_job,
        [&](const std::string& text, const std::function<void(job_control&)>& work, bool& completed) {
            jobs.push_back(text);
            job_control control;
            control.cancel();  // the user pressed "取消" before the first file
            work(control);
            // Tells the command that the job did not finish, which is how it can separate a
            // stopped load from a profile without settings.
            completed = false;
        });
    rec.files.push_back(path("mine.sst"));
    run_profile_save_command(host);
    // Drops what the save left behind, its store saves and its file chooser, so the checks below
    // speak for the load alone.
    rec.clear();
    log.clear();
    rec.files.push_back(path("p.sst"));
    run_profile_load_command(host);
    EXPECT_EQ(jobs, (log_t{"正在保存中，请稍候...", "正在载入中，请稍候..."}));
    EXPECT_FALSE(file_exists(path("mine.sst")));
    EXPECT_TRUE(shown().empty());  // no "no settings" message for a load the user stopped
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(read_file_bytes(path("save/datainfo.ini")), "old");
    EXPECT_FALSE(std::filesystem::exists(path("save.unpacking")));
}

// Adds the bet list and the number groups to the saved state, since a transfer from the
// recommendation window writes to both.
class transfer_test : public data_view_commands_test {
protected:
    void SetUp() override {
        data_view_commands_test::SetUp();
        saved_count_ = combo_count;
        saved_groups_ = number_group_conds.count;
        saved_main_ = work_main_count;
        work_main_count = 6;
        // An arbitrary marker, with no bets behind it: a command that leaves the bet list alone
        // must leave 55 here.
        combo_count = 55;
    }
    void TearDown() override {
        combo_count = saved_count_;
        // Putting the count back drops the groups a test has appended.
        number_group_conds.count = saved_groups_;
        work_main_count = saved_main_;
        data_view_commands_test::TearDown();
    }
    // The window exists only as long as the returned object lives. It holds its own copy of the
    // result, so changing r afterwards has no effect until a new window is made.
    provided_request<recommendation_request> window(recommendation_result r) {
        return provided_request<recommendation_request>(
            [r](const recommendation_request&) { return std::optional<recommendation_result>(r); });
    }

private:
    int32_t saved_count_ = 0;
    int32_t saved_groups_ = 0;
    int saved_main_ = 0;
};

// Nobody answers the request here, so not even the saving of the plans is announced.
TEST_F(transfer_test, without_the_window_nothing_happens) {
    run_recommendation_command(host);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(combo_count, 55);
}

TEST_F(transfer_test, closing_without_a_transfer_leaves_the_bet_list_as_it_was) {
    // The window works on lists of its own, so merely looking keeps the user's bets.
    const auto w = window({});
    run_recommendation_command(host);
    EXPECT_EQ(combo_count, 55);
    EXPECT_EQ(log, (log_t{"save plans"}));
}

TEST_F(transfer_test, single_tickets_become_the_bet_list) {
    recommendation_result r;
    r.to_combination = true;
    // Tickets have nine places, but a bet takes the six main numbers: 7, 8 and 9 are dropped from
    // the first and 16 from the second. The unused bytes of a bet are 0.
    r.tickets = {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {10, 11, 12, 13, 14, 15, 16, 0, 0}};
    const auto w = window(r);
    run_recommendation_command(host);
    // The old results are cleared before the new bets are written, and the window is told to show
    // them only once the count is 2.
    EXPECT_EQ(log, (log_t{"clear results", "show bets 2", "save plans"}));
    ASSERT_EQ(combo_count, 2);
    // Bets are numbered from 1, so entry 1 is the first ticket.
    EXPECT_EQ(combo_list[1].bytes, (std::array<uint8_t, 8>{1, 2, 3, 4, 5, 6, 0, 0}));
    EXPECT_EQ(combo_list[2].bytes, (std::array<uint8_t, 8>{10, 11, 12, 13, 14, 15, 0, 0}));
    EXPECT_EQ(rec.texts(), (log_t{"推荐结果已导出到超级组号的投注结果列表中。"}));
}

TEST_F(transfer_test, a_compound_becomes_a_number_group_with_its_list_line) {
    recommendation_result r;
    r.to_combination = true;
    r.compound = true;
    r.compound_numbers[0] = 3;
    r.compound_numbers[1] = 17;
    r.compound_numbers[2] = 30;
    r.compound_count_text = "3";
    // Groups are numbered from 1 as well, so the appended one is found at before + 1.
    const int32_t before = number_group_conds.count;
    {
        // The braces end this window before another is provided with a changed result.
        const auto w = window(r);
        run_recommendation_command(host);
    }
    EXPECT_EQ(log, (log_t{"line 号码组: 3  17  30  ;出现个数: 6  ", "save plans"}));
    ASSERT_EQ(number_group_conds.count, before + 1);
    const tgroup_cond& g = number_group_conds[before + 1];
    EXPECT_EQ(g.number_count, 3);
    EXPECT_EQ(g.number(2), 17);
    EXPECT_EQ(g.hit_count_count(), 1);
    EXPECT_EQ(g.hit_counts[0], 6);
    EXPECT_EQ(g.tolerance, 0);
    EXPECT_EQ(rec.texts(), (log_t{"预测期推荐复式已导出到vava的出号设置中"}));

    log.clear();
    // The text decides how many numbers are taken, not the array: 3, 17 and 30 are still there,
    // yet "0" yields a line without numbers. The group is appended all the same.
    r.compound_count_text = "0";
    {
        const auto w = window(r);
        run_recommendation_command(host);
    }
    EXPECT_EQ(log.front(), "line 号码组: ;出现个数: 6  ");

    // A count that is no number appends nothing.
    log.clear();
    r.compound_count_text = "十二";
    const auto w = window(r);
    // The conversion fails before anything is stored or announced, so the count stays at the two
    // groups appended above.
    EXPECT_THROW(run_recommendation_command(host), conversion_error);
    EXPECT_EQ(number_group_conds.count, before + 2);
    EXPECT_TRUE(log.empty());
}

TEST_F(data_view_commands_test, limit_condition_search_refreshes_the_condition_lists_after_it) {
    const provided_request<condition_search_request> search(
        [&](const condition_search_request&) { log.push_back("search"); });
    run_condition_search_command(host);
    // The lists are refreshed after the search returns, so they show what it may have changed.
    EXPECT_EQ(log, (log_t{"search", "refresh lists", "sound"}));
}

// The same slot without a change does nothing beyond the dialog, while a changed current slot or
// another slot runs the full switch.
TEST_F(data_view_commands_test, the_type_editor_switches_only_to_another_slot_or_a_changed_one) {
    host.type_answer = lottery_type_edit_result{0, false};
    run_lottery_type_command(host);
    EXPECT_EQ(log, (log_t{"type editor 0"}));

    log.clear();
    host.type_answer = lottery_type_edit_result{0, true};
    host.edit = [] { lottery_types[0].main_max = 35; };
    run_lottery_type_command(host);
    // The old type's stores and history are saved before the type step, because afterwards they
    // would be taken for the new type's. History loads before the rebuild, and the remaining
    // stores after it.
    EXPECT_EQ(
        log, (log_t{"type editor 0", "save vergrid_default", "save alarm_settings", "save zhgl_xml", "save predict_xml",
                    "save history", "current_type", "load history", "rebuild_work_set", "load alarm_settings",
                    "load vergrid_default", "load zhgl_xml", "load predict_xml", "classify_newest_draw", "send 1035",
                    "send 1034", "send 1036", "reset conditions", "status"}));

    log.clear();
    host.edit = nullptr;
    host.type_answer = lottery_type_edit_result{2, false};
    data_transform_index = 5;
    run_lottery_type_command(host);
    // The type step here only logs, so cur_lottery_type itself does not move; the test checks the
    // setting the real step reads.
    EXPECT_EQ(cpdatainfo.b_cur_cpindex, 2);  // the type step takes the current type from here
    // Entry 0 is the editor and 1 to 5 are the saves, so the type step comes directly after the
    // last save.
    EXPECT_EQ(log[6], "current_type");
    EXPECT_EQ(data_transform_index, 0);
}

// The default play way "12345" names positions 4 and 5, which a type with three main numbers and
// no extra ones does not have, so it becomes "123".
TEST_F(data_view_commands_test, a_type_without_the_play_way_s_positions_falls_back_to_all_its_numbers) {
    host.type_answer = lottery_type_edit_result{1, true};
    host.edit = [] {
        lottery_types[1].name = "3D";
        lottery_types[1].main_count = 3;
        lottery_types[1].extra_count = 0;
    };
    // The type step of the program derives the counts; here the test does.
    const scoped_step apply(program_step::current_type, [] {
        // Unlike the logging step of the fixture, this one really switches, so the positions are
        // checked against the counts of type 1.
        cur_lottery_type = cpdatainfo.b_cur_cpindex;
        apply_cur_lottery_type();
    });
    run_lottery_type_command(host);
    EXPECT_EQ(cur_lottery_type, 1);
    EXPECT_EQ(cpdatainfo.types[1].str_playway_site, "123");
    EXPECT_EQ(shown().front(), "彩种“3D”没有玩法位置（12345）所指的号码，已改为原始玩法（123）。");
    // Only the new type's play way is replaced; the one left behind keeps its own.
    EXPECT_EQ(cpdatainfo.types[0].str_playway_site, "12345");
}

}  // namespace
