#pragma once
// The application object: an error that escapes a window's event handler is shown in a message box
// and the program goes on: one failed command does not end the session or lose the user's data.
#include <QApplication>

class orvanta_application final : public QApplication {
    Q_OBJECT
public:
    orvanta_application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
