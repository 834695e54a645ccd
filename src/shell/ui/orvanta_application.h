#pragma once
// The application object: an error that escapes a window's event handler is shown in a message box
// and the program goes on: one failed command does not end the session or lose the user's data.
#include <QApplication>

#include <functional>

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

    // The application's Quit event first goes to `take`: the desktop session's end arrives as one
    // (Qt turns the session manager's "die" into it), and so does the program's own quit after its
    // close. When `take` returns true the event is handled; otherwise Qt closes every window, each
    // asked as usual, and quits.
    void take_quit_requests(std::function<bool()> take) { take_quit_ = std::move(take); }

protected:
    bool event(QEvent* event) override;

private:
    std::function<bool()> take_quit_;
};
