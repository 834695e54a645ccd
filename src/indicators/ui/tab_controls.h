#pragma once
// Small pieces the analysis window's tabs share: named controls, combos filled from the logic's
// item lists, the issue combos of the range-based tabs, and running a handler with its errors
// shown to the user.
#include <QComboBox>
#include <QLabel>
#include <QString>
#include <string>
#include <vector>

#include "indicators/analysis_window_model.h"
#include "platform/errors.h"
#include "platform/errors_shown.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"

class QBoxLayout;
class QWidget;

// A combo with the items, the given text chosen; editable combos keep typed text.
QComboBox* item_combo(QWidget* parent, const char* name, const std::vector<std::string>& items, const std::string& text,
                      bool editable = false);
// Fills a combo with the items without firing its change handlers.
void fill_combo(QComboBox* combo, const std::vector<std::string>& items, int current);
// The two issue combos of a range-based tab, from the window's issues and default range.
void fill_issue_combos(QComboBox* from, QComboBox* to, const issue_choices& issues);
