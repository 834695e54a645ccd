/*
 * Finds the parent for dialogs and other windows and builds the button row at their foot. The
 * short form of the row runs the full one and drops the button pointers; the buttons stay children
 * of the dialog either way.
 */
#include "shell/ui/shared_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>

namespace {
// Turns null by itself when the window is destroyed, so later dialogs get no parent rather than a
// dangling one.
QPointer<QWidget> owner;
}

void set_shared_dialog_owner(QWidget* w) { owner = w; }
QWidget* shared_dialog_owner() { return owner; }

QWidget* dialog_owner() {
    if (QWidget* w = QApplication::activeWindow()) return w;
    return shared_dialog_owner();
}

QHBoxLayout* shared_dialog::standard_button_row(button_row_kind kind, std::function<void()> on_ok) {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    return standard_button_row(ok, cancel, kind, std::move(on_ok));
}

QHBoxLayout* shared_dialog::standard_button_row(QPushButton*& ok, QPushButton*& cancel, button_row_kind kind,
                                                std::function<void()> on_ok) {
    ok = new QPushButton("确定", this);
    ok->setObjectName("b_ok");
    if (on_ok)
        connect(ok, &QPushButton::clicked, this, std::move(on_ok));
    else
        connect(ok, &QPushButton::clicked, this, &shared_dialog::ok);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    // Cleared before the kind is looked at, so a caller's old pointer never survives a row without
    // a cancel button.
    cancel = nullptr;
    if (kind == button_row_kind::ok_cancel) {
        cancel = new QPushButton("取消", this);
        cancel->setObjectName("b_cancel");
        connect(cancel, &QPushButton::clicked, this, &shared_dialog::reject);
        row->addWidget(cancel);
    }
    return row;
}
