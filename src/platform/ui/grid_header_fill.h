#pragma once
// The header row of a grid in a flat fill of its own with black text and grey lines, kept in every
// skin and in the plain look: the skins colour all headers and the plain look shades them, so the
// fill is a style sheet on the header itself.
#include <QColor>
#include <QHeaderView>
#include <QString>

// The salmon of the trend page's grids' header rows.
inline const QColor grid_header_salmon{255, 203, 179};

inline void fill_grid_header(QHeaderView* header, const QColor& fill = grid_header_salmon) {
    header->setStyleSheet(
        QStringLiteral(
            "QHeaderView::section { background-color: %1; color: black; border: 1px solid rgb(128, 128, 128); "
            "padding: 2px 4px; }")
            .arg(fill.name()));
}
