#pragma once
// Work that must not block the windows (a server request, a download) on a thread of its own, with
// its end and its progress delivered on the GUI thread. Destroying the job cancels it and waits for
// the thread; steps still queued for the GUI are dropped with the job.
#include <QObject>
#include <atomic>
#include <functional>
#include <thread>

class background_job final : public QObject {
    Q_OBJECT
public:
    explicit background_job(QObject* parent = nullptr);
    ~background_job() override;

    // Runs work on the job's thread, then done on the GUI thread. False while a run is going on.
    bool start(std::function<void(const std::atomic<bool>& cancelled)> work, std::function<void()> done);
    bool running() const { return running_; }
    // Asks the work to stop and waits for its thread; done then never runs.
    void cancel();
    // Queues a step for the GUI thread (from the job's thread).
    void post(std::function<void()> step);

private:
    std::thread thread_;
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> running_{false};
};
