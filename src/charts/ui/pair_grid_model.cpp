/*
 * Serves a square table of pair counts whose column and row positions are offsets from the lowest
 * number of the range. The constructor installs the header callbacks once; set_counts swaps the
 * data and rebuilds columns and row count inside one table change. Cells and headers are worked
 * out on request from counts_ and the two thresholds.
 */
#include "charts/ui/pair_grid_model.h"

#include <QBrush>
#include <QColor>

pair_grid_model::pair_grid_model(QObject* parent) : value_table_model({}, parent), counts_(1, 0) {
    set_header_style([this](int role) { return header(0, role); });
    set_vertical_header([this](int section, int role) { return header(section, role); });
}

// The new counts must be in place before the size is taken from them: a range of 1 to 33 gives 33
// columns and 33 rows.
void pair_grid_model::set_counts(pair_counts counts, int32_t xs, int32_t xk) {
    change_table([&] {
        counts_ = std::move(counts);
        xs_ = xs;
        xk_ = xk;
        const int numbers = counts_.high() - counts_.low() + 1;
        put_columns(indexed_columns(
            numbers, [this](int c) { return QString::number(counts_.low() + c); },
            [this](int row, int c, int role) { return cell(row, c, role); }));
        put_row_count(numbers);
    });
}

// With a lowest number of 1, column 4 and row 2 stand for the pair 5 and 3.
QVariant pair_grid_model::cell(int row, int column, int role) const {
    const int32_t a = counts_.low() + column;
    const int32_t b = counts_.low() + row;
    const bool diagonal = a == b;
    const int32_t count = counts_.at(a, b);
    switch (role) {
    case Qt::DisplayRole: return diagonal ? QVariant() : QVariant(QString::number(count));
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
        // A number paired with itself is kept away from the thresholds, so its blank cell stays in
        // the plain colour whatever count is stored.
        const pair_mark mark = diagonal ? pair_mark::plain : mark_of_pair(count, xs_, xk_);
        if (mark == pair_mark::sheng) return QBrush(QColor(255, 0, 0));
        if (mark == pair_mark::ke) return QBrush(QColor(0, 128, 0));
        return QBrush(QColor(209, 254, 254));
    }
    case Qt::ForegroundRole: return QBrush(Qt::black);
    default: return {};
    }
}

QVariant pair_grid_model::header(int section, int role) const {
    if (role == Qt::DisplayRole) return QString::number(counts_.low() + section);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
    return {};
}
