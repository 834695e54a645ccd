#include "platform/ui/unattended_end.h"

#include <QApplication>
#include <QSessionManager>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <exception>
#include <cstdlib>
#include <thread>
#include <utility>
#include <unistd.h>

#include "platform/ui/qt_message_sink.h"

namespace {

// The state is written; whatever still holds the process (a worker it joins, a thread it waits for)
// may not keep it past the grace.
void end_after(std::chrono::milliseconds grace) {
    std::thread([grace] {
        std::this_thread::sleep_for(grace);
        static constexpr char note[] = "orvanta: state saved; ending without waiting any longer\n";
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, note, sizeof note - 1);
        std::_Exit(0);
    }).detach();
}

void leave_every_window_and_loop() {
    // Hiding a dialog ends its modal loop; a dialog that is only rejected could ask first.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) w->hide();
    }
    // Every loop running now ends, the main one included, and each one started from now on (a box
    // of a page being made, a job's progress) returns at once.
    QApplication::exit(0);
}

}  // namespace

unattended_end::unattended_end(qt_message_sink& shown, std::function<void()> save, QObject* parent)
    : QObject(parent), shown_(shown), save_(std::move(save)) {
    connect(&signals_, &termination_signals::requested, this, [this] { end_now(); });
    // The session asks for the state before it ends; the user may still cancel the logout, so the
    // program goes on. Its end arrives as the application's Quit event (orvanta_application).
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { save_quietly(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (!ending_) save_quietly();
    });
}

void unattended_end::end_now() {
    if (ending_) return;
    ending_ = true;
    shown_.redirect_to(&held_);
    leave_every_window_and_loop();
    // A save under way (the signal came in a loop it runs) finishes as the stack unwinds.
    if (!saving_) save_quietly();
}

void unattended_end::save_quietly() {
    saving_ = true;
    shown_.redirect_to(&held_);
    try {
        save_();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvanta: %s\n", e.what());
    }
    saving_ = false;
    if (ending_)
        end_after(std::chrono::milliseconds(end_grace_ms));
    else
        shown_.redirect_to(nullptr);
}
