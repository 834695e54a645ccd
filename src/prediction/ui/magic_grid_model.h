#pragma once
// The result grid of the magic tabs (魔力定杀组合, 魔力胆组, 魔力断组) as a table model over the
// analysis's plan_grid: the texts and colours of a run are worked out once as it is shown, so the
// view's many questions of a whole-history grid (thousands of rows) are answered from values.
// Row 0 holds the column titles and the last three rows the summaries, as the analysis made them;
// the view shows row 0 as its column header (prediction/ui/title_row_header.h).
#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "killplans/plan_evaluation.h"
#include "platform/ui/value_table_model.h"

class QTableView;
class QWidget;

struct magic_grid_cell {
    QString text;
    QRgb background = 0xffffffff;
    QRgb foreground = 0xff000000;
};

// One line of the grid, a cell per column.
struct magic_grid_row {
    std::vector<magic_grid_cell> cells;
};

using magic_grid_model = value_table_model<magic_grid_row>;

struct magic_cell_colours {
    QColor background = Qt::white;
    QColor foreground = Qt::black;
};
// How a tab colours cell c of row r (of `rows`), given the texts of the row.
using magic_cell_painter =
    std::function<magic_cell_colours(const std::vector<QString>& row, int32_t r, int32_t rows, int32_t c)>;

// The colours every magic grid shares: the title row, the three summary rows, the issue, draw and
// value columns (0 to 2); none for the columns of a plan or scheme, which the tab colours itself.
std::optional<magic_cell_colours> magic_frame_cell(int32_t r, int32_t rows, int32_t c);

// The grid's rows with each cell's colours from the painter.
std::vector<magic_grid_row> magic_grid_rows(const plan_grid& grid, const magic_cell_painter& paint);
// A column per grid column, its cells centred at the top as the grid always showed them.
std::vector<table_column<magic_grid_row>> magic_grid_columns(int32_t count);

// The tab's result grid: row 0, the titles, as its column header, which stays in view; no row
// header; rows 24 pixels high, read-only, a context menu of the tab's own; the view takes the model
// as its child.
QTableView* make_magic_grid_view(const QString& name, magic_grid_model* model, QWidget* parent);
// The analysis grid into the view's model, with the column widths and the current cell it asks for.
void show_magic_grid(QTableView* view, magic_grid_model* model, const plan_grid& grid, const magic_cell_painter& paint);
