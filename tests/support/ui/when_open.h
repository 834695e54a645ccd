#pragma once
// Plays the user on a modal dialog: act runs once the dialog's own loop has started and must
// close it; a dialog left open is a failure (and is closed, so the test goes on).
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

template <class Act>
void when_open(QDialog* dialog, Act act) {
    QTimer::singleShot(0, dialog, [dialog, act] {
        act();
        if (dialog->isVisible()) {
            ADD_FAILURE() << dialog->objectName().toStdString() << " stayed open";
            dialog->reject();
        }
    });
}

// Notes whether `dialog` comes up while the watch lives, for a step that must not open it; should it
// come up, it is closed at once inside its own loop, so the test goes on.
class open_watch : public QObject {
public:
    explicit open_watch(QDialog* dialog) : dialog_(dialog) { dialog->installEventFilter(this); }
    ~open_watch() override {
        if (dialog_) dialog_->removeEventFilter(this);
    }
    open_watch(const open_watch&) = delete;
    open_watch& operator=(const open_watch&) = delete;
    bool opened() const { return opened_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            opened_ = true;
            QTimer::singleShot(0, dialog_, [dialog = dialog_] { dialog->reject(); });
        }
        return false;
    }

private:
    QPointer<QDialog> dialog_;
    bool opened_ = false;
};
