/*
 * Lists the model's advanced parts in a table and writes the two tick columns straight back into
 * them. refresh fills the table from the model, at construction and after each change flagged
 * zh_changed::conditions; edited carries a user's tick the other way. Table row r stands for
 * parts[r], so both directions depend on the rows keeping the order of the parts.
 */
#include "combination/ui/advanced_rows_view.h"

#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "combination/zh_model.h"

namespace {

// The values are table column positions and must match the order of the header labels set in the
// constructor.
enum column : int { selected = 0, name = 1, text = 2, tolerance = 3 };

QTableWidgetItem* check_item(bool on) {
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    return item;
}

// Without ItemIsEditable the cell cannot be typed into, so the tick boxes are the only cells a
// user can change.
QTableWidgetItem* text_item(const std::string& s) {
    auto* item = new QTableWidgetItem(QString::fromStdString(s));
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

}  // namespace

advanced_rows_view::advanced_rows_view(zh_model& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName("advanced_rows");
    auto* note = new QLabel("勾选的高级条件参与过滤；取消勾选即不再参与。", this);
    rows_ = new QTableWidget(0, 4, this);
    rows_->setObjectName("sg_advance");
    rows_->setHorizontalHeaderLabels({"选", "条件名称", "条件内容", "容错"});
    rows_->verticalHeader()->hide();
    rows_->horizontalHeader()->setSectionResizeMode(text, QHeaderView::Stretch);
    for (const int c : {selected, tolerance})
        rows_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    rows_->setSelectionMode(QAbstractItemView::NoSelection);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(note);
    layout->addWidget(rows_, 1);
    connect(rows_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { edited(item); });
    subscription_ = model_.subscribe([this](unsigned changes) {
        if (changes & zh_changed::conditions) refresh();
    });
    refresh();
}

advanced_rows_view::~advanced_rows_view() { model_.unsubscribe(subscription_); }

void advanced_rows_view::refresh() {
    // Filling the cells would otherwise emit itemChanged and send the half-filled table back to
    // the model through edited.
    const QSignalBlocker block(rows_);
    const std::vector<tfuncpart_data>& parts = model_.funcparts.parts;
    rows_->setRowCount(static_cast<int>(parts.size()));
    for (int r = 0; r < rows_->rowCount(); ++r) {
        const tfuncpart_data& p = parts[static_cast<std::size_t>(r)];
        rows_->setItem(r, selected, check_item(p.selected));
        rows_->setItem(r, name, text_item(p.part_name));
        rows_->setItem(r, text, text_item(p.text));
        rows_->setItem(r, tolerance, check_item(p.tolerance));
    }
    rows_->resizeColumnToContents(name);
}

// Gets the changed cell, not a column, so it picks the field by the item's column and ignores the
// name and text columns. The range check guards against an item outside the table, whose row is
// -1, and against a model that now has fewer parts than the table shows.
void advanced_rows_view::edited(QTableWidgetItem* item) {
    const int r = item->row();
    if (r < 0 || r >= model_.funcparts.part_count()) return;
    tfuncpart_data& p = model_.funcparts.parts[static_cast<std::size_t>(r)];
    const bool on = item->checkState() == Qt::Checked;
    if (item->column() == selected) p.selected = on;
    if (item->column() == tolerance) p.tolerance = on;
}
