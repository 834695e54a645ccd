/*
 * Fills the slots through which the rest of the program reaches the desktop. The shared slots
 * cover long jobs, the text viewer, the clipboard and sounds; the window slots open addresses and
 * start programs. Callers see only standard types, and the conversion to Qt types happens inside
 * the lambdas.
 */
#include "shell/ui/desktop_services.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QStringList>
#include <QUrl>
#include <string>
#include <vector>

#include "shell/desktop.h"
#include "shell/ui/long_job_runner.h"
#include "shell/ui/main_window_registry.h"
#include "shell/ui/program_sounds.h"
#include "shell/ui/text_file_viewer.h"

void register_desktop_services() {
    desktop_slots& shared = desktop();
    shared.run_long_job.set([](const std::string& text, const std::function<void(job_control&)>& work,
                               bool& completed) { completed = run_with_progress(text, work); });
    shared.show_text_file.set(
        [](const std::string& caption, const std::string& path) { show_text_file_viewer(caption, path); });
    shared.to_clipboard.set([](std::string text) {
        // Each byte becomes one character, and the explicit size keeps a zero byte from ending the
        // text early.
        const QString copy = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
        // Swapping with an empty string gives the buffer back, where clear() may keep its
        // capacity.
        std::string().swap(text);  // the bytes go before the clipboard takes its own copy
        QGuiApplication::clipboard()->setText(copy);
    });
    shared.play_sound.set([](const std::string& relative) { play_program_sound(relative); });

    main_window_slots& window = window_slots();
    window.open_url.set([](const std::string& url) {
        // StrictMode makes a malformed address an invalid URL instead of letting Qt correct it.
        return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
    });
    window.start_program.set([](const std::string& program, const std::vector<std::string>& args) {
        QStringList list;
        // Each argument stays one list entry, so spaces in it do not split it.
        for (const std::string& a : args) list << QString::fromStdString(a);
        return QProcess::startDetached(QString::fromStdString(program), list);  // no shell in between
    });
}
