// Main of the window tests: one QApplication for the whole run, offscreen unless told otherwise;
// every window shown is checked for text that does not fit its controls.
#include <QApplication>
#include <gtest/gtest.h>

#include "support/ui/text_fit.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    install_text_fit_check();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
