#pragma once
// The main window's side of the background draw poll: the timer handler, the notice window and the
// quick update as the poll's GUI-thread steps.
#include <QObject>
#include <functional>

#include "shell/draw_poll.h"

class Tf_main;

class draw_poll_host final : public QObject {
    Q_OBJECT
public:
    explicit draw_poll_host(Tf_main& main);

    // timer_nadrel's handler. While a job runs (the type-level state frozen) the tick is lost, as
    // when a poll still runs: a new draw would rebuild the working set under the job.
    void timer_nadrelTimer();
    // How long a new draw found during a job waits before it tries again, in milliseconds.
    static constexpr int new_draw_retry_ms = 250;
    draw_poll& poll() { return poll_; }

    // Whether the active window lets a poll start (the main or the alarm window); tests replace it.
    std::function<bool()> main_or_alarm_window_active;

private:
    poll_gui_steps gui_steps();
    // msg_new_draw to the main window (the quick update), held off until no job runs.
    void send_new_draw_when_no_job();

    Tf_main& main_;
    bool refusal_reported_ = false;
    // Last member: it waits for its worker before the queued GUI steps of this object are dropped.
    draw_poll poll_;
};

// The main window's host, created on first use as its child.
draw_poll_host& draw_poll_of(Tf_main& main);
// Fills the main window's slots of the poll: the timer handler and the show handler's
// poll_idle := 1.
void register_draw_poll();
