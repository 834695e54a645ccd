#pragma once
// The ends of the program that no one watches and that do not pass through its close: a termination
// signal (a kill, Ctrl+C, a closed terminal), the desktop session's end (its request to save, then
// its request to quit) and the application quitting any other way. Each writes the program's state
// and shows nothing: while it saves, every box is held (and written to the standard error stream)
// and every question takes its default answer, whichever sink is installed at the moment.
//
// A signal or the session's quit ends the program (end_now): the windows are hidden, which leaves
// the modal loop of any dialog open at that moment (a message of the start, a settings dialog), and
// every event loop is left, so that each new one returns at once; then the state is written. The
// signal reaches the GUI thread through termination_signals, whose pipe the event loop watches in
// whichever loop runs, a modal one included.
#include <QObject>

#include <cstdio>
#include <functional>

#include "platform/held_messages.h"
#include "platform/ui/termination_signals.h"

class qt_message_sink;

class unattended_end final : public QObject {
    Q_OBJECT
public:
    // shown: the sink that shows the program's boxes; save: writes the program's state (it may run
    // at any moment, also before the main window exists or while it is being made).
    unattended_end(qt_message_sink& shown, std::function<void()> save, QObject* parent = nullptr);

    // Ends the program as described above. Once the state is written, the process ends within
    // end_grace_ms even when something still holds it (a worker thread it waits for): nothing is
    // lost then. A second call does nothing.
    void end_now();
    // True once end_now has run: the program is ending and starts nothing more.
    bool ending() const { return ending_; }

    static constexpr int end_grace_ms = 3000;

private:
    void save_quietly();

    qt_message_sink& shown_;
    std::function<void()> save_;
    held_messages held_{stderr};
    termination_signals signals_;
    bool ending_ = false;
    bool saving_ = false;
};
