#pragma once
// Edit masks written as "!99-99;1;_" (9 an optional digit, 0 a required one, the other characters
// kept as they are, "_" the blank), as the draw edits of the shell take them.
#include <QString>
#include <string>

class QLineEdit;

// The Qt form of such a mask ("00-00;_"); empty when the mask holds no character.
QString qt_input_mask(const std::string& mask);
// Also makes a click behind the typed characters type from the first blank.
void set_edit_mask(QLineEdit* edit, const std::string& mask);
