// The program: the splash window while the main window loads, then the message loop.
#include <QApplication>
#include <QPointer>
#include <QSessionManager>

#include "install_all_subsystems.h"
#include "platform/messages.h"
#include "platform/ui/qt_message_sink.h"
#include "platform/ui/termination_signals.h"
#include "shell/ui/orvanta_application.h"
#include "shell/ui/tf_main.h"
#include "shell/ui/tf_runpic.h"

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
        window.show();  // the first show docks the pages and sends the first messages
        if (!ending) rc = QApplication::exec();
    }
    set_message_sink(nullptr);
    return rc;
}
