#pragma once
// A named line edit of a fixed width, as the program's dialogs lay out their number fields.
#include <QLineEdit>
#include <QString>

inline QLineEdit* fixed_width_edit(QWidget* parent, const char* name, int width, const QString& text = {}) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedWidth(width);
    return e;
}
