#pragma once
// The small widgets every window makes with a caption (UTF-8) and, where tests and style sheets
// find them, an object name: one set for the whole program, beside the buttons of qt_text.h.
class QCheckBox;
class QLabel;
class QRadioButton;
class QWidget;

// A label before a control.
QLabel* caption_label(const char* text, QWidget* parent);
QCheckBox* check_box(const char* caption, const char* name, QWidget* parent);
QRadioButton* radio_button(const char* caption, const char* name, QWidget* parent);
