#pragma once
// The ends that do not pass through the main window's close: SIGTERM, SIGINT and SIGHUP (a kill, a
// Ctrl+C, a closed terminal). The handler only writes the signal number to a pipe, which is all a
// signal handler may safely do; the event loop reads it and emits requested() on the GUI thread,
// where the program can save its files. One instance at a time; its end restores the default
// handling of the three signals.
#include <QObject>

class QSocketNotifier;

class termination_signals final : public QObject {
    Q_OBJECT
public:
    explicit termination_signals(QObject* parent = nullptr);
    ~termination_signals() override;
    termination_signals(const termination_signals&) = delete;
    termination_signals& operator=(const termination_signals&) = delete;

signals:
    void requested(int signal_number);

private:
    void read_pipe();
    QSocketNotifier* notifier_ = nullptr;
};
