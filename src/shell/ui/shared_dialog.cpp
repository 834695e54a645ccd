#include "shell/ui/shared_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>

namespace {
QPointer<QWidget> owner;
}

void set_shared_dialog_owner(QWidget* w) { owner = w; }
QWidget* shared_dialog_owner() { return owner; }

QWidget* dialog_owner() {
    if (QWidget* w = QApplication::activeWindow()) return w;
    return shared_dialog_owner();
}

dialog_button_row shared_dialog::standard_button_row(button_row_kind kind, std::function<void()> on_ok) {
    dialog_button_row row;
    row.ok = new QPushButton("确定", this);
    row.ok->setObjectName("b_ok");
    if (on_ok)
        connect(row.ok, &QPushButton::clicked, this, std::move(on_ok));
    else
        connect(row.ok, &QPushButton::clicked, this, &shared_dialog::ok);
    row.layout = new QHBoxLayout;
    row.layout->addStretch();
    row.layout->addWidget(row.ok);
    if (kind == button_row_kind::ok_cancel) {
        row.cancel = new QPushButton("取消", this);
        row.cancel->setObjectName("b_cancel");
        connect(row.cancel, &QPushButton::clicked, this, &shared_dialog::reject);
        row.layout->addWidget(row.cancel);
    }
    return row;
}
