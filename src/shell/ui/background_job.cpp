#include "shell/ui/background_job.h"

#include <QMetaObject>

background_job::background_job(QObject* parent) : QObject(parent) {}

background_job::~background_job() { cancel(); }

void background_job::cancel() {
    cancelled_ = true;
    if (thread_.joinable()) thread_.join();
    running_ = false;
}

void background_job::post(std::function<void()> step) {
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

bool background_job::start(std::function<void(const std::atomic<bool>&)> work, std::function<void()> done) {
    if (running_) return false;
    if (thread_.joinable()) thread_.join();  // the last run has ended: its done step was delivered
    cancelled_ = false;
    running_ = true;
    thread_ = std::thread([this, work = std::move(work), done = std::move(done)] {
        try {
            work(cancelled_);
        } catch (...) {
            // The work reports its own failures through what done reads.
        }
        post([this, done] {
            running_ = false;
            if (!cancelled_ && done) done();
        });
    });
    return true;
}
