#include "shell/ui/shared_dialog.h"

#include <QApplication>

namespace {
QPointer<QWidget> owner;
}

void set_shared_dialog_owner(QWidget* w) { owner = w; }
QWidget* shared_dialog_owner() { return owner; }

QWidget* dialog_owner() {
    if (QWidget* w = QApplication::activeWindow()) return w;
    return shared_dialog_owner();
}
