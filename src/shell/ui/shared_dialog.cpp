#include "shell/ui/shared_dialog.h"

namespace {
QPointer<QWidget> owner;
}

void set_shared_dialog_owner(QWidget* w) { owner = w; }
QWidget* shared_dialog_owner() { return owner; }
