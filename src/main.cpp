// The program: the splash window while the main window loads, then the message loop.
#include <QApplication>
#include <QPointer>
#include <QSessionManager>

#include <cstdio>

#include "install_all_subsystems.h"
#include "platform/messages.h"
#include "platform/process_figures.h"
#include "platform/ui/qt_message_sink.h"
#include "platform/ui/termination_signals.h"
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
    QPointer<Tf_runpic> splash = new Tf_runpic;  // a click closes and frees it
    splash->show();
    QApplication::processEvents();

    qt_message_sink sink;
    set_message_sink(&sink);

    install_all_subsystems();
    int rc = 0;
    {
        Tf_main window;  // its creation loads the settings, the lottery types and the history
        sink.set_parent(&window);
        if (splash) splash->finish_after_start();
        // Ends that skip the close question still save what was loaded: a kill or Ctrl+C, a desktop
        // logout, and any other way the application quits.
        termination_signals ends;
        bool ending = false;
        QObject::connect(&ends, &termination_signals::requested, &window, [&window, &ending] {
            window.save_unattended();
            ending = true;
            QApplication::exit(0);  // also ends a modal loop, such as a message box of the start
        });
        QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                         [&window](QSessionManager&) { window.save_unattended(); });
        QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, [&window] { window.save_unattended(); });
        window.show();  // the first show opens the pages and sends the first messages
        if (start_report_wanted())
            report_start();
        else if (!ending)
            rc = QApplication::exec();
    }
    set_message_sink(nullptr);
    return rc;
}
