/*
 * Connects the background draw poll to the main window. A timer tick passes the checks on
 * settings, running jobs and the active window before it reaches the poll, and the poll answers
 * through GUI steps queued to this object. Those steps show or hide the notice, report a refused
 * library, or announce a new draw to the main window. A frozen type state holds back both
 * directions: ticks are lost, while a new draw is retried.
 */
#include "shell/ui/draw_poll_host.h"

#include <QApplication>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#include "store/evaluation_state.h"
#include "store/settings.h"
#include "platform/messages.h"
#include "shell/messages_ids.h"
#include "shell/program_title.h"
#include "shell/ui/main_window_registry.h"
#include "shell/ui/tf_inform.h"
#include "shell/ui/tf_main.h"
#include "shell/desktop.h"

namespace {
bool active_window_allows_poll() {
    // A page docked in the main window belongs to it; a dialog, even a modal one, does not.
    const QWidget* active = QApplication::activeWindow();
    // Qt reports no active window while another program has the focus, so no poll is allowed then.
    if (!active) return false;
    return active->objectName() == QLatin1String("f_main") || active->objectName() == QLatin1String("f_alarm");
}

const char* refusal_reason(library_check why) {
    switch (why) {
    case library_check::writable_by_others: return "其他用户可以修改该文件";
    case library_check::foreign_owner: return "该文件不属于当前用户或系统管理员";
    default: return "该文件不是普通文件";
    }
}
}  // namespace

// The poll's steps are queued, so they run later from the event loop of this object's thread and
// not inside the poll's own call. main_ is set before poll_ because the steps use it.
draw_poll_host::draw_poll_host(Tf_main& main)
    : QObject(&main),
      main_or_alarm_window_active(active_window_allows_poll),
      main_(main),
      poll_([this](
                std::function<void()> step) { QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection); },
            gui_steps()) {
    // draw_poll_of finds the host by this name; if the two differed, each call would create
    // another host.
    setObjectName("draw_poll_host");
}

poll_gui_steps draw_poll_host::gui_steps() {
    poll_gui_steps steps;
    steps.show_notice = [this](const std::string& text) {
        Tf_inform* notice = f_inform();
        // Set before the notice is shown, so that its quick update already acts on this main
        // window.
        notice->quick_update = [this] { main_.quick_update(); };
        notice->show_notice(QString::fromStdString(text));
        desktop().play_sound("sound/dingdong.wav");
    };
    steps.hide_notice = [] { f_inform()->hide(); };
    steps.new_draw = [this] { send_new_draw_when_no_job(); };
    steps.library_refused = [this](const std::string& path, library_check why) {
        if (refusal_reported_) return;  // once a run: the next ticks refuse it again quietly
        refusal_reported_ = true;
        show_message("开奖数据接口文件未载入：" + path + "\n" + refusal_reason(why) + "，为安全起见不予载入。",
                     program_title);
    };
    return steps;
}

void draw_poll_host::send_new_draw_when_no_job() {
    if (type_state_frozen()) {
        // Passing this as context drops a pending retry when the host is destroyed. The state is
        // checked afresh after every 250 ms wait, for as long as the job lasts.
        QTimer::singleShot(new_draw_retry_ms, this, [this] { send_new_draw_when_no_job(); });
        return;
    }
    main_.broadcaster().send_to("f_main", msg_new_draw);
}

void draw_poll_host::timer_nadrelTimer() {
    // No poll without polling allowed or with an interval of 0: the timer would fire continuously.
    if (cpdatainfo.b_allow != 1 || cpdatainfo.i_interval <= 0) {
        main_.restart_draw_poll(false, 0);
        return;
    }
    // The timer is left running here, unlike above, so a later tick polls once the job is over.
    if (type_state_frozen()) return;
    // An empty check function counts as "not active". The request is passed as a function rather
    // than as a finished value.
    poll_.tick(main_or_alarm_window_active && main_or_alarm_window_active(), current_poll_request);
}

draw_poll_host& draw_poll_of(Tf_main& main) {
    // Only direct children are searched, which is where the constructor places the host by making
    // the window its parent.
    auto* host = main.findChild<draw_poll_host*>("draw_poll_host", Qt::FindDirectChildrenOnly);
    if (!host) host = new draw_poll_host(main);
    return *host;
}

void register_draw_poll() {
    // Neither slot captures a window; the host is looked up from the window given with each call.
    window_slots().reset_poll_and_tickers.set([](Tf_main& w) { draw_poll_of(w).poll().reset_idle(); });
    window_slots().poll_tick.set([](Tf_main& w) { draw_poll_of(w).timer_nadrelTimer(); });
}
