#include "shell/ui/desktop_services.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QUrl>
#include <string>
#include <vector>

#include "shell/ui/main_window_registry.h"
#include "shell/ui/program_sounds.h"

void register_desktop_services() {
    main_window_slots& desktop = window_slots();
    desktop.play_sound.set([](const std::string& file) { play_program_sound(file); });
    desktop.open_url.set([](const std::string& url) {
        return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
    });
    desktop.start_program.set([](const std::string& program, const std::vector<std::string>& args) {
        QStringList list;
        for (const std::string& a : args) list << QString::fromStdString(a);
        return QProcess::startDetached(QString::fromStdString(program), list);  // no shell in between
    });
}
