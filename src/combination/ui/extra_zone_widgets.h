#pragma once
// Small pieces the three second-zone pages build their controls from.
#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableView;
class QWidget;

namespace extra_zone_ui {

inline QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QPushButton* button(const char* caption, const char* name, QWidget* parent);
QCheckBox* check(const char* caption, const char* name, QWidget* parent);
// A range combo of the total tolerance: items "0".."15", the text given.
QComboBox* tolerance_combo(const char* name, const char* text, QWidget* parent);
// A read-only grid with the zone colours: the header as row 0, blue row numbers, cyan cells. Its
// cells are read on demand, so 50,000 rows cost nothing until shown.
QTableView* zone_grid(const char* name, QWidget* parent);
// The grid's rows (the header row included) and columns, and the text of a cell.
using zone_cell = std::function<std::string(int row, int column)>;
void show_zone_grid(QTableView* grid, int rows, int columns, zone_cell cell);
// The selected data row (1-based); 0 for none.
int selected_zone_row(const QTableView* grid);

}  // namespace extra_zone_ui
