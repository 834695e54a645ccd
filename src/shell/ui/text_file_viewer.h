#pragma once
// The read-only viewer of the program's text files (listings, printouts), in place of notepad.
// Reached from the logic layers through desktop().show_text_file (shell/desktop.h).
#include <string>

class QWidget;

// A viewer "f_textview" of the text file (GBK), titled "caption - file name", not modal; it
// deletes itself on close. A file that cannot be read shows the error in place of its text.
QWidget* show_text_file_viewer(const std::string& caption, const std::string& path);
