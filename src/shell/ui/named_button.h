#pragma once
// A push button with its caption and the object name by which tests and style sheets find it.
#include <QPushButton>

inline QPushButton* named_button(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    return b;
}
