#include "combination/ui/zh_desktop_ui.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <exception>
#include <thread>

#include "combination/zh_desktop.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "shell/messages_ids.h"
#include "shell/ui/program_sounds.h"
#include "shell/ui/shared_dialog.h"
#include "shell/ui/tf_main.h"

namespace {

QWidget* dialog_owner() {
    if (QWidget* w = QApplication::activeWindow()) return w;
    return shared_dialog_owner();
}

}  // namespace

bool run_with_progress(const std::string& text, const std::function<void(job_control&)>& work, int show_after_ms) {
    job_control control;
    std::atomic<bool> finished{false};
    std::exception_ptr error;
    std::thread worker([&] {
        try {
            work(control);
        } catch (...) {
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
        bar.setObjectName("zh_progress");
        bar.setWindowTitle("提示");
        bar.setWindowModality(Qt::ApplicationModal);
        bar.setAutoClose(false);
        bar.setAutoReset(false);
        bar.setMinimumDuration(0);
        bar.setMinimumWidth(360);
        QEventLoop loop;
        QTimer tick;
        tick.setInterval(40);
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            if (bar.wasCanceled()) control.cancel();  // Esc or the window closed
            bar.setValue(static_cast<int>(control.fraction() * 1000.0));
            if (finished.load()) loop.quit();
        });
        QObject::connect(&bar, &QProgressDialog::canceled, &loop, [&] {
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

QWidget* show_text_file_viewer(const std::string& caption, const std::string& path) {
    auto* viewer = new QDialog(dialog_owner());
    viewer->setObjectName("f_textview");
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowTitle(QString::fromStdString(caption) + " - " +
                           QFileInfo(QString::fromStdString(path)).fileName());
    auto* text = new QPlainTextEdit(viewer);
    text->setObjectName("m_text");
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    try {
        text->setPlainText(QString::fromStdString(gbk_to_utf8(read_file_bytes(path))));
    } catch (const orvanta_error& e) {
        text->setPlainText(QString::fromStdString(e.what()));
    }
    auto* layout = new QVBoxLayout(viewer);
    layout->addWidget(text);
    viewer->resize(720, 520);
    viewer->show();
    return viewer;
}

void provide_zh_desktop() {
    zh_desktop_slots& d = zh_desktop();
    d.run_long_job.set([](const std::string& text, const std::function<void(job_control&)>& work, bool& completed) {
        completed = run_with_progress(text, work);
    });
    d.show_text_file.set(
        [](const std::string& caption, const std::string& path) { show_text_file_viewer(caption, path); });
    d.to_clipboard.set([](std::string text) {
        const QString copy = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
        std::string().swap(text);  // the bytes go before the clipboard takes its own copy
        QGuiApplication::clipboard()->setText(copy);
    });
    d.play_sound.set([](const std::string& relative) { play_program_sound(relative); });
    d.chart_pages_draws_changed.set([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<Tf_main*>(w)) main->send_to_chart_pages(msg_draws_changed);
    });
}
