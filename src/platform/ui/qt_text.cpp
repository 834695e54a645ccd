/*
 * Makes push buttons with a UTF-8 caption and an object name, and reads an edit's text as UTF-8.
 * button() starts from named_button(), then switches auto-default off and adds the hint if there
 * is one.
 */
#include "platform/ui/qt_text.h"

#include <QLineEdit>
#include <QPushButton>

QPushButton* named_button(const char* caption, const char* name, QWidget* parent) {
    return named(new QPushButton(QString::fromUtf8(caption), parent), name);
}

QPushButton* named_button(const char* caption, const QString& name, QWidget* parent) {
    return named(new QPushButton(QString::fromUtf8(caption), parent), name);
}

QPushButton* button(const char* caption, const char* name, QWidget* parent, const char* hint) {
    QPushButton* b = named_button(caption, name, parent);
    b->setAutoDefault(false);
    if (hint) b->setToolTip(QString::fromUtf8(hint));
    return b;
}

std::string text_of(const QLineEdit* edit) { return edit->text().toStdString(); }
