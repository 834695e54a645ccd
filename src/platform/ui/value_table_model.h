#pragma once
// The base of the table models beside the windows: the model holds its rows as values (a vector of
// a plain row type from the logic layer) and each column is described once, its header and how a
// row gives its cell for a role. A window hands over new rows with set_rows(); the view is reset.
// A table whose columns follow its content (a header computed with the rows) hands over both with
// set_table().
//
//   struct hit_row { int32_t issue; int hits; };
//   value_table_model<hit_row> model({{"期号", [](const hit_row& r, int role) -> QVariant {
//                                          return role == Qt::DisplayRole ? QVariant(r.issue) : QVariant(); }},
//                                     {"中出", [](const hit_row& r, int role) -> QVariant {
//                                          return role == Qt::DisplayRole ? QVariant(r.hits) : QVariant(); }}});
//   model.set_rows(rows_from_the_logic());
#include <QAbstractTableModel>
#include <QString>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

template <class Row>
struct table_column {
    QString header;
    // The cell of a row for a role (Qt::DisplayRole, Qt::BackgroundRole, ...); an empty QVariant
    // for a role the column does not set.
    std::function<QVariant(const Row& row, int role)> cell;
};

template <class Row>
class value_table_model : public QAbstractTableModel {
public:
    explicit value_table_model(std::vector<table_column<Row>> columns, QObject* parent = nullptr)
        : QAbstractTableModel(parent), columns_(std::move(columns)) {}

    void set_rows(std::vector<Row> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    // New columns and rows at once, for a table whose columns come with its rows; the view is reset.
    void set_table(std::vector<table_column<Row>> columns, std::vector<Row> rows) {
        beginResetModel();
        columns_ = std::move(columns);
        rows_ = std::move(rows);
        endResetModel();
    }
    const std::vector<Row>& rows() const { return rows_; }
    // The row at a valid index of the model.
    const Row& row_at(const QModelIndex& index) const { return rows_.at(static_cast<std::size_t>(index.row())); }

    // The header's look for roles other than its text (its colours, say); none when not set.
    void set_header_style(std::function<QVariant(int role)> style) { header_style_ = std::move(style); }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
        const table_column<Row>& column = columns_[static_cast<std::size_t>(index.column())];
        return column.cell ? column.cell(rows_[static_cast<std::size_t>(index.row())], role) : QVariant();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
        if (role == Qt::DisplayRole) return columns_[static_cast<std::size_t>(section)].header;
        return header_style_ ? header_style_(role) : QVariant();
    }

private:
    std::vector<table_column<Row>> columns_;
    std::vector<Row> rows_;
    std::function<QVariant(int role)> header_style_;
};
