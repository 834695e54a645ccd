/*
 * Asks the fetcher library for a newer draw on a worker thread and passes the outcome to the GUI
 * thread. tick clears poll_idle_, takes the request and starts run, which works on its own copy,
 * calls ask_fetcher, chooses the GUI step through handoff_ and sets poll_idle_ again. That flag
 * keeps polls from overlapping, and the worker is joined before the next one starts and on
 * destruction.
 */
#include "shell/draw_poll.h"

#include <array>
#include <cstring>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/settings.h"

// An empty history leaves newest_issue at 0. The last row is the newest only while base_set is
// sorted by issue.
poll_request current_poll_request() {
    poll_request request;
    if (base_set.record_count() > 0) {
        base_set.last();
        request.newest_issue = base_set.get_field(0);
    }
    request.lottery_name = lottery_types.at(cur_lottery_type).name;
    request.auto_update = cpdatainfo.b_auto_gxsjq == 1;
    request.library_path = fetcher_library_path();
    return request;
}

// "2009001 05-12 21:30" gives issue 2009001 and numbers 05-12; with a single blank in the text the
// numbers stay empty.
std::string notice_text_from_result(const std::string& result) {
    std::string issue;
    std::string numbers;
    const std::size_t p = result.find(' ');
    if (p != std::string::npos) {
        issue = result.substr(0, p);
        const std::string rest = result.substr(p + 1);
        const std::size_t q = rest.find(' ');
        if (q != std::string::npos) numbers = rest.substr(0, q);
    }
    return "第【" + issue + "】期" + " 开奖号码【" + numbers + "】";
}

fetch_result ask_fetcher(const poll_request& request) {
    fetch_result result;
    const fetcher_binding binding = bind_fetcher_library(request.library_path);
    result.check = binding.check;
    if (binding.entry == nullptr) return result;
    // A fresh buffer for each call, zeroed so that it always ends in a NUL whatever the library does.
    std::array<char, NADREL_RESULT_BUFFER_SIZE> buffer{};
    result.newer = binding.entry(nullptr, nullptr, buffer.data(), request.lottery_name.c_str(), request.newest_issue);
    buffer.back() = '\0';
    result.text.assign(buffer.data(), ::strnlen(buffer.data(), buffer.size()));
    result.called = true;
    return result;
}

draw_poll::draw_poll(gui_handoff::post_fn post, poll_gui_steps steps)
    : steps_(std::move(steps)), handoff_(std::move(post), closing_) {}

draw_poll::~draw_poll() {
    // Set before the join: a worker waiting for a GUI step could otherwise block for good when
    // this runs on the GUI thread.
    closing_ = true;
    wait();
}

void draw_poll::wait() {
    if (worker_.joinable()) worker_.join();
}

bool draw_poll::tick(bool main_or_alarm_window_active, const std::function<poll_request()>& take_request) {
    if (!main_or_alarm_window_active) return false;
    if (poll_idle_ == 0) return false;
    poll_idle_ = 0;
    // The previous worker has set idle as its last action, so this join returns at once.
    wait();
    poll_request request = take_request();
    // Assigning to a std::thread that is still joinable terminates the program, hence the wait
    // above. mutable lets the captured request be moved on into run.
    worker_ = std::thread([this, request = std::move(request)]() mutable { run(std::move(request)); });
    return true;
}

void draw_poll::run(poll_request request) {
    poll_new_draw_ = 0;
    try {
        const fetch_result result = ask_fetcher(request);
        // A missing library is passed over silently: called is false, so no branch runs and a
        // notice already shown stays.
        if (result.check != library_check::trusted && result.check != library_check::missing) {
            if (steps_.library_refused)
                handoff_.run_and_wait([&] { steps_.library_refused(request.library_path, result.check); });
        } else if (result.called && result.newer) {
            poll_new_draw_ = 1;
            if (!request.auto_update && steps_.show_notice) {
                const std::string notice = notice_text_from_result(result.text);
                handoff_.run_and_wait([&] { steps_.show_notice(notice); });
            }
        } else if (result.called && steps_.hide_notice) {
            handoff_.run_and_wait([&] { steps_.hide_notice(); });
        }
        if (poll_new_draw_ == 1 && request.auto_update && steps_.new_draw)
            handoff_.run_and_wait([&] { steps_.new_draw(); });
    } catch (...) {
        // A failure ends the poll like a false answer, without hiding the notice.
    }
    // Reached after a caught exception too; otherwise later ticks would be refused until
    // reset_idle.
    poll_idle_ = 1;
}
