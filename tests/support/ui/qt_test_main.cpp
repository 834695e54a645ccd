// Main of the window tests: one QApplication for the whole run, offscreen unless told otherwise
// (on the screen that ORVANTA_TEST_SCREEN names, if the program is built with it);
// every window shown is checked for text that does not fit its controls.
#include <QApplication>
#include <gtest/gtest.h>

#include "support/ui/text_fit.h"

int main(int argc, char** argv) {
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty()) platform = "offscreen";
#ifdef ORVANTA_TEST_SCREEN
    // A program that names its screen (a JSON file of the offscreen platform) runs on it.
    if (platform == "offscreen") platform += ":configfile=" ORVANTA_TEST_SCREEN;
#endif
    qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    install_text_fit_check();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
