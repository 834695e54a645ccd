/*
 * Holds a tab's grid and style and answers the view's questions from them. set_grid replaces the
 * contents as a whole, and cell works out text, colours or look at the moment a role is asked for.
 */
#include "killplans/ui/plan_grid_model.h"

#include <QColor>

#include "platform/ui/qt_text.h"

namespace {

QColor plan_qcolor(const plan_rgb& c) { return QColor(c.r, c.g, c.b); }

}  // namespace

// The style knows its tab from the start, before a first grid arrives.
plan_grid_model::plan_grid_model(plan_kind kind, QObject* parent) : value_table_model({}, parent) {
    style_.kind = kind;
}

void plan_grid_model::set_grid(plan_grid grid, plan_grid_style style) {
    // Grid, style, columns and row count change inside one change_table, so they stay in step with
    // each other.
    change_table([&] {
        grid_ = std::move(grid);
        style_ = style;
        // The headers are hidden; Qt's column numbers stand in for them.
        put_columns(indexed_columns(
            grid_.cols, [](int c) { return QString::number(c + 1); },
            [this](int row, int c, int role) { return cell(row, c, role); }));
        put_row_count(grid_.rows);
    });
}

QVariant plan_grid_model::cell(int r, int c, int role) const {
    switch (role) {
    case Qt::DisplayRole: return q(grid_.text(r, c));
    case Qt::BackgroundRole: {
        const plan_cell_look look = plan_cell_looks(style_, grid_, r, c);
        return look.background ? QVariant(plan_qcolor(*look.background)) : QVariant();
    }
    case Qt::ForegroundRole: return plan_qcolor(plan_cell_looks(style_, grid_, r, c).text);
    // The delegate takes the whole look in one call, as list items do not fit the standard roles.
    case look_role: return QVariant::fromValue(plan_cell_looks(style_, grid_, r, c));
    default: return {};
    }
}
