// The program: the splash window while the main window loads, then the message loop.
#include <QApplication>
#include <QPointer>

#include <cstdio>

#include "install_all_subsystems.h"
#include "platform/messages.h"
#include "platform/process_figures.h"
#include "platform/ui/qt_message_sink.h"
#include "platform/ui/unattended_end.h"
#include "shell/ui/orvanta_application.h"
#include "shell/ui/tf_main.h"
#include "shell/ui/tf_runpic.h"

namespace {

// ORVANTA_START_REPORT set: once the first window has shown and painted, the time since the
// process started and the resident size then go to the standard error stream, and the program
// ends without its message loop (nothing is saved). For measuring the start.
bool start_report_wanted() { return qEnvironmentVariableIsSet("ORVANTA_START_REPORT"); }

void report_start() {
    QApplication::processEvents();  // the first paint of the window and its page
    std::fprintf(stderr,
                 "start: first window after %.3f s (processor %.3f s), resident %.1f MiB (peak %.1f MiB), load %.2f\n",
                 seconds_since_process_start(), processor_seconds(), static_cast<double>(resident_bytes()) / (1 << 20),
                 peak_resident_mb(), load_average());
}

}  // namespace

int main(int argc, char** argv) {
    orvanta_application app(argc, argv);
    qt_message_sink sink;
    set_message_sink(&sink);
    // Ends that skip the close question still save what was loaded, from the first moment on: a
    // kill or Ctrl+C, a desktop logout, and any other way the application quits. The main window
    // may be asked while it is being made (a message of its start is open then).
    unattended_end end(sink, [] {
        if (f_main) f_main->save_unattended();
    });
    // The session's quit ends the program like a signal; the program's own quit, after the close,
    // closes the windows as usual.
    app.take_quit_requests([&end] {
        if (f_main && f_main->closing()) return false;
        end.end_now();
        return true;
    });

    QPointer<Tf_runpic> splash = new Tf_runpic;  // a click closes and frees it
    splash->show();
    QApplication::processEvents();
    install_all_subsystems();
    int rc = 0;
    if (!end.ending()) {
        Tf_main window;  // its creation loads the settings, the lottery types and the history
        sink.set_parent(&window);
        if (splash) splash->finish_after_start();
        if (!end.ending()) window.show();  // the first show opens the pages and sends the first messages
        if (start_report_wanted())
            report_start();
        else if (!end.ending())
            rc = QApplication::exec();
    }
    set_message_sink(nullptr);
    return rc;
}
