#pragma once
// The program's own read-only viewer of a help page, for a desktop that cannot open the page in a
// browser. Links within the page and to other local pages follow in the viewer; web addresses go
// to the desktop.
#include <string>

class QWidget;

// A viewer "f_helpview" titled "帮助主题" showing the HTML file, not modal; it deletes itself on
// close.
QWidget* show_help_viewer(const std::string& path);
