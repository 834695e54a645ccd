#include "shell/ui/draw_grid_model.h"

#include <QColor>
#include <QHeaderView>
#include <QScrollBar>
#include <QPainter>

#include "store/draw_tables.h"
#include "shell/draw_maintenance.h"

namespace {
const QColor header_colour(255, 203, 179);
const QColor row_number_colour(251, 232, 210);
const QColor cell_colour(206, 255, 255);
}  // namespace

int draw_grid_model::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int draw_grid_model::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant draw_grid_model::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    if (role == Qt::DisplayRole) return QString::fromStdString(draw_grid_text(index.row() + 1, index.column()));
    return numbered_grid_cell_style(index.column(), role);
}

QVariant numbered_grid_cell_style(int column, int role) {
    switch (role) {
    case Qt::BackgroundRole: return column == 0 ? row_number_colour : cell_colour;
    case Qt::ForegroundRole: return column == 0 ? QColor(Qt::blue) : QColor(Qt::black);
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignTop);
    default: return {};
    }
}

QVariant numbered_grid_header_style(int role) {
    if (role == Qt::BackgroundRole) return header_colour;
    if (role == Qt::ForegroundRole) return QColor(Qt::black);
    return {};
}

QVariant draw_grid_model::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= headers_.size()) return {};
    if (role == Qt::DisplayRole) return headers_.at(section);
    return numbered_grid_header_style(role);
}

void draw_grid_model::refill() {
    beginResetModel();
    headers_.clear();
    for (const auto& h : draw_grid_headers()) headers_ << QString::fromStdString(h);
    rows_ = base_set.record_count();
    endResetModel();
}

void draw_grid_delegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    painter->save();
    painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QColor>());
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(0, 4, 0, 0), Qt::AlignHCenter | Qt::AlignTop, index.data().toString());
    if (option.state & QStyle::State_Selected) {
        painter->setPen(QPen(Qt::darkGray, 1, Qt::DotLine));
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

void draw_grid_view::updateGeometries() {
    QTableView::updateGeometries();
    const QMargins m = viewportMargins();
    const int row = verticalHeader()->defaultSectionSize();
    const int scroll_bar = horizontalScrollBar()->isVisible() ? horizontalScrollBar()->height() : 0;
    const int space = height() - 2 * frameWidth() - m.top() - scroll_bar;
    const int spare = row > 0 && space > row ? space % row : 0;
    if (m.bottom() != spare) setViewportMargins(m.left(), m.top(), m.right(), spare);
}
