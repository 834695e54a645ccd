/*
 * Carries termination signals into the Qt event loop over a socket pair: the handler writes the
 * number as one byte, the notifier wakes the loop, and read_pipe() emits it. The descriptors are
 * file-wide because a signal handler receives no object.
 */
#include "platform/ui/termination_signals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int pipe_ends[2] = {-1, -1};  // [0] read by the event loop, [1] written by the handler
constexpr int watched[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void on_termination_signal(int signal_number) {
    // write() may change errno, which the interrupted code may be about to read.
    const int saved_errno = errno;
    const unsigned char byte = static_cast<unsigned char>(signal_number);
    // A full pipe already holds a request; nothing else can be done here.
    [[maybe_unused]] const ssize_t written = ::write(pipe_ends[1], &byte, 1);
    errno = saved_errno;
}

}  // namespace

termination_signals::termination_signals(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipe_ends) != 0) return;
    ::fcntl(pipe_ends[1], F_SETFL, ::fcntl(pipe_ends[1], F_GETFL) | O_NONBLOCK);
    notifier_ = new QSocketNotifier(pipe_ends[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &termination_signals::read_pipe);
    struct sigaction action {};
    action.sa_handler = on_termination_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Installed last, so that the handler finds the descriptors open.
    for (int s : watched) ::sigaction(s, &action, nullptr);
}

termination_signals::~termination_signals() {
    // The handlers go before the descriptors close, or a late signal would write to a closed one.
    for (int s : watched) std::signal(s, SIG_DFL);
    delete notifier_;
    for (int& fd : pipe_ends) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

void termination_signals::read_pipe() {
    unsigned char byte = 0;
    // Bytes still waiting activate the notifier again.
    if (::read(pipe_ends[0], &byte, 1) == 1) emit requested(byte);
}
