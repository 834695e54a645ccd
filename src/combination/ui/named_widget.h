#pragma once
// The combination window's widgets carry the control names of the earlier program as object
// names: the tests find them by these names.
#include <QString>

template <class W>
W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
