#pragma once
// The background draw poll: at each tick of the main window's poll timer, a worker thread asks the
// fetcher library whether the feed holds a draw newer than the newest stored one. What the answer
// changes on screen (the notice, the quick update) is done on the GUI thread, through the steps the
// window supplies; the worker only waits for them.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "shell/fetcher_library.h"
#include "shell/gui_handoff.h"

// What a poll needs, taken on the GUI thread when it starts: the worker reads nothing shared.
struct poll_request {
    std::string lottery_name;  // UTF-8, as it crosses the library's export
    int32_t newest_issue = 0;  // field 0 of the newest row of base_set
    bool auto_update = false;  // b_auto_gxsjq: quick update instead of the notice
    std::string library_path;  // absolute
};

// The request for the current type, history and settings (GUI thread; moves base_set's cursor).
poll_request current_poll_request();

// The notice line of a result text "issue numbers time": "第【issue】期 开奖号码【numbers】". The
// draw time is not shown; a text without blanks gives empty parts.
std::string notice_text_from_result(const std::string& result);

struct fetch_result {
    library_check check = library_check::missing;
    bool called = false;  // the library was loaded, bound and called
    bool newer = false;
    std::string text;  // the result buffer (UTF-8), also when not newer
};
// Steps 2 to 6 of a poll on the calling thread: load, bind and call the library.
fetch_result ask_fetcher(const poll_request& request);

// The GUI-thread steps of a poll; each runs while the worker waits.
struct poll_gui_steps {
    std::function<void(const std::string& notice_text)> show_notice;  // fill l_info, sound, show
    std::function<void()> hide_notice;
    std::function<void()> new_draw;  // msg_new_draw to the main window (the quick update)
    std::function<void(const std::string& path, library_check why)> library_refused;
};

class draw_poll {
public:
    draw_poll(gui_handoff::post_fn post, poll_gui_steps steps);
    ~draw_poll();  // stops waiting for the GUI and waits for a running poll to end
    draw_poll(const draw_poll&) = delete;
    draw_poll& operator=(const draw_poll&) = delete;

    // poll_idle := 1 (the show handler, before the timer starts).
    void reset_idle() { poll_idle_ = 1; }
    // One timer tick. Nothing happens when neither the main nor the alarm window is active or when
    // a poll still runs (the tick is lost, not queued); otherwise the request is taken here, on the
    // GUI thread, and a worker runs the poll. True when a poll was started.
    bool tick(bool main_or_alarm_window_active, const std::function<poll_request()>& take_request);

    bool idle() const { return poll_idle_ == 1; }
    bool new_draw_found() const { return poll_new_draw_ == 1; }
    // Waits until the running poll (if any) has ended; for tests and the close.
    void wait();

private:
    void run(poll_request request);

    poll_gui_steps steps_;
    std::atomic<bool> closing_{false};
    gui_handoff handoff_;
    // One byte each, as the poll always had: idle is cleared on the GUI thread before the worker
    // starts and set by the worker as its last action, so there is one writer at each moment.
    std::atomic<uint8_t> poll_idle_{1};
    std::atomic<uint8_t> poll_new_draw_{0};
    std::thread worker_;
};
