#pragma once
// The Qt text helpers every window shares: UTF-8 text between std::string and QString, and
// widgets made with their caption and the object name by which tests and style sheets find them.
// One set for the whole program, so that no file keeps a copy of its own.
#include <QString>
#include <string>
#include <string_view>

class QLineEdit;
class QPushButton;
class QWidget;

// UTF-8 text as a QString, and back.
inline QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string ss(const QString& text) { return text.toStdString(); }
// An edit's text as UTF-8.
std::string text_of(const QLineEdit* edit);

// The widget with its object name (the control name that tests and saved control states use).
template <class W>
W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
template <class W>
W* named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

// A push button with its caption (UTF-8), object name and, when given, its hint. Enter in a dialog
// does not press it (Qt's auto-default is off), as the windows' own buttons behave.
QPushButton* button(const char* caption, const char* name, QWidget* parent, const char* hint = nullptr);
// The same, keeping Qt's auto-default: in a dialog, Enter presses the focused one.
QPushButton* named_button(const char* caption, const char* name, QWidget* parent);
QPushButton* named_button(const char* caption, const QString& name, QWidget* parent);
