// The windows of the draw poll, the self-update, the frequency counter, the draw-video page and the
// splash, on a program folder with the real 双色球 history. With ORVANTA_SCREENSHOTS set, each test
// leaves a screenshot of its window there.
#include <dlfcn.h>
#include <sys/stat.h>

#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "support/platform/build_paths.h"
#include "store/evaluation_state.h"
#include "store/lottery_types.h"
#include "store/procinfo.h"
#include "store/settings.h"
#include "store/t_s_dm.h"
#include "platform/files.h"
#include "shell/messages_ids.h"
#include "shell/server_info.h"
#include "shell/ui/draw_poll_host.h"
#include "shell/ui/main_window_registry.h"
#include "shell/ui/placeholder_page.h"
#include "shell/frequency_counter.h"
#include "shell/ui/skins.h"
#include "shell/ui/tf_hmtj.h"
#include "shell/ui/tf_inform.h"
#include "shell/ui/tf_main.h"
#include "shell/ui/tf_runpic.h"
#include "shell/ui/tf_updatefile.h"
#include "shell/ui/tf_vedio.h"
#include "support/platform/feed_server.h"
#include "support/platform/signing_keys.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "shell/desktop.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/store/saved_store_state.h"
#include "support/shell/ui/main_window_page.h"

namespace {

namespace fs = std::filesystem;

// Runs the event loop until the condition holds (at most ten seconds).
bool spin_until(const std::function<bool()>& condition) {
    // A timeout gives false instead of failing, so callers wrap the call in ASSERT_TRUE. The
    // condition runs many times and once more at the end, so it must be cheap and free of side
    // effects.
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// Since kept_ is a member, it is built before SetUp runs and destroyed after TearDown. Tests may
// therefore overwrite the store's globals without undoing it themselves.
class poll_update_windows_test : public program_folder_test {
    saved_store_state kept_;  // the store's globals as the test found them, put back after it
protected:
    // Turns the text history into the record file under database, one appended row per draw. The
    // base SetUp runs first because path() points into the folder it prepares.
    void SetUp() override {
        program_folder_test::SetUp();
        t_s_dm t;
        t.set_file_name(path("database/basedata0.rec"));
        for (const auto& d : read_history_text("ssq.txt")) {
            t.append();
            t.set_field(0, d.issue);
            // Field 0 holds the issue, so number i goes to field i + 1: a draw of seven numbers
            // fills fields 1 to 7.
            for (std::size_t i = 0; i < d.numbers.size(); ++i) t.set_field(static_cast<int>(i) + 1, d.numbers[i]);
        }
        t.post();
    }
    void TearDown() override {
        // The notice can outlive the main window of the test that raised it, so it is deleted
        // here, or the next test would find it still there. Tests that never raise one leave
        // f_inform() null.
        if (f_inform()) delete f_inform();
        program_folder_test::TearDown();
    }
    recording_messages rec;
};

// ---- The draw poll and its notice ----

class draw_poll_window_test : public poll_update_windows_test {
protected:
    // Puts a fake library in the program folder and keeps its two control functions, one that sets
    // the next answer and one that counts the calls. The poll is then driven without the real
    // library.
    void SetUp() override {
        poll_update_windows_test::SetUp();
        const std::string library = path("database/libnadrel.so");
        fs::copy_file(fake_nadrel_library(), library, fs::copy_options::overwrite_existing);
        ::chmod(library.c_str(), 0755);
        // Opening the same file twice in one process gives the same module, so an answer set
        // through this handle is the one the poll reads. Holding the handle for the whole test
        // also keeps the module loaded, with its answer and call count, if the poll closes its
        // own.
        module_ = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
        // A fatal failure here skips the test body, but TearDown still runs, which is why it
        // checks module_ before closing it.
        ASSERT_NE(module_, nullptr);
        // With RTLD_LOCAL the library's symbols do not join the global scope, so both functions
        // are looked up through the handle.
        answer_ = reinterpret_cast<void (*)(bool, const char*)>(::dlsym(module_, "fake_nadrel_answer"));
        calls_ = reinterpret_cast<int (*)()>(::dlsym(module_, "fake_nadrel_calls"));
    }
    void TearDown() override {
        // The switch is global, and leaving it on would make a later test update silently instead
        // of showing its notice.
        cpdatainfo.b_auto_gxsjq = 0;
        if (module_) ::dlclose(module_);
        poll_update_windows_test::TearDown();
    }
    // The main window with its draw poll, the type named 双色球, shown.
    draw_poll_host* start(Tf_main& w) {
        // A tick polls only while one of the program's windows is active. A test run cannot count
        // on having the focus, so the question is answered with a fixed true.
        draw_poll_host* host = &draw_poll_of(w);
        host->main_or_alarm_window_active = [] { return true; };
        w.show();
        lottery_types[cur_lottery_type].name = "双色球";
        return host;
    }
    void* module_ = nullptr;
    void (*answer_)(bool, const char*) = nullptr;
    int (*calls_)() = nullptr;
};

TEST_F(draw_poll_window_test, a_newer_draw_shows_the_notice_in_the_bottom_right_corner) {
    Tf_main w;
    std::vector<std::string> sounds;
    // set() hands back the former player, which is put back at the end. The new one writes into
    // the local list sounds, so it must not stay installed after this test.
    const auto previous = desktop().play_sound.set([&](const std::string& s) { sounds.push_back(s); });
    draw_poll_host* host = start(w);
    answer_(true, "2026097 03,08,15,21,27,33|09 2026-08-20 21:15:00");
    // The tick is called directly, so the test need not wait for the timer's interval.
    host->timer_nadrelTimer();
    // The notice exists only once a draw has been found, so f_inform() is tested for null before
    // it is asked whether it is visible.
    ASSERT_TRUE(spin_until([&] { return host->poll().idle() && f_inform() && f_inform()->isVisible(); }));
    Tf_inform* notice = f_inform();
    // The answer is split at its blanks: 2026097 becomes the issue and 03,08,15,21,27,33|09 the
    // numbers, while the date and time do not appear in the text.
    EXPECT_EQ(notice->info_text(), QStringLiteral("第【2026097】期 开奖号码【03,08,15,21,27,33|09】"));
    auto* l_info = child<QLabel>(notice, "l_info");
    auto* l_status_info1 = child<hover_label>(notice, "l_status_info1");
    // The text comes from the library's answer, and as plain text any markup in it is shown
    // literally.
    EXPECT_EQ(l_info->textFormat(), Qt::PlainText);
    EXPECT_EQ(sounds.back(), "sound/dingdong.wav");
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::right() is the last pixel inside the rectangle. On a work area 1920 wide starting at
    // 0 it is 1919, so the notice ends at 1918 and leaves one pixel free; the bottom edge follows
    // the same rule.
    EXPECT_EQ(notice->geometry().right(), work.right() - 1);
    EXPECT_EQ(notice->geometry().bottom(), work.bottom() - 1);
    // The notice must not take the keyboard focus from the window the user is working in, yet must
    // stay above it.
    EXPECT_TRUE(notice->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(notice->windowFlags() & Qt::WindowStaysOnTopHint);
    // Every label fits the window.
    for (QWidget* child : {static_cast<QWidget*>(l_info), static_cast<QWidget*>(l_status_info1)})
        EXPECT_TRUE(notice->rect().contains(child->geometry())) << child->objectName().toStdString();
    save_screenshot(notice, "notice");

    // "快速更新" runs the quick update (every page hears of the draws) and hides the notice.
    auto* zh = dynamic_cast<placeholder_page*>(page_of(w, "f_zh"));
    // Pages may already have received messages while the window started, so the test compares with
    // this count and not with zero.
    const std::size_t before = zh->received().size();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers the press before it returns, so the results can be checked at once. The
    // press alone triggers the update; no release is sent.
    QApplication::sendEvent(l_status_info1, &press);
    EXPECT_FALSE(notice->isVisible());
    ASSERT_EQ(zh->received().size(), before + 1);
    EXPECT_EQ(zh->received().back(), msg_draws_changed);

    // A later poll without a newer draw hides a notice on show.
    notice->show_notice(QStringLiteral("x"));
    answer_(false, "2026096 01,02,03,04,05,06|07 x");
    host->timer_nadrelTimer();
    ASSERT_TRUE(spin_until([&] { return host->poll().idle() && !notice->isVisible(); }));
    // The answer has to be queued before close(), because the question asked on closing is
    // answered from this list.
    rec.answers.push_back(answer::yes);
    w.close();
    desktop().play_sound.set(previous);
}

// With the automatic switch on, a newer draw goes straight to the pages: one message, one library
// call and no visible notice.
TEST_F(draw_poll_window_test, automatic_update_runs_the_quick_update_once_without_a_notice) {
    Tf_main w;
    draw_poll_host* host = start(w);
    cpdatainfo.b_auto_gxsjq = 1;
    answer_(true, "2026097 03,08,15,21,27,33|09 2026-08-20");
    auto* zh = dynamic_cast<placeholder_page*>(page_of(w, "f_zh"));
    const std::size_t before = zh->received().size();
    host->timer_nadrelTimer();
    ASSERT_TRUE(spin_until([&] { return host->poll().idle(); }));
    host->poll().wait();
    EXPECT_EQ(zh->received().size(), before + 1);
    // Both outcomes are accepted: the notice was never created, or it exists but is hidden.
    EXPECT_TRUE(!f_inform() || !f_inform()->isVisible());
    EXPECT_EQ(calls_(), 1);
    rec.answers.push_back(answer::yes);
    w.close();
}

// Tries three ticks, each blocked by a different condition. The prepared answer holds a newer
// draw, so a poll that slipped through would show up in the call count checked at the end.
TEST_F(draw_poll_window_test, no_poll_with_an_interval_of_zero_or_polling_off_or_another_window_active) {
    Tf_main w;
    draw_poll_host* host = start(w);
    answer_(true, "2026097 03,08,15,21,27,33|09 x");
    cpdatainfo.i_interval = 0;
    // The timer is started by hand so that the check below proves the tick stopped it; with an
    // interval of zero there is nothing to wait for.
    child<QTimer>(&w, "timer_nadrel")->start(1000);
    host->timer_nadrelTimer();
    EXPECT_FALSE(child<QTimer>(&w, "timer_nadrel")->isActive());
    // The interval is valid again, so the next tick can only be held back by b_allow, and the one
    // after it only by the inactive window.
    cpdatainfo.i_interval = 60000;
    cpdatainfo.b_allow = 0;
    host->timer_nadrelTimer();
    cpdatainfo.b_allow = 1;
    host->main_or_alarm_window_active = [] { return false; };
    host->timer_nadrelTimer();
    EXPECT_TRUE(host->poll().idle());
    EXPECT_EQ(calls_(), 0);
    rec.answers.push_back(answer::yes);
    w.close();
}

TEST_F(draw_poll_window_test, while_a_job_runs_no_poll_starts_and_a_new_draw_waits_for_its_end) {
    Tf_main w;
    draw_poll_host* host = start(w);
    cpdatainfo.b_auto_gxsjq = 1;
    answer_(true, "2026097 03,08,15,21,27,33|09 2026-08-20");
    auto* zh = dynamic_cast<placeholder_page*>(page_of(w, "f_zh"));
    const std::size_t before = zh->received().size();
    {
        // The freeze lasts as long as this object, so the block stands for a running job and its
        // closing brace for the job's end.
        const type_state_freeze job;
        host->timer_nadrelTimer();  // the tick is lost
        EXPECT_TRUE(host->poll().idle());
        EXPECT_EQ(calls_(), 0);
    }
    // No events are processed between this tick and the next block, so the poll starts freely but
    // its result is handled under the new freeze.
    host->timer_nadrelTimer();
    {
        // The poll finds the draw while a job runs: the quick update (a rebuild of the working
        // set) waits until the job has ended.
        const type_state_freeze job;
        ASSERT_TRUE(spin_until([&] { return host->poll().idle(); }));
        host->poll().wait();
        // Gives a wrongly queued update the chance to run; without this the unchanged count would
        // prove little.
        QApplication::processEvents();
        EXPECT_EQ(zh->received().size(), before);
    }
    ASSERT_TRUE(spin_until([&] { return zh->received().size() == before + 1; }));
    EXPECT_EQ(zh->received().back(), msg_draws_changed);
    // Still one call: the postponed update uses the draw already found and does not poll again.
    EXPECT_EQ(calls_(), 1);
    rec.answers.push_back(answer::yes);
    w.close();
}

// ---- The update dialog ----

class update_dialog_test : public poll_update_windows_test {
protected:
    // Prepares a dialog that trusts the test's own key pair, starts from version 1.0, and counts
    // saves and quits. The quit hook matters most, as really ending the program would end the test
    // run.
    void SetUp() override {
        poll_update_windows_test::SetUp();
        data_version = 1.0;
        write_file_atomic(path("database/procinfo.ini"), "[basic]\r\nf_proc_bbh=1\r\n");
        dialog.hooks.public_key = keys.public_key();
        dialog.hooks.save_stores = [this] {
            ++saves;
            return true;
        };
        dialog.hooks.quit_program = [this] { ++quits; };
    }
    void TearDown() override {
        // data_version is a global that a successful install raises, so it is set back for the
        // next test.
        data_version = 1.0;
        poll_update_windows_test::TearDown();
    }
    // The signature is offered under the file's name with .sig added. For an unsigned file no
    // reply is set up for that address.
    void serve(const std::string& name, const std::string& data, bool signed_file) {
        server.set_reply_for("/dl/" + name, {200, data, false});
        if (signed_file) server.set_reply_for("/dl/" + name + ".sig", {200, keys.sign(data), false});
    }
    QPushButton* next() const { return child<QPushButton>(&dialog, "btn_next"); }
    QPushButton* cancel() const { return child<QPushButton>(&dialog, "btn_cancel"); }
    std::string caption() const { return next()->text().toStdString(); }

    // Members are destroyed in reverse order, so the dialog goes before the server and the keys it
    // works with.
    feed_server server;
    signing_keys keys;
    Tf_updatefile dialog;
    int saves = 0;
    int quits = 0;
};

TEST_F(update_dialog_test, download_then_install_saves_first_and_ends_the_program) {
    serve("orvanta.bin", "new program", true);
    serve("setup.run", "installer", true);
    // Entries are separated by | and their fields by commas; the second field is the target name
    // and the third the version. The other string is the address the names are appended to.
    dialog.begin({"orvanta.bin,orvanta.bin,1.5,n|setup.run,setup.run,1.6,r", server.base_address() + "/dl/"});
    dialog.show();
    EXPECT_EQ(caption(), "开始下载");
    EXPECT_TRUE(cancel()->isEnabled());
    save_screenshot(&dialog, "update_dialog");

    rec.answers.push_back(answer::yes);  // the warning that the program closes without its saves
    next()->click();
    // The count is already 1 right after the click, so the stores are saved before the download
    // has finished.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(rec.log.front().kind, "yes_no");
    EXPECT_EQ(caption(), "正下载文件..");
    // During the download both buttons are disabled, so it can be neither started twice nor
    // discarded.
    EXPECT_FALSE(next()->isEnabled());
    EXPECT_FALSE(cancel()->isEnabled());
    // Staged means downloaded but not yet in place; the second click on the same button copies the
    // files into the program folder.
    ASSERT_TRUE(spin_until([&] { return dialog.stage() == update_stage::staged; }));
    EXPECT_EQ(caption(), "打开文件");
    EXPECT_TRUE(next()->isEnabled());
    EXPECT_FALSE(cancel()->isEnabled());
    save_screenshot(&dialog, "update_dialog_staged");

    next()->click();
    EXPECT_EQ(read_file_bytes(path("orvanta.bin")), "new program");
    EXPECT_EQ(read_file_bytes(path("setup.run")), "installer");
    // 1.6 is both the last and the highest version in the list; the first entry carries 1.5.
    EXPECT_DOUBLE_EQ(data_version, 1.6);
    EXPECT_TRUE(rec.saw("即将退出软件。待退出软件后，用户可使用新下载的文件进行安装。"));
    EXPECT_FALSE(fs::exists(path("updt")));
    EXPECT_EQ(quits, 1);
}

// Mixes a signed file, an unsigned one and one whose target leads out of the program folder, to
// show that one bad signature stops the whole installation.
TEST_F(update_dialog_test, an_unsigned_file_is_refused_listed_and_nothing_changes) {
    serve("good.bin", "good", true);
    serve("bad.bin", "bad", false);
    dialog.begin({"good.bin,good.bin,2,n|bad.bin,bad.bin,2,n|evil,../evil,3,r", server.base_address() + "/dl/"});
    rec.answers.push_back(answer::yes);
    next()->click();
    // A missing signature does not fail the download stage; the outcome is checked after the
    // second click.
    ASSERT_TRUE(spin_until([&] { return dialog.stage() == update_stage::staged; }));
    next()->click();
    // Guards the index below: text 0 is the warning question and text 1 names the skipped entry.
    ASSERT_GE(rec.texts().size(), 2u);
    EXPECT_NE(rec.texts()[1].find("../evil"), std::string::npos);  // the skipped entry, told first
    EXPECT_TRUE(rec.saw("以下文件未通过签名校验，已删除。为避免新旧文件混用，本次没有复制任何文件：\nbad.bin"));
    // good.bin has a valid signature and is still not copied, because the files are installed
    // together or not at all.
    EXPECT_FALSE(file_exists(path("good.bin")));
    EXPECT_FALSE(fs::exists(path("updt")));
    EXPECT_DOUBLE_EQ(data_version, 1.0);
    EXPECT_EQ(quits, 0);
}

TEST_F(update_dialog_test, a_failed_download_is_told_and_the_discard_button_comes_back) {
    server.set_reply_for("/dl/a.bin", {404, "", false});
    dialog.begin({"a.bin,a.bin,2,n", server.base_address() + "/dl/"});
    rec.answers.push_back(answer::yes);
    next()->click();
    ASSERT_TRUE(spin_until([&] { return dialog.stage() == update_stage::failed; }));
    EXPECT_TRUE(rec.saw("下载文件失败：a.bin（HTTP 404）"));
    EXPECT_TRUE(cancel()->isEnabled());
    // After a failure the install button stays disabled, so a partly downloaded set cannot be
    // installed.
    EXPECT_FALSE(next()->isEnabled());
}

TEST_F(update_dialog_test, saying_no_to_the_warning_downloads_and_saves_nothing) {
    serve("a.bin", "a", true);
    dialog.begin({"a.bin,a.bin,2,n", server.base_address() + "/dl/"});
    rec.answers.push_back(answer::no);
    next()->click();
    // Refusing is handled within the click, so no waiting is needed. The empty request list shows
    // that the server was not even contacted.
    EXPECT_EQ(dialog.stage(), update_stage::start);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(server.paths().empty());
}

// ---- Frequency counter, draw-video page, splash ----

TEST_F(poll_update_windows_test, frequency_counter_counts_the_pasted_groups) {
    Tf_main w;
    w.show();
    Tf_hmtj* counter = f_hmtj();
    EXPECT_EQ(counter->parentWidget(), nullptr);  // its own window on the desktop
    counter->show();
    auto* e_qzfrom = child<QLineEdit>(counter, "e_qzfrom");
    auto* e_qzto = child<QLineEdit>(counter, "e_qzto");
    auto* memo1 = child<QPlainTextEdit>(counter, "memo1");
    // The range starts out as the main-number range of the current lottery type, taken from the
    // globals.
    EXPECT_EQ(e_qzfrom->text(), QString::number(main_min));
    EXPECT_EQ(e_qzto->text(), QString::number(main_max));
    e_qzfrom->setText("1");
    e_qzto->setText("4");
    // Mixes blanks, a comma, a semicolon and a line break as separators. The counter rewrites the
    // text with single blanks but keeps the lines.
    memo1->setPlainText("01 02 03\n02,03;04");
    child<QPushButton>(counter, "Button1")->click();
    EXPECT_EQ(memo1->toPlainText(), "01 02 03\n02 03 04");
    // Six numbers over the four values 1 to 4 average 1.5, shown as 1. 01 and 04 occur once, 02
    // and 03 twice, and the line for zero stays empty because every value occurs.
    EXPECT_EQ(child<QPlainTextEdit>(counter, "Memo2")->toPlainText(),
              "======一共6次，平均1次=====\n共0次:\n共1次:01,04,\n共2次:02,03,");
    e_qzfrom->setText("1");
    e_qzto->setText("33");
    memo1->setPlainText("03 08 15 21 27 33\n01 08 12 21 30 33\n05,08,15,19,21,32");
    child<QPushButton>(counter, "Button1")->click();
    save_screenshot(counter, "frequency_counter");
    e_qzto->setText("x");
    child<QPushButton>(counter, "Button1")->click();
    EXPECT_TRUE(rec.saw("'x' 不是有效的整数"));
    // The counter has no parent widget to delete it, so the test does.
    delete counter;
    rec.answers.push_back(answer::yes);
    w.close();
}

TEST_F(poll_update_windows_test, frequency_counter_wears_the_skin_says_when_nothing_is_to_count_and_closes_on_esc) {
    activate_skin(0);  // 经典蓝: its windows are #eef3fa
    Tf_hmtj* counter = f_hmtj();
    counter->show();
    // grab() renders the widget itself, so windows lying over it do not matter. The pixel near the
    // corner is plain background.
    EXPECT_EQ(counter->grab().toImage().pixelColor(3, 3), QColor("#eef3fa"));
    save_screenshot(counter, "frequency_counter_skinned");
    auto* memo1 = child<QPlainTextEdit>(counter, "memo1");
    auto* result = child<QPlainTextEdit>(counter, "Memo2");
    // An old result is put in place to show that a refused count leaves it untouched.
    result->setPlainText("======一共6次，平均1次=====");
    // Covers an empty text and one made of separators only; both hold no number.
    for (const char* typed : {"", " ,;\n  \n"}) {
        rec.clear();
        memo1->setPlainText(typed);
        child<QPushButton>(counter, "Button1")->click();
        EXPECT_EQ(rec.texts(), std::vector<std::string>{frequency_counter_no_numbers_text}) << typed;
        EXPECT_EQ(result->toPlainText(), "======一共6次，平均1次=====");
    }
    // The key goes to the text field, not the window, so this also shows that Esc works while the
    // user is typing.
    QTest::keyClick(memo1, Qt::Key_Escape);
    EXPECT_FALSE(counter->isVisible());
    // The skin applies to the whole application and would otherwise colour the windows of later
    // tests.
    deactivate_skin();
    delete counter;
}

TEST_F(poll_update_windows_test, video_page_opens_the_type_page_or_a_blank_page) {
    qputenv("ORVANTA_VIDEO_HOST", "http://video.test");
    Tf_vedio page;
    std::vector<std::string> opened;
    page.open_url = [&](const std::string& url) { opened.push_back(url); };
    // Replaces the network check, so the test alone decides whether a page counts as reachable.
    page.reachable = [](const std::string&) { return true; };
    lottery_types[cur_lottery_type].name = "重庆时时彩";
    page.resize(800, 300);
    page.show();
    ASSERT_TRUE(spin_until([&] { return !opened.empty(); }));
    EXPECT_EQ(opened.back(), "http://video.test/Assist/BonusVideo.aspx?lt=4");
    EXPECT_EQ(page.current_address(), "http://video.test/Assist/BonusVideo.aspx?lt=4");
    save_screenshot(&page, "video_page");

    // An unreachable page falls back to the blank page and opens nothing.
    page.reachable = [](const std::string&) { return false; };
    child<QPushButton>(&page, "Button2")->click();
    ASSERT_TRUE(spin_until([&] { return page.current_address() == "about:blank"; }));
    EXPECT_EQ(opened.size(), 1u);

    // A type change reaches the visible page.
    lottery_types[cur_lottery_type].name = "双色球";
    page.reachable = [](const std::string&) { return true; };
    page.handle_message(msg_lottery_changed);
    EXPECT_EQ(page.current_address(), "about:blank");
    EXPECT_EQ(opened.size(), 1u);
    qunsetenv("ORVANTA_VIDEO_HOST");
}

TEST_F(poll_update_windows_test, splash_stays_a_moment_and_a_click_closes_it) {
    // QPointer turns null when the object is deleted, which lets the last check see that the
    // splash has deleted itself.
    QPointer<Tf_runpic> splash = new Tf_runpic;
    splash->show();
    EXPECT_EQ(splash->size(), QSize(400, 295));
    save_screenshot(splash, "splash");
    splash->finish_after_start();
    EXPECT_TRUE(splash->isVisible());  // a fast start does not merely flash it
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(splash, &press);
    EXPECT_FALSE(splash->isVisible());
    // Deferred deletions normally wait for the event loop. Sending them explicitly, with null
    // meaning all receivers, carries them out before the check.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
}

}  // namespace
