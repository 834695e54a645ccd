#pragma once
// The 综合形态 grid as a table model: the headers, the texts of every draw, and the colours: the
// issue in blue, the pattern values filled by value.
#include <QAbstractTableModel>

#include "charts/combined_pattern.h"

class combined_pattern_model final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void set_table(combined_pattern_table table);
    const combined_pattern_table& table() const { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    combined_pattern_table table_;
};

// The fill of a pattern cell: the colour of its value, none for a text of 3 or more characters.
QVariant pattern_cell_fill(const std::string& text);
