/*
 * Turns the grid of an analysis into finished rows of text and colour and puts them into a table
 * view. A tab makes its view once and calls show_magic_grid for each result, which asks the tab's
 * painter for the colours of each cell and hands columns and rows to the model together.
 * magic_frame_cell gives painters the shared colours and returns nothing where the tab must
 * choose.
 */
#include "prediction/ui/magic_grid_model.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>

#include "killplans/ui/plan_column_widths.h"
#include "platform/ui/qt_text.h"
#include "prediction/ui/title_row_header.h"
#include "shell/startup_objects.h"

// The order of the tests decides where areas cross: the title row wins over the summary rows, and
// both win over the first three columns. With 103 rows, rows 100 to 102 take cell_colors 0 to 2.
std::optional<magic_cell_colours> magic_frame_cell(int32_t r, int32_t rows, int32_t c) {
    magic_cell_colours look;
    if (r == 0) {
        look.background = QColor(251, 183, 166);
    } else if (r >= rows - 3) {
        const uint32_t bgr = cell_colors[static_cast<std::size_t>(r - (rows - 3))];
        // The lowest byte is red: 0xA6B7FB gives red 251, green 183 and blue 166.
        look.background = QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
    } else if (c == 0) {
        look.foreground = QColor(0, 0, 255);
    } else if (c == 1) {
        look.foreground = QColor(204, 102, 219);
    } else if (c == 2) {
        look.foreground = QColor(255, 0, 0);
    } else {
        return std::nullopt;
    }
    return look;
}

std::vector<magic_grid_row> magic_grid_rows(const plan_grid& grid, const magic_cell_painter& paint) {
    std::vector<magic_grid_row> rows(static_cast<std::size_t>(grid.rows));
    std::vector<QString> texts(static_cast<std::size_t>(grid.cols));
    for (int32_t r = 0; r < grid.rows; ++r) {
        // The painter sees the whole row, so all its texts are filled in before the first cell is
        // coloured.
        for (int32_t c = 0; c < grid.cols; ++c) texts[static_cast<std::size_t>(c)] = q(grid.text(r, c));
        std::vector<magic_grid_cell>& cells = rows[static_cast<std::size_t>(r)].cells;
        cells.reserve(texts.size());
        for (int32_t c = 0; c < grid.cols; ++c) {
            const magic_cell_colours look = paint(texts, r, grid.rows, c);
            cells.push_back({texts[static_cast<std::size_t>(c)], look.background.rgba(), look.foreground.rgba()});
        }
    }
    return rows;
}

std::vector<table_column<magic_grid_row>> magic_grid_columns(int32_t count) {
    std::vector<table_column<magic_grid_row>> columns;
    for (int32_t c = 0; c < count; ++c)
        columns.push_back({QString(), [c](const magic_grid_row& row, int role) -> QVariant {
                               // Not checked: count must not exceed the cells of a row.
                               // show_magic_grid takes both from grid.cols.
                               const magic_grid_cell& cell = row.cells[static_cast<std::size_t>(c)];
                               switch (role) {
                               case Qt::DisplayRole: return cell.text;
                               case Qt::BackgroundRole: return QColor::fromRgba(cell.background);
                               case Qt::ForegroundRole: return QColor::fromRgba(cell.foreground);
                               case Qt::TextAlignmentRole: return int(Qt::AlignHCenter | Qt::AlignTop);
                               default: return {};
                               }
                           }});
    return columns;
}

QTableView* make_magic_grid_view(const QString& name, magic_grid_model* model, QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    // setModel does not take ownership; as a child the model is deleted together with its view.
    model->setParent(view);
    view->setModel(model);
    // The grid opens on its newest rows; its title row stays in view above them.
    keep_title_row_in_view(view);
    view->verticalHeader()->setVisible(false);
    view->verticalHeader()->setDefaultSectionSize(24);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    return view;
}

void show_magic_grid(QTableView* view, magic_grid_model* model, const plan_grid& grid,
                     const magic_cell_painter& paint) {
    view->setUpdatesEnabled(false);
    model->set_table(magic_grid_columns(grid.cols), magic_grid_rows(grid, paint));
    // grid.widths must hold at least grid.cols entries, since first() may not ask for more than
    // the span has.
    set_plan_column_widths(view,
                           std::span<const plan_column_width>(grid.widths).first(static_cast<std::size_t>(grid.cols)));
    // The scroll bars follow the new columns first: the current cell is scrolled into the view as
    // the horizontal bar leaves it, or the last rows stay half hidden under the bar.
    view->doItemsLayout();
    if (grid.rows > 0 && grid.cols > 0) view->setCurrentIndex(model->index(grid.selected_row, grid.selected_col));
    view->setUpdatesEnabled(true);
}
