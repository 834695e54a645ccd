#pragma once
// Every window a test shows is checked for text that does not fit its control: each visible
// button, check box, radio button, combo box (every item), spin box (its whole range), read-only or
// masked line edit and label must be at least as wide as its text needs in the font and style it
// is drawn with. The Qt test main installs the check (install_text_fit_check): it runs when a
// window is shown and when a page of a tab or stack comes into view, so every window test gets it
// without a call of its own. A control that shortens its text on purpose says so with the property
// text_fit_elides (true); the few known exceptions stand with their reason in text_fit.cpp.
// The same check fails a window, or a page coming into view, whose minimum size does not fit the
// smallest screen the program is laid out for (usable_screen_width x usable_screen_height): a
// layout never makes a window smaller than its minimum, so a wider page pushes the window's close
// button and right-hand controls off the screen.
#include <QSize>
#include <QString>
#include <vector>

class QWidget;

inline constexpr const char* text_fit_elides = "text_fit_elides";

// A screen of 1280 x 800 less a task bar of 40 pixels.
inline constexpr int usable_screen_width = 1280;
inline constexpr int usable_screen_height = 760;

// One control whose text does not fit: where it is, what it shows, how wide it is and needs to be.
struct text_misfit {
    QString where;
    QString text;
    int width = 0;
    int needed = 0;
};

// The visible controls of `root` (itself included) whose text does not fit.
std::vector<text_misfit> text_misfits(const QWidget& root);
// Adds a test failure for each control of `root` whose text does not fit.
void expect_text_fits(const QWidget& root);
// The size below which a layout does not shrink `w`: its own minimum or that of its layout,
// whichever is larger.
QSize minimum_size_of(const QWidget& w);
// Adds a test failure when `w` or its window needs more than the usable screen.
void expect_fits_screen(const QWidget& w);
// Checks every window when it is shown, and each page of a tab or stack when it comes into view.
void install_text_fit_check();
