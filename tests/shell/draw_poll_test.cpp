// The background draw poll against a stand-in fetcher library copied into the program folder:
// what a newer draw leads to, automatic update, a missing or untrusted library, overlapping ticks.
#include <dlfcn.h>
#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <stop_token>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/platform/build_paths.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/settings.h"
#include "shell/draw_poll.h"
#include "support/platform/test_folder.h"
#include "support/store/saved_store_state.h"

namespace {

namespace fs = std::filesystem;

// The GUI thread of these tests: posted steps queue up and run when the test pumps them.
class fake_gui {
public:
    // The returned callable keeps a pointer to this object, so the fake_gui must outlive every
    // poll built on it. The fixture holds it as a member while each poll is a local of the test
    // body, which gives that order. Waiters are woken after the lock is released, so they don't
    // wake into a held mutex.
    gui_handoff::post_fn post() {
        return [this](std::function<void()> step) {
            {
                std::lock_guard lock(mutex_);
                queue_.push_back(std::move(step));
            }
            posted_.notify_all();
        };
    }
    // Runs the posted steps, on a thread of its own, until the running poll has ended.
    void pump_until_ended(draw_poll& poll) {
        // A second thread is needed because the calling thread blocks in poll.wait() below. On
        // return the jthread's destructor requests a stop and joins. A stop with steps still
        // queued makes the wait return true once more, so the queue is drained before the loop
        // ends and no step runs after this method.
        const std::jthread gui([this](std::stop_token stop) {
            std::unique_lock lock(mutex_);
            while (posted_.wait(lock, stop, [this] { return !queue_.empty(); })) {
                std::vector<std::function<void()>> steps;
                // The swap takes the whole batch in posting order, and the steps then run without
                // the mutex, so a step may itself post without a deadlock. What arrives meanwhile
                // is seen by the next wait, which tests the queue before sleeping.
                steps.swap(queue_);
                lock.unlock();
                for (auto& s : steps) s();
                lock.lock();
            }
        });
        poll.wait();
    }
    // Waits until the poll's worker has posted a step (and waits for it to run).
    bool wait_for_a_step() {
        std::unique_lock lock(mutex_);
        // The step stays in the queue. The result is false after 30 seconds, so a worker that
        // never posts fails the test instead of hanging it.
        return posted_.wait_for(lock, std::chrono::seconds(30), [this] { return !queue_.empty(); });
    }

private:
    std::mutex mutex_;
    // The _any variant is needed because plain std::condition_variable has no wait that takes a
    // stop token.
    std::condition_variable_any posted_;
    std::vector<std::function<void()>> queue_;
};

// Filled by the callbacks from steps() on the pump's thread. Tests read it after pump_until_ended
// has joined that thread, which is why it needs no lock.
struct gui_record {
    std::vector<std::string> notices;
    int hides = 0;
    int new_draws = 0;
    std::vector<library_check> refusals;
};

// A test sets the library's reply with answer_, starts a poll by a tick, lets gui run the posted
// steps and then reads the outcome from record. The pointers into the library show the other side:
// how often it was called and with what.
class draw_poll_test : public program_folder_test {
    saved_store_state kept_;  // the store's globals as the test found them, put back after it
protected:
    void SetUp() override {
        program_folder_test::SetUp();
        library_ = path("database/libnadrel.so");
        fs::create_directories(path("database"));
        // Every test works on its own copy, so it may delete the file or change its mode without
        // touching the built library.
        fs::copy_file(fake_nadrel_library(), library_, fs::copy_options::overwrite_existing);
        ::chmod(library_.c_str(), 0755);
        // The test talks to the same loaded module the poll binds (same path, same module).
        module_ = ::dlopen(library_.c_str(), RTLD_NOW | RTLD_LOCAL);
        // A fatal failure here skips the test body, but TearDown still runs and therefore checks
        // module_ for null.
        ASSERT_NE(module_, nullptr) << ::dlerror();
        // dlsym gives an untyped address, so these casts and the member types below must be kept
        // in step with the library's exports by hand; the compiler can't notice a mismatch.
        answer_ = reinterpret_cast<void (*)(bool, const char*)>(::dlsym(module_, "fake_nadrel_answer"));
        hold_ = reinterpret_cast<void (*)()>(::dlsym(module_, "fake_nadrel_hold"));
        release_ = reinterpret_cast<void (*)()>(::dlsym(module_, "fake_nadrel_release"));
        calls_ = reinterpret_cast<int (*)()>(::dlsym(module_, "fake_nadrel_calls"));
        most_running_ = reinterpret_cast<int (*)()>(::dlsym(module_, "fake_nadrel_most_running"));
        last_issue_ = reinterpret_cast<int32_t (*)()>(::dlsym(module_, "fake_nadrel_last_issue"));
        last_name_ = reinterpret_cast<void (*)(char*, int)>(::dlsym(module_, "fake_nadrel_last_name"));
    }
    void TearDown() override {
        if (module_ != nullptr) ::dlclose(module_);
        program_folder_test::TearDown();
    }

    // Each callback only notes that it was called, so a test can tell which path the poll took.
    // The struct is returned by value, and a test may replace one callback before handing it to
    // the poll.
    poll_gui_steps steps() {
        poll_gui_steps s;
        s.show_notice = [this](const std::string& text) { record.notices.push_back(text); };
        s.hide_notice = [this] { ++record.hides; };
        s.new_draw = [this] { ++record.new_draws; };
        s.library_refused = [this](const std::string&, library_check why) { record.refusals.push_back(why); };
        return s;
    }
    // The newest stored issue is 2024050, so an answer of 2024051 stands for a draw one issue
    // ahead.
    poll_request request(bool auto_update = false) {
        poll_request r;
        r.lottery_name = "双色球";
        r.newest_issue = 2024050;
        r.auto_update = auto_update;
        r.library_path = library_;
        return r;
    }
    // One tick with the main window active, run to its end.
    void poll_once(draw_poll& poll, const poll_request& r) {
        // A failed ASSERT leaves only this helper, not the calling test; it also skips the pump,
        // as no poll was started that could end.
        ASSERT_TRUE(poll.tick(true, [&] { return r; }));
        gui.pump_until_ended(poll);
        poll.wait();
    }

    fake_gui gui;
    gui_record record;
    std::string library_;
    // The fixture's own handle keeps the module loaded even if the poll closes its handle, so the
    // counters survive and can still be asked after a poll.
    void* module_ = nullptr;
    void (*answer_)(bool, const char*) = nullptr;
    void (*hold_)() = nullptr;
    void (*release_)() = nullptr;
    int (*calls_)() = nullptr;
    int (*most_running_)() = nullptr;
    int32_t (*last_issue_)() = nullptr;
    void (*last_name_)(char*, int) = nullptr;
};

TEST(draw_poll_notice, text_shows_issue_and_numbers_but_not_the_time) {
    // The result is split at blanks: the first part is the issue, the second the numbers, and the
    // rest is dropped.
    EXPECT_EQ(notice_text_from_result("2024051 01,05,12,19,23,31|07 2024-05-07 21:15:00"),
              "第【2024051】期 开奖号码【01,05,12,19,23,31|07】");
    // Without a blank nothing ends the issue, so even it stays empty.
    EXPECT_EQ(notice_text_from_result("2024051"), "第【】期 开奖号码【】");
    EXPECT_EQ(notice_text_from_result(""), "第【】期 开奖号码【】");
    // The issue is closed by its blank, but no second blank follows the numbers, so only they are
    // left out.
    EXPECT_EQ(notice_text_from_result("2024051 01,02"), "第【2024051】期 开奖号码【】");
}

TEST_F(draw_poll_test, a_newer_draw_shows_the_notice_with_the_issue_and_numbers) {
    answer_(true, "2024051 01,05,12,19,23,31|07 2024-05-07 21:15:00");
    draw_poll poll(gui.post(), steps());
    poll_once(poll, request());
    EXPECT_EQ(record.notices, std::vector<std::string>{"第【2024051】期 开奖号码【01,05,12,19,23,31|07】"});
    EXPECT_EQ(record.new_draws, 0);
    EXPECT_EQ(record.hides, 0);
    EXPECT_TRUE(poll.new_draw_found());
    EXPECT_TRUE(poll.idle());
    // The name crosses the export as UTF-8, with the newest stored issue.
    char name[64];
    // The name takes 9 bytes in UTF-8, three for each character, plus the terminator, well within
    // the 64 of the buffer.
    last_name_(name, sizeof name);
    EXPECT_STREQ(name, "双色球");
    EXPECT_EQ(last_issue_(), 2024050);
}

TEST_F(draw_poll_test, automatic_update_runs_one_quick_update_and_shows_no_notice) {
    answer_(true, "2024051 01,05,12,19,23,31|07 2024-05-07");
    draw_poll poll(gui.post(), steps());
    poll_once(poll, request(true));
    EXPECT_TRUE(record.notices.empty());
    EXPECT_EQ(record.new_draws, 1);
}

TEST_F(draw_poll_test, no_newer_draw_hides_the_notice) {
    answer_(false, "2024050 01,02,03,04,05,06|07 2024-05-05");
    draw_poll poll(gui.post(), steps());
    // Automatic update is switched on here on purpose: the zero new_draws below then shows that it
    // starts nothing unless the library reports a newer draw.
    poll_once(poll, request(true));
    EXPECT_EQ(record.hides, 1);
    EXPECT_TRUE(record.notices.empty());
    EXPECT_EQ(record.new_draws, 0);
    EXPECT_FALSE(poll.new_draw_found());
}

TEST_F(draw_poll_test, a_missing_library_is_skipped_quietly_and_the_next_tick_may_poll) {
    // This removes only the file's name. The module opened in SetUp stays mapped, so calls_ still
    // works at the end of the test.
    fs::remove(library_);
    draw_poll poll(gui.post(), steps());
    poll_once(poll, request());
    EXPECT_TRUE(record.notices.empty());
    EXPECT_EQ(record.hides, 0);
    EXPECT_TRUE(record.refusals.empty());
    // A poll left marked as running would turn away every later tick, so the skipped one has to
    // end like any other.
    EXPECT_TRUE(poll.idle());
    EXPECT_EQ(calls_(), 0);
}

TEST_F(draw_poll_test, a_library_without_the_export_is_skipped) {
    // Any shared object that is not the fetcher, e.g. one without CreateDLLForm.
    const std::string other = path("database/other.so");
    fs::copy_file(fake_nadrel_library(), other);
    ::chmod(other.c_str(), 0755);
    // The same library under another file name binds, so the name plays no part in finding the
    // entry.
    EXPECT_NE(bind_fetcher_library(other).entry, nullptr);
    const fetcher_binding none = bind_fetcher_library("/lib/x86_64-linux-gnu/libc.so.6");
    EXPECT_EQ(none.entry, nullptr);
}

TEST_F(draw_poll_test, a_library_that_others_can_write_is_refused_and_never_called) {
    ::chmod(library_.c_str(), 0775);
    // The answer reports a newer draw, so a call that got through would show up as a notice and in
    // the call count.
    answer_(true, "2024051 01,02,03,04,05,06|07 x");
    draw_poll poll(gui.post(), steps());
    poll_once(poll, request());
    EXPECT_EQ(record.refusals, std::vector<library_check>{library_check::writable_by_others});
    EXPECT_TRUE(record.notices.empty());
    EXPECT_EQ(calls_(), 0);
    ::chmod(library_.c_str(), 0757);
    // 0775 above lets the group write and 0757 lets the others write; either bit alone is enough
    // for the refusal, and 0755 has neither.
    EXPECT_EQ(check_library_file(library_), library_check::writable_by_others);
    ::chmod(library_.c_str(), 0755);
    EXPECT_EQ(check_library_file(library_), library_check::trusted);
    EXPECT_EQ(check_library_file(path("database")), library_check::not_a_file);
    // A relative path is never handed to the loader.
    EXPECT_EQ(bind_fetcher_library("database/libnadrel.so").entry, nullptr);
}

TEST_F(draw_poll_test, ticks_while_a_poll_runs_start_nothing_and_the_next_tick_after_it_polls_again) {
    answer_(true, "2024051 01,02,03,04,05,06|07 x");
    draw_poll poll(gui.post(), steps());
    int taken = 0;
    // Counts how often a request is built. Only a tick that starts a poll asks for one, so 21
    // ticks leave the count at 1.
    const auto take = [&] {
        ++taken;
        return request();
    };
    hold_();  // the first poll stays inside the library while the ticks come
    EXPECT_TRUE(poll.tick(true, take));
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(poll.tick(true, take));
    // Must come before the pump, which waits for the poll to end; that can't happen while the call
    // is held inside the library.
    release_();
    gui.pump_until_ended(poll);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(calls_(), 1);
    EXPECT_TRUE(poll.tick(true, take));
    gui.pump_until_ended(poll);
    poll.wait();
    EXPECT_EQ(calls_(), 2);
    // The highest number of calls inside the library at one time, taken over both polls.
    EXPECT_EQ(most_running_(), 1);
    EXPECT_EQ(record.notices.size(), 2u);
}

TEST_F(draw_poll_test, no_poll_while_another_window_is_active) {
    answer_(true, "2024051 01,02,03,04,05,06|07 x");
    draw_poll poll(gui.post(), steps());
    // The first argument tells whether the main window is active. With false no poll starts, so
    // there is nothing to pump or wait for.
    EXPECT_FALSE(poll.tick(false, [&] { return request(); }));
    EXPECT_TRUE(poll.idle());
    EXPECT_EQ(calls_(), 0);
}

TEST_F(draw_poll_test, the_quick_update_runs_before_the_poll_counts_as_ended) {
    answer_(true, "2024051 01,02,03,04,05,06|07 x");
    // Starts as true, so the check at the end also fails if the update step never ran.
    bool idle_during_update = true;
    // The steps must exist before the poll they are given to, so the callback reaches it through
    // this pointer, which is set before the tick that leads to the call.
    draw_poll* self = nullptr;
    poll_gui_steps s = steps();
    s.new_draw = [&] { idle_during_update = self->idle(); };
    draw_poll poll(gui.post(), s);
    self = &poll;
    poll_once(poll, request(true));
    EXPECT_FALSE(idle_during_update);
}

TEST_F(draw_poll_test, closing_during_a_poll_does_not_wait_for_the_gui) {
    answer_(true, "2024051 01,02,03,04,05,06|07 x");
    {
        // The inner block makes the poll's destructor run before the last check, with its step
        // still queued.
        draw_poll poll(gui.post(), steps());
        EXPECT_TRUE(poll.tick(true, [&] { return request(); }));
        ASSERT_TRUE(gui.wait_for_a_step());
        // The worker now waits for a GUI step nobody runs; destroying the poll must still return.
    }
    EXPECT_TRUE(record.notices.empty());
}

TEST_F(draw_poll_test, the_request_carries_the_current_type_and_the_newest_stored_issue) {
    cur_lottery_type = 0;
    lottery_types[0].name = "双色球";
    cpdatainfo.b_auto_gxsjq = 1;
    // Starts from an empty table, so the two rows added below are the only ones the newest issue
    // can come from.
    base_set.clear(false);
    for (int issue : {2024001, 2024002}) {
        base_set.append();
        // Field 0 is the issue. The rows go in ascending order, so the newest issue, 2024002, is
        // also the last row.
        base_set.set_field(0, issue);
    }
    const poll_request r = current_poll_request();
    EXPECT_EQ(r.lottery_name, "双色球");
    EXPECT_EQ(r.newest_issue, 2024002);
    EXPECT_TRUE(r.auto_update);
    EXPECT_EQ(r.library_path, path("database/libnadrel.so"));
    base_set.clear(false);
    cpdatainfo.b_auto_gxsjq = 0;
}

}  // namespace
