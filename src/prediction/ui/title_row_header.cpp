/*
 * Replaces a table view's column header with one that paints the cells of model row 0, then hides
 * that row in the grid. Painting goes through the view's own delegate, font and palette. The
 * hiding is repeated on model signals, because a reset or a newly inserted first row would
 * otherwise show the titles twice.
 */
#include "prediction/ui/title_row_header.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>

namespace {

class title_row_header final : public QHeaderView {
public:
    explicit title_row_header(QTableView* view) : QHeaderView(Qt::Horizontal, view), view_(view) {
        setObjectName("title_row_header");
        setSectionsClickable(false);
        setHighlightSections(false);
    }

    // As high as a row of the grid.
    QSize sizeHint() const override {
        return {QHeaderView::sizeHint().width(), view_->verticalHeader()->defaultSectionSize()};
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int column) const override {
        const QAbstractItemModel* m = model();
        // An empty model leaves the index invalid; the section then gets only its background and
        // grid lines.
        const QModelIndex title = m && m->rowCount() > 0 ? m->index(0, column) : QModelIndex();
        QStyleOptionViewItem option;
        option.initFrom(view_);
        option.widget = view_;
        option.rect = rect.adjusted(0, 0, -1, -1);  // the grid line takes the last pixel, as in a cell
        option.font = view_->font();
        // Without this a selected, focused or hovered view could make the delegate paint the
        // titles highlighted.
        option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        painter->save();
        painter->fillRect(rect, view_->palette().color(QPalette::Base));
        if (title.isValid()) view_->itemDelegate()->paint(painter, option, title);
        QStyleOptionViewItem line_option = option;
        const auto line =
            static_cast<QRgb>(view_->style()->styleHint(QStyle::SH_Table_GridLineColor, &line_option, view_));
        // These lines fill the pixels kept free above: in an 80 by 20 section at the origin the
        // delegate gets x 0..78 and y 0..18, the lines take x 79 and y 19.
        painter->setPen(QColor::fromRgba(line));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->restore();
    }

private:
    QTableView* view_;
};

}  // namespace

void keep_title_row_in_view(QTableView* view) {
    view->setHorizontalHeader(new title_row_header(view));
    view->horizontalHeader()->setVisible(true);
    QAbstractItemModel* m = view->model();
    // With no model there is nothing to connect to, so the hiding depends on the model being set
    // beforehand.
    if (!m) return;
    const auto hide_title_row = [view] {
        if (view->model()->rowCount() > 0) view->setRowHidden(0, true);
    };
    QObject::connect(m, &QAbstractItemModel::modelReset, view, hide_title_row);
    QObject::connect(m, &QAbstractItemModel::rowsInserted, view, hide_title_row);
    QObject::connect(m, &QAbstractItemModel::layoutChanged, view, hide_title_row);
    hide_title_row();
}
