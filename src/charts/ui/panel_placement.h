#pragma once
// The transform and interval windows take the place of the main window's page panel when they
// are shown (its position on the screen and its size); without a main window, a size that fits the
// smallest screen.
class QWidget;

void place_over_page_panel(QWidget& window);
