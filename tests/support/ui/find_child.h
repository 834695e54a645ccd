#pragma once
// The widgets of a window are private: tests reach them by object name, as a user reaches them by
// their place on the screen.
#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

template <class T>
T* child(const QObject* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(std::string("no child named ") + name);
    return found;
}
