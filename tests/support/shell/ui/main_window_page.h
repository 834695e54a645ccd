#pragma once
// A page of the main window for a test: made now where the main window would make it when asked
// (Tf_main::make_page), and found by its object name; nullptr where it is not made.
#include <QString>
#include <QWidget>

#include "shell/ui/tf_main.h"

inline QWidget* page_of(Tf_main& w, const QString& name) {
    return w.make_page(name) ? w.findChild<QWidget*>(name) : nullptr;
}
