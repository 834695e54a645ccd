#pragma once
// Plays the user on a modal dialog: act runs once the dialog's own loop has started and must
// close it; a dialog left open is a failure (and is closed, so the test goes on).
#include <QDialog>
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
