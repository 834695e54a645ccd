// The main window on a program folder: start-up, the pages and their first messages, the close
// question and the saves of the close.
#include <QApplication>
#include <QStackedWidget>
#include <QTabBar>
#include <QElapsedTimer>
#include <QTimer>
#include <QLabel>
#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

#include "store/draw_tables.h"
#include "store/indicator_sets.h"
#include "store/settings.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "shell/alarm_files.h"
#include "shell/messages_ids.h"
#include "shell/page_request.h"
#include "shell/page_table.h"
#include "shell/startup_objects.h"
#include "store/store_registry.h"
#include "shell/ui/main_window_registry.h"
#include "shell/ui/page_registry.h"
#include "shell/ui/placeholder_page.h"
#include "shell/ui/program_sounds.h"
#include "shell/ui/tf_gxsjq.h"
#include "shell/ui/tf_main.h"
#include "shell/ui/tf_vedio.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "support/store/scoped_registration.h"
#include "support/store/work_set_fixture.h"
#include "shell/desktop.h"
#include "support/ui/find_child.h"
#include "support/ui/when_open.h"
#include "support/store/saved_store_state.h"
#include "support/shell/ui/main_window_page.h"
#include "support/shell/ui/menu_entry.h"

namespace {

// The pages whose subsystems are not written yet (the draw-video page is the shell's own).
const char* const page_names[] = {"f_set", "f_zbpx", "f_fxd",     "f_moredb", "f_tjq",
                                  "f_zh",  "f_tdsh", "f_predict", "f_zhgl"};

class main_window_test : public program_folder_test {
    saved_store_state kept_;  // the store's globals as the test found them, put back after it
protected:
    void write_history(const std::string& name) { write_history_file(path("database/basedata0.rec"), name); }
    placeholder_page* stand_in(Tf_main& w, const char* name) {
        return dynamic_cast<placeholder_page*>(page_of(w, name));
    }

    recording_messages rec;
};

TEST_F(main_window_test, first_start_on_an_empty_folder_docks_the_pages_and_opens_the_search_plan_page) {
    std::filesystem::remove_all(path("database"));
    std::filesystem::remove_all(path("save"));
    Tf_main w;
    w.show();
    EXPECT_EQ(w.objectName(), "f_main");
    EXPECT_TRUE(file_exists(path("database/cps.typ")));
    EXPECT_TRUE(file_exists(path("database/basedata0.rec")));
    for (const char* name : page_names) {
        ASSERT_NE(page_of(w, name), nullptr) << name;
        // The pages not written yet stand in and note what they receive.
        if (placeholder_page* p = stand_in(w, name)) {
            EXPECT_EQ(p->received(), (std::vector<int>{msg_lottery_changed, msg_draws_changed, msg_settings_loaded}))
                << name;
        }
    }
    EXPECT_NE(dynamic_cast<Tf_vedio*>(page_of(w, "f_vedio")), nullptr);
    EXPECT_EQ(stand_in(w, "f_zh")->windowTitle(), "vava");
    // A page not built yet says so in one line.
    EXPECT_EQ(stand_in(w, "f_fxd")->findChild<QLabel*>()->text(), "“综合分析”页面尚未提供，暂时不能使用。");
    EXPECT_EQ(child<QStackedWidget>(&w, "Panel1")->currentWidget(), page_of(w, "f_zhgl"));
    EXPECT_EQ(child<QTabBar>(&w, "PageControl1")->tabText(child<QTabBar>(&w, "PageControl1")->currentIndex()),
              "追号攻略");
    EXPECT_TRUE(child<QTabBar>(&w, "PageControl1")->isTabVisible(w.tab_index("ts_tjq")));
    EXPECT_FALSE(child<QTabBar>(&w, "PageControl1")->isTabVisible(w.tab_index("ts_vedio")));
    QApplication::processEvents();
    EXPECT_GT(child<QTabBar>(&w, "PageControl1")->height(), 0);        // the row is laid out again once its tabs appear
    EXPECT_EQ(child<hover_label>(&w, "l_status2_info1")->text(), "");  // empty history: no latest draw
    // The offscreen screen is narrower than 1024 pixels: told once, after the charts and before the
    // indicator sets, whose missing files are reported.
    EXPECT_EQ(rec.texts(), (std::vector<std::string>{"请将分辨率调至1024*768以上，否则某些页面不能完全显示",
                                                     "缺少系统指标集的相关文件。", "缺少自定义指标集的相关文件。"}));
}

TEST_F(main_window_test, answering_no_keeps_the_program_running_and_writes_nothing) {
    Tf_main w;
    w.show();
    rec.answers.push_back(answer::no);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(rec.saw("是否退出本软件？"));
    EXPECT_EQ(rec.log.back().caption, "关闭软件确认");
    EXPECT_FALSE(file_exists(path("save/datainfo.ini")));
    EXPECT_EQ(file_size(path("database/basedata0.rec")), 0);
    EXPECT_NE(page_of(w, "f_zh"), nullptr);
}

TEST_F(main_window_test, answering_yes_saves_in_order_and_closes) {
    Tf_main w;
    w.show();
    rec.answers.push_back(answer::yes);
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(file_exists(path("save/datainfo.ini")));
    EXPECT_EQ(file_size(path("database/basedata0.rec")), 248);  // the placeholder row
    EXPECT_EQ(page_of(w, "f_zh"), nullptr);                     // pages freed
}

TEST_F(main_window_test, a_stored_history_shows_its_newest_draw_and_survives_the_close) {
    write_history("ssq.txt");
    const std::string before = read_file_bytes(path("database/basedata0.rec"));
    Tf_main w;
    w.show();
    const std::string label = child<hover_label>(&w, "l_status2_info1")->text().toStdString();
    EXPECT_EQ(label.rfind(" 期号:2026096 奖号:", 0), 0u) << label;
    rec.answers.push_back(answer::yes);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(read_file_bytes(path("database/basedata0.rec")), before);
}

TEST_F(main_window_test, a_damaged_history_is_reported_and_left_as_it_was_at_close) {
    const std::string damaged(300, 'x');
    write_file_atomic(path("database/basedata0.rec"), damaged);
    Tf_main w;
    w.show();
    ASSERT_FALSE(rec.texts().empty());
    EXPECT_NE(rec.texts()[0].find("basedata0.rec"), std::string::npos);
    rec.answers.push_back(answer::yes);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(read_file_bytes(path("database/basedata0.rec")), damaged);
}

class failing_page final : public QWidget, public message_receiver {
public:
    explicit failing_page(QWidget* owner) : QWidget(owner) {}
    void handle_message(int message) override { throw std::runtime_error("统计区出错 " + std::to_string(message)); }
};

TEST_F(main_window_test, a_page_that_throws_does_not_stop_the_broadcast) {
    register_page_factory("f_tjq", [](QWidget* owner) {
        auto* p = new failing_page(owner);
        return page_window{p, p};
    });
    Tf_main w;
    w.show();
    for (const char* name : page_names) page_of(w, name);  // each hears the start's messages when made
    register_page_factory("f_tjq", {});
    EXPECT_TRUE(rec.saw("统计区出错 1035"));
    EXPECT_TRUE(rec.saw("统计区出错 1036"));
    w.send_to_pages(msg_draws_changed);
    EXPECT_TRUE(rec.saw("统计区出错 1034"));
    // The pages after it in the order still heard every message.
    EXPECT_EQ(stand_in(w, "f_zbpx")->received().size(), 4u);

    w.send_to_chart_pages(msg_draws_changed);
    EXPECT_EQ(stand_in(w, "f_fxd")->received().back(), msg_draws_changed);
    EXPECT_EQ(stand_in(w, "f_moredb")->received().size(), 5u);
    EXPECT_EQ(stand_in(w, "f_zh")->received().size(), 4u);  // not a chart page
}

TEST_F(main_window_test, the_start_makes_only_the_page_it_opens_and_the_others_when_first_needed) {
    int combination_pages_made = 0;  // the stand-in is docked in its place
    const scoped_registration<page_factory> counted(page_windows(), "f_zh", [&](QWidget*) {
        ++combination_pages_made;
        return page_window{};
    });
    Tf_main w;
    EXPECT_EQ(page_of(w, "f_zh"), nullptr);  // nothing reaches the pages before the show handler
    w.show();
    for (const page_def& p : page_table()) EXPECT_EQ(w.page_made(p.name), p.name == "f_zhgl") << p.name;

    // A message sent while a page is not made waits for nobody; the page made later stands as if
    // it had been made at the start and then hears what comes after.
    w.quick_update();
    auto* tjq = stand_in(w, "f_tjq");
    ASSERT_NE(tjq, nullptr);
    EXPECT_EQ(tjq->received(), (std::vector<int>{msg_lottery_changed, msg_draws_changed, msg_settings_loaded}));
    w.send_to_chart_pages(msg_draws_changed);
    EXPECT_EQ(tjq->received().back(), msg_draws_changed);
    EXPECT_EQ(page_of(w, "f_tjq"), tjq);  // made once

    // Shown through its tab or its menu entry, a page is made then.
    EXPECT_FALSE(w.page_made("f_tdsh"));
    child<QTabBar>(&w, "PageControl1")->setCurrentIndex(w.tab_index("ts_tdsh"));
    ASSERT_TRUE(w.page_made("f_tdsh"));
    EXPECT_EQ(child<QStackedWidget>(&w, "Panel1")->currentWidget(), page_of(w, "f_tdsh"));
    EXPECT_TRUE(choose_menu_entry(w, "n_set"));
    EXPECT_EQ(child<QStackedWidget>(&w, "Panel1")->currentWidget(), page_of(w, "f_set"));
    // Asked for by another subsystem (a request names the page).
    EXPECT_FALSE(w.page_made("f_moredb"));
    ask(page_request{"f_moredb"});
    EXPECT_TRUE(w.page_made("f_moredb"));
    EXPECT_EQ(page_of(w, "no_such_page"), nullptr);
    EXPECT_EQ(combination_pages_made, 0);

    // The close makes the page whose own settings it writes, then frees them all; none is made
    // again after that.
    rec.answers.push_back(answer::yes);
    ASSERT_TRUE(w.close());
    EXPECT_EQ(combination_pages_made, 1);
    EXPECT_EQ(page_of(w, "f_zh"), nullptr);
    EXPECT_FALSE(w.page_made("f_tjq"));
}

TEST_F(main_window_test, an_end_without_the_close_also_makes_the_page_whose_settings_it_writes) {
    int combination_pages_made = 0;
    const scoped_registration<page_factory> counted(page_windows(), "f_zh", [&](QWidget*) {
        ++combination_pages_made;
        show_message("缺少高级条件的相关文件。");  // as the page says when a file of its own is missing
        return page_window{};
    });
    Tf_main w;
    w.show();
    EXPECT_EQ(combination_pages_made, 0);
    rec.clear();
    w.save_unattended();
    EXPECT_EQ(combination_pages_made, 1);
    EXPECT_TRUE(w.page_made("f_zh"));
    // Made only for the save: what it says when made waits until the user first opens it.
    EXPECT_TRUE(rec.log.empty());
    ASSERT_TRUE(w.click_menu_item("n_zh"));
    EXPECT_EQ(rec.texts(), std::vector<std::string>{"缺少高级条件的相关文件。"});
    ASSERT_TRUE(w.click_menu_item("n_zhgl"));
    ASSERT_TRUE(w.click_menu_item("n_zh"));
    EXPECT_EQ(rec.texts().size(), 1u);
    EXPECT_EQ(combination_pages_made, 1);
}

TEST_F(main_window_test, choosing_a_tab_brings_its_page_to_the_front) {
    Tf_main w;
    w.show();
    child<QTabBar>(&w, "PageControl1")->setCurrentIndex(w.tab_index("ts_tjq"));
    EXPECT_EQ(child<QStackedWidget>(&w, "Panel1")->currentWidget(), page_of(w, "f_tjq"));
    w.open_page("vava");
    EXPECT_EQ(child<QStackedWidget>(&w, "Panel1")->currentWidget(), page_of(w, "f_zh"));
    EXPECT_EQ(child<QTabBar>(&w, "PageControl1")->tabText(child<QTabBar>(&w, "PageControl1")->currentIndex()), "vava");
}

}  // namespace

#include <QEventLoop>
#include <thread>

namespace {

TEST_F(main_window_test, a_new_draw_from_the_worker_runs_the_quick_update_on_the_gui_thread) {
    Tf_main w;
    w.show();
    std::thread::id rebuilt_on;
    const scoped_step rebuild(program_step::rebuild_work_set, [&] { rebuilt_on = std::this_thread::get_id(); });
    std::string sound;
    const scoped_slot<std::function<void(const std::string&)>> player(desktop().play_sound,
                                                                      [&](const std::string& file) { sound = file; });
    const std::size_t before = stand_in(w, "f_zh")->received().size();

    QEventLoop loop;
    std::thread worker([&] {
        w.send_new_draw_from_worker();  // returns only after the GUI thread handled it
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    EXPECT_EQ(rebuilt_on, std::this_thread::get_id());
    EXPECT_EQ(stand_in(w, "f_zh")->received().size(), before + 1);
    EXPECT_EQ(stand_in(w, "f_zh")->received().back(), msg_draws_changed);
    EXPECT_EQ(sound, "sound/dingdong.wav");
}

}  // namespace

namespace {

TEST_F(main_window_test, a_settings_file_that_stops_the_start_leaves_every_file_as_it_was) {
    write_history("ssq.txt");
    std::filesystem::create_directories(path("save/datainfo.ini"));  // cannot be read
    const std::string history = read_file_bytes(path("database/basedata0.rec"));
    Tf_main w;
    w.show();
    ASSERT_FALSE(rec.texts().empty());
    EXPECT_EQ(w.startup().failed_step(), "datainfo");
    EXPECT_NE(page_of(w, "f_zhgl"), nullptr);  // the window still comes up with its pages

    // The draw maintenance window refuses edits of a history that was never loaded: they could
    // not be saved.
    rec.clear();
    {
        const open_watch maintenance(f_gxsjq());
        choose_menu_entry(w, "n_gxsjq");
        EXPECT_FALSE(maintenance.opened());
    }
    ASSERT_EQ(rec.texts().size(), 1u);
    EXPECT_NE(rec.texts()[0].find("开奖数据"), std::string::npos) << rec.texts()[0];

    rec.answers.push_back(answer::yes);
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(std::filesystem::is_directory(path("save/datainfo.ini")));
    EXPECT_EQ(read_file_bytes(path("database/basedata0.rec")), history);
}

TEST_F(main_window_test, an_end_by_signal_or_logout_saves_the_loaded_stores_without_asking) {
    write_history("ssq.txt");
    Tf_main w;
    w.show();
    rec.clear();
    cpdatainfo.i_skin_index = 5;
    base_set.last();
    base_set.append();
    base_set.set_field(0, 2026097);
    w.save_unattended();
    EXPECT_TRUE(rec.log.empty());  // no question, no wait box, no message
    EXPECT_EQ(ini_file(path("save/datainfo.ini")).read_integer("cp_show", "i_skin_index", 0), 5);
    EXPECT_EQ(file_size(path("database/basedata0.rec")), (3493 + 1) * 248);

    // After the close has saved and emptied its stores, a late end writes nothing over them.
    rec.answers.push_back(answer::yes);
    ASSERT_TRUE(w.close());
    cpdatainfo.i_skin_index = 7;
    w.save_unattended();
    EXPECT_EQ(ini_file(path("save/datainfo.ini")).read_integer("cp_show", "i_skin_index", 0), 5);
}

TEST_F(main_window_test, after_the_self_update_has_saved_and_installed_its_end_writes_nothing) {
    write_history("ssq.txt");
    Tf_main w;
    w.show();
    const std::string history = read_file_bytes(path("database/basedata0.rec"));
    ASSERT_TRUE(w.shutdown().save_stores());
    // The update now replaces files, such as the history, and ends the program.
    write_file_atomic(path("database/basedata0.rec"), history.substr(0, 248));
    base_set.last();
    base_set.append();
    base_set.set_field(0, 2026097);
    w.shutdown().stop_saving();
    w.save_unattended();
    EXPECT_EQ(file_size(path("database/basedata0.rec")), 248);
}

TEST_F(main_window_test, a_poll_interval_of_0_means_no_poll) {
    write_file_atomic(path("save/datainfo.ini"), "[direct_update]\r\nb_allow=1\r\ni_interval=0\r\n");
    Tf_main w;
    int ticks = 0;
    QObject::connect(child<QTimer>(&w, "timer_nadrel"), &QTimer::timeout, [&ticks] { ++ticks; });
    w.show();
    EXPECT_FALSE(child<QTimer>(&w, "timer_nadrel")->isActive());
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 100) QApplication::processEvents();
    EXPECT_EQ(ticks, 0);
}

TEST_F(main_window_test, a_byte_setting_out_of_range_does_not_stop_the_start) {
    write_history("ssq.txt");
    write_file_atomic(path("save/datainfo.ini"), "[cp0]\r\nb_permstyle=300\r\n");
    Tf_main w;
    w.show();
    EXPECT_TRUE(w.startup().failed_step().empty());
    EXPECT_TRUE(rec.saw_containing("b_permstyle"));
    EXPECT_EQ(base_set.record_count(), static_cast<int32_t>(read_history_text("ssq.txt").size()));
    EXPECT_EQ(child<hover_label>(&w, "l_status2_info1")->text().toStdString().rfind(" 期号:2026096", 0), 0u);
}

}  // namespace

namespace {

TEST_F(main_window_test, sounds_come_from_the_program_folder_and_a_missing_one_is_silent) {
    Tf_main w;
    ASSERT_TRUE(desktop().play_sound.has());  // the shell's install gives the click sound a player
    EXPECT_FALSE(play_program_sound("sound/mousedown.wav"));
    desktop().play_sound("sound/mousedown.wav");  // nothing there: no message, nothing played
    EXPECT_TRUE(rec.texts().empty());

    // A short silent PCM wave file.
    std::string wav = "RIFF";
    const auto le32 = [&wav](uint32_t v) {
        for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const auto le16 = [&wav](uint16_t v) {
        for (int i = 0; i < 2; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const uint32_t samples = 800;
    le32(36 + samples * 2);
    wav += "WAVEfmt ";
    le32(16);
    le16(1);
    le16(1);
    le32(8000);
    le32(16000);
    le16(2);
    le16(16);
    wav += "data";
    le32(samples * 2);
    wav += std::string(samples * 2, '\0');
    make_folders(path("sound"));
    write_file_atomic(path("sound/dingdong.wav"), wav);
    EXPECT_TRUE(play_program_sound("sound/dingdong.wav"));
}

}  // namespace
