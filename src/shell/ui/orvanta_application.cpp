/*
 * Sets the program's name and locale and guards event delivery: an exception from a handler ends
 * in a message box, and the event counts as not handled. Quit events are offered to the installed
 * callback first.
 */
#include "shell/ui/orvanta_application.h"

#include <QLocale>
#include <exception>

#include "platform/messages.h"
#include "platform/ui/qt_translations.h"
#include "shell/program_title.h"

void use_program_names_and_locale() {
    QApplication::setApplicationName("Orvanta");
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
}

orvanta_application::orvanta_application(int& argc, char** argv) : QApplication(argc, argv) {
    use_program_names_and_locale();
    install_qt_translations(*this);  // 确定/取消/是/否 and the file dialogs in Chinese
}

bool orvanta_application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        show_message(e.what(), program_title);
    } catch (...) {
        show_message("未知错误", program_title);
    }
    return false;
}

bool orvanta_application::event(QEvent* event) {
    // The callback is tested before the call, since calling an empty std::function throws.
    if (event->type() == QEvent::Quit && take_quit_ && take_quit_()) return true;
    return QApplication::event(event);
}
