#pragma once
// Small pieces the three second-zone pages build their controls from.
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/qt_text.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace extra_zone_ui {

// A read-only memo two lines high, for the chosen and fixed numbers of a zone.
QPlainTextEdit* two_line_memo(const char* name, QWidget* parent);
// The "..." button after a value field: narrow, yet as wide as its caption needs in the skin.
QPushButton* ellipsis_button(const char* name, QWidget* parent);
// A range combo of the total tolerance: items "0".."15", the text given.
QComboBox* tolerance_combo(const char* name, const char* text, QWidget* parent);
// The total-tolerance row for the page to place: the box (on), the two range combos (from, to) and
// "<=总容错<=" between them; names as prefix + "cb_", "combo_" ... e.g. "bluercnum" gives
// cb_bluercnum, combo_bluercnum_from, _to.
QHBoxLayout* make_tolerance_row(const char* name, QWidget* parent, QCheckBox*& on, QComboBox*& from, QComboBox*& to);

// The "自定义指标" tab of a second-zone page: the list box (fixed font) and the buttons 添加,
// 删除 and 修改 (prefix + "add", "delete", "modify"), which call act(button 0..2, current line).
// With a hint, moving the mouse over line i (from 0) shows hint(i) at once; over no line, or a line
// without a hint, the list has no hint.
using line_hint = std::function<std::optional<std::string>(int line)>;
QWidget* custom_list_tab(const char* tab_name, const char* list_name, const char* button_prefix, QListWidget*& list,
                         std::function<void(int button, int line)> act, line_hint hint = {});

// A read-only grid with the zone colours: the header as row 0, blue row numbers, cyan cells. Its
// cells are read on demand, so 50,000 rows cost nothing until shown.
QTableView* zone_grid(const char* name, QWidget* parent);
// The grid's rows (the header row included) and columns, and the text of a cell.
using zone_cell = std::function<std::string(int row, int column)>;
void show_zone_grid(QTableView* grid, int rows, int columns, zone_cell cell);
// The selected data row (1-based); 0 for none.
int selected_zone_row(const QTableView* grid);

}  // namespace extra_zone_ui
