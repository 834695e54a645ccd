/*
 * Closes the visible top-level windows named f_zbpxz and leaves hidden ones alone.
 */
#include "killplans/ui/analysis_dialog.h"

#include <QApplication>
#include <QWidget>

void close_analysis_dialog() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("f_zbpxz") && top->isVisible()) top->close();
}
