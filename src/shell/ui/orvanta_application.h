#pragma once
// The application object: an error that escapes a window's event handler is shown in a message box
// and the program goes on: one failed command does not end the session or lose the user's data.
#include <QApplication>

// The program's names and locale, set up by the application object: the application name
// "Orvanta" and no display name, which Qt would append to every window title (" — Orvanta
// 彩票分析") and so cut the dialogs' own titles; the Chinese locale for the dates and numbers Qt's
// widgets show. The application object also loads Qt's own texts in Chinese.
void use_program_names_and_locale();

class orvanta_application final : public QApplication {
    Q_OBJECT
public:
    orvanta_application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
