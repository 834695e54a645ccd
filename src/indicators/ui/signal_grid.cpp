/*
 * Shows the signals as a table with one column per signal_column: the issue in row 0 and its
 * entries below. The view hands new data to the model, which swaps it in and answers for text,
 * colours and weight cell by cell from grid_; the delegate paints from those answers. After a
 * change the view scrolls to the last column.
 */
#include "indicators/ui/signal_grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

const QColor fixed_ground(148, 226, 197);
constexpr int text_top = 4;

// Text centred across the cell, 4 pixels below its top, on the cell's ground.
class signal_cell_delegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        painter->save();
        painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QColor>());
        painter->setPen(QColor(192, 192, 192));
        // A one-pixel pen draws a rectangle one pixel wider and taller than given, hence the -1.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        QFont font = option.font;
        // Only the weight comes from the model; family and size stay those of the view.
        font.setBold(index.data(Qt::FontRole).value<QFont>().bold());
        painter->setFont(font);
        painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
        const QRect text_rect = option.rect.adjusted(0, text_top, 0, 0);
        painter->drawText(text_rect, Qt::AlignHCenter | Qt::AlignTop, index.data(Qt::DisplayRole).toString());
        painter->restore();
    }
};

}  // namespace

signal_grid_model::signal_grid_model(QObject* parent) : value_table_model({}, parent) {
    // One row more than the entries, for the issues on top.
    set_row_count(signal_run_rows + 1);
}

void signal_grid_model::set_grid(const std::vector<signal_column>& grid, signal_kind kind, bool words) {
    // grid_ and the columns must change together, as the column callbacks index grid_ whenever a
    // cell is asked for.
    change_table([&] {
        grid_ = grid;
        kind_ = kind;
        words_ = words;
        put_columns(indexed_columns(
            static_cast<int>(grid_.size()), [](int c) { return QString(); },
            [this](int row, int c, int role) { return cell(row, c, role); }));
    });
}

QVariant signal_grid_model::cell(int row, int column, int role) const {
    const auto col = static_cast<std::size_t>(column);
    // Column 0 shares the ground and plain black text of row 0, though its text comes from
    // grid_[0] like that of other columns.
    const bool fixed = row == 0 || col == 0;
    const signal_column& c = grid_[col];
    // Row r shows kinds[r - 1]: with three entries rows 1 to 3 are filled and row 4 stays blank.
    const bool has_entry = row >= 1 && row <= static_cast<int>(c.kinds.size());
    switch (role) {
    case Qt::DisplayRole:
        if (row == 0) return QString::fromStdString(c.issue);
        if (!has_entry) return QString();
        {
            const std::string_view t = signal_entry_text(kind_, c.kinds[static_cast<std::size_t>(row - 1)], words_);
            return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
        }
    case Qt::BackgroundRole: return fixed ? fixed_ground : QColor(Qt::white);
    case Qt::ForegroundRole:
        if (fixed || !has_entry) return QColor(Qt::black);
        // Kind 0 is red, other kinds are blue.
        return c.kinds[static_cast<std::size_t>(row - 1)] == 0 ? QColor(Qt::red) : QColor(Qt::blue);
    case Qt::FontRole: {
        QFont f;
        f.setBold(!fixed);
        return f;
    }
    default: return {};
    }
}

signal_grid_view::signal_grid_view(QWidget* parent) : QTableView(parent), model_(this) {
    setModel(&model_);
    setItemDelegate(new signal_cell_delegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int width = QFontMetrics(font()).horizontalAdvance(" 101122001 ");
    horizontalHeader()->setDefaultSectionSize(width);
    horizontalHeader()->setMinimumSectionSize(width);
    // Leaves text_top above the text, as the delegate draws it, and 4 pixels below.
    const int height = QFontMetrics(font()).height() + text_top + 4;
    verticalHeader()->setDefaultSectionSize(height);
    verticalHeader()->setMinimumSectionSize(height);
    // Room for all rows, the horizontal scroll bar and the frame. Minimum and maximum are equal,
    // so the rows fit without the vertical scroll bar switched off above.
    setMinimumHeight(height * (signal_run_rows + 1) + horizontalScrollBar()->sizeHint().height() + 2 * frameWidth());
    setMaximumHeight(minimumHeight());
}

void signal_grid_view::show_grid(const std::vector<signal_column>& grid, signal_kind kind, bool words) {
    model_.set_grid(grid, kind, words);
    // An empty grid has no last column to scroll to.
    if (model_.columnCount() > 0) {
        const QModelIndex newest = model_.index(1, model_.columnCount() - 1);
        setCurrentIndex(newest);
        scrollTo(newest);
    }
}
