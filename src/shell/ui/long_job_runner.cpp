/*
 * Runs a job on a worker thread while the calling thread keeps Qt's events turning, first without
 * a dialog, then behind a modal progress bar. The two threads share the job control, a finished
 * flag and an exception slot, all on this call's stack, so the worker is joined before the call
 * returns.
 */
#include "shell/ui/long_job_runner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <exception>
#include <thread>

#include "shell/ui/shared_dialog.h"

bool run_with_progress(const std::string& text, const std::function<void(job_control&)>& work, int show_after_ms) {
    job_control control;
    std::atomic<bool> finished{false};
    std::exception_ptr error;
    std::thread worker([&] {
        try {
            work(control);
        } catch (...) {
            // An exception leaving a thread's function would terminate the program, so it is
            // carried over to the caller.
            error = std::current_exception();
        }
        finished.store(true);
    });

    // A short job ends before anything shows; the windows paint, but no click reaches them.
    QElapsedTimer waited;
    waited.start();
    while (!finished.load() && waited.elapsed() < show_after_ms) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        QThread::msleep(5);
    }
    if (!finished.load()) {
        QProgressDialog bar(QString::fromStdString(text), "取消", 0, 1000, dialog_owner());
        bar.setObjectName("job_progress");
        bar.setWindowTitle("提示");
        bar.setWindowModality(Qt::ApplicationModal);
        // Otherwise the dialog would reset and hide on reaching 1000, though the work may still be
        // running.
        bar.setAutoClose(false);
        bar.setAutoReset(false);
        bar.setMinimumDuration(0);
        bar.setMinimumWidth(360);
        QEventLoop loop;
        QTimer tick;
        tick.setInterval(40);
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            if (bar.wasCanceled()) control.cancel();  // Esc or the window closed
            // A fraction of 0.25 shows as 250 of 1000.
            bar.setValue(static_cast<int>(control.fraction() * 1000.0));
            if (finished.load()) loop.quit();
        });
        QObject::connect(&bar, &QProgressDialog::canceled, &loop, [&] {
            // Cancelling only asks; the loop goes on until the worker has ended.
            control.cancel();
            bar.setLabelText("正在取消，请稍候...");
        });
        bar.show();
        tick.start();
        loop.exec();
    }
    worker.join();
    if (error) std::rethrow_exception(error);
    return !control.cancelled();
}
