/*
 * Shows the number grid of a model and turns presses on its pick row into selections and
 * forecasts. The view is its own cell source: the base grid asks it for column widths and has it
 * paint cells, and both answers are read from the model on demand. Presses and menu actions change
 * the model first, then either repaint the viewport or emit forecast_changed. The model is held by
 * reference and has to outlive the view.
 */
#include "charts/ui/number_grid_view.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

#include "platform/ui/qt_text.h"
#include "store/paint/ball_painter.h"

namespace {

constexpr tcolor number_grid_header_fill = rgb(255, 203, 179);
constexpr tcolor number_grid_odd_fill = rgb(255, 219, 247);
constexpr tcolor number_grid_even_fill = rgb(231, 239, 255);
constexpr tcolor number_grid_issue_color = rgb(0, 0, 255);
constexpr tcolor number_grid_text_color = rgb(0, 128, 0);
constexpr tcolor number_grid_ball_text_color = rgb(252, 254, 216);
constexpr int32_t number_grid_issue_width = 64;
constexpr int32_t number_grid_min_width = 18;

void fill_number_grid_cell(tcanvas& canvas, const trect& r, tcolor color) {
    // Brush and pen settings persist on the canvas, so both are set before the fill, and the solid
    // pen is put back for whatever draws next.
    canvas.brush.clear = false;
    canvas.brush.set_color(color);
    canvas.pen.style = pen_clear;
    canvas.rectangle({r.left, r.top, r.right + 1, r.bottom + 1});
    canvas.pen.style = pen_solid;
}

// The text centred across the cell, 4 pixels below its top, on a clear ground.
void number_grid_cell_text(tcanvas& canvas, const trect& r, const std::string& text, tcolor color) {
    if (text.empty()) return;
    canvas.brush.clear = true;
    canvas.font.color = color;
    const tsize size = canvas.text_extent(text);
    // A text 12 wide in a cell 18 wide starts 3 pixels in. The clear brush keeps the fill or ball
    // behind the text visible.
    canvas.text_rect(r, r.left + (r.width() - size.width) / 2, r.top + 4, text);
    canvas.brush.clear = false;
}

}  // namespace

number_grid_view::number_grid_view(number_grid_model& model, QWidget* parent) : lazy_grid_view(parent), model_(model) {
    pm2 = named(new QMenu(this), "pm2");
    n_clearxh = named(pm2->addAction(q("清除选号区")), "n_clearxh");
    n_xhtoyc = named(pm2->addAction(q("将选号导入到预测区")), "n_xhtoyc");
    n_clearyc = named(pm2->addAction(q("清除预测区")), "n_clearyc");
    connect(n_clearxh, &QAction::triggered, this, [this] {
        model_.clear_selection();
        viewport()->update();
    });
    connect(n_xhtoyc, &QAction::triggered, this, [this] {
        // The signal goes out only when the model reports that the transfer took place; clearing
        // the forecast below signals unconditionally.
        if (model_.selection_to_forecast()) emit forecast_changed();
    });
    connect(n_clearyc, &QAction::triggered, this, [this] {
        model_.clear_forecast();
        emit forecast_changed();
    });
    connect(this, &lazy_grid_view::cell_pressed, this, &number_grid_view::pressed);
    set_source(this);
}

void number_grid_view::refill() {
    // The layout comes first because the scroll position depends on the row sizes and scroll range
    // it produces.
    relayout();
    scroll_to_bottom();
    horizontalScrollBar()->setValue(0);
}

void number_grid_view::resizeEvent(QResizeEvent* event) {
    lazy_grid_view::resizeEvent(event);
    // The number columns share the width: lay them out again when it changed.
    if (viewport()->width() != laid_out_width_) {
        // The width is stored before the relayout, so a resize event raised during it finds the
        // width unchanged and does not lay out again. Changes of height alone skip the work.
        laid_out_width_ = viewport()->width();
        relayout();
    }
}

int32_t number_grid_view::column_width(int32_t column, tcanvas& canvas) const {
    const int32_t text_width = canvas.text_extent("01 02 03 04 05 06 07 08").width + 20;
    if (column == 0) return number_grid_issue_width;
    if (column == model_.text_column()) return text_width;
    // At least one column is assumed, which keeps the division below from dividing by zero.
    const int32_t numbers = std::max(1, model_.number_columns());
    const int32_t room = viewport()->width() - number_grid_issue_width - text_width;
    // With 33 numbers and 766 pixels of room, each column gets 766 / 33 - 1 = 22. With 466 it
    // would get 13, so the minimum of 18 applies and the columns run wider than the viewport.
    return std::max(number_grid_min_width, room / numbers - 1);
}

void number_grid_view::paint_cell(tcanvas& canvas, int32_t column, int32_t row, const trect& rect) const {
    const std::string text = model_.text(column, row);
    if (row == 0) {
        fill_number_grid_cell(canvas, rect, number_grid_header_fill);
        number_grid_cell_text(canvas, rect, text, clr_black);
        return;
    }
    fill_number_grid_cell(canvas, rect, clr_white);
    if (column == 0 || column == model_.text_column()) {
        number_grid_cell_text(canvas, rect, text, column == 0 ? number_grid_issue_color : number_grid_text_color);
        return;
    }
    // Neighbouring zones are told apart by the parity of their index; this tint replaces the white
    // laid down above.
    fill_number_grid_cell(canvas, rect,
                          model_.zone_of_column(column) % 2 != 0 ? number_grid_odd_fill : number_grid_even_fill);
    // The pick row is handled before the sprite lookup: its balls follow the selection and use
    // sprite 0, and an unselected number leaves just the tinted cell. In other rows a negative
    // sprite means no ball and no text.
    if (row == model_.pick_row()) {
        if (!model_.selected(model_.number_of_column(column))) return;
        draw_ball(canvas, rect, 2, 0);
        canvas.copy_mode = copy_src;
        number_grid_cell_text(canvas, rect, text, clr_white);
        return;
    }
    const int sprite = model_.ball_sprite(column, row);
    if (sprite < 0) return;
    draw_ball(canvas, rect, 2, sprite);
    canvas.copy_mode = copy_src;
    number_grid_cell_text(canvas, rect, text, number_grid_ball_text_color);
}

void number_grid_view::pressed(grid_cell cell, Qt::MouseButton button, QPoint global) {
    // Presses count only on number columns of the pick row, so the menu does not open elsewhere in
    // the grid.
    if (cell.row != model_.pick_row() || !model_.is_number_column(cell.column)) return;
    if (button == Qt::LeftButton) {
        model_.toggle(model_.number_of_column(cell.column));
        viewport()->update();
    } else if (button == Qt::RightButton) {
        pm2->popup(global + QPoint(5, 0));
    }
}
