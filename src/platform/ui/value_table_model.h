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
//
// A grid whose rows live elsewhere (a table read on demand, a grid the logic built, thousands of
// draws) is a value_table_model<row_index>: the model keeps only how many rows there are
// (set_row_count) and hands each column the row's index, so nothing is copied per row or per cell.
// Columns may be decided at run time (set_columns), and a model that keeps more state of its own
// changes it together with its rows and columns inside one reset (change_table).
#include <QAbstractTableModel>
#include <QString>
#include <QVariant>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

template <class Row>
struct table_column {
    QString header;
    // The cell of a row for a role (Qt::DisplayRole, Qt::BackgroundRole, ...); an empty QVariant
    // for a role the column does not set.
    std::function<QVariant(const Row& row, int role)> cell;
};

// The row of a model that holds no row values: its index among the model's rows.
struct row_index {
    int row = 0;
};

template <class Row>
class value_table_model : public QAbstractTableModel {
    static constexpr bool counted = std::is_same_v<Row, row_index>;

public:
    explicit value_table_model(std::vector<table_column<Row>> columns = {}, QObject* parent = nullptr)
        : QAbstractTableModel(parent), columns_(std::move(columns)) {}

    void set_rows(std::vector<Row> rows) requires(!counted) {
        change_table([&] { put_rows(std::move(rows)); });
    }
    // New columns and rows at once, for a table whose columns come with its rows; the view is reset.
    void set_table(std::vector<table_column<Row>> columns, std::vector<Row> rows) requires(!counted) {
        change_table([&] {
            put_columns(std::move(columns));
            put_rows(std::move(rows));
        });
    }
    const std::vector<Row>& rows() const requires(!counted) { return rows_; }
    // The row at a valid index of the model.
    const Row& row_at(const QModelIndex& index) const requires(!counted) {
        return rows_.at(static_cast<std::size_t>(index.row()));
    }

    // How many rows a model of row indexes shows.
    void set_row_count(int rows) requires counted {
        change_table([&] { put_row_count(rows); });
    }

    void set_columns(std::vector<table_column<Row>> columns) {
        change_table([&] { put_columns(std::move(columns)); });
    }

    // The header's look for roles other than its text (its colours, say); none when not set.
    void set_header_style(std::function<QVariant(int role)> style) { header_style_ = std::move(style); }
    // The vertical header's section for a role; Qt's row numbers when not set.
    void set_vertical_header(std::function<QVariant(int section, int role)> header) {
        vertical_header_ = std::move(header);
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        if (parent.isValid()) return 0;
        if constexpr (counted)
            return row_count_;
        else
            return static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
        const table_column<Row>& column = columns_[static_cast<std::size_t>(index.column())];
        if (!column.cell) return {};
        if constexpr (counted)
            return column.cell(row_index{index.row()}, role);
        else
            return column.cell(rows_[static_cast<std::size_t>(index.row())], role);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Vertical) {
            if (section < 0 || section >= rowCount()) return {};
            return vertical_header_ ? vertical_header_(section, role)
                                    : QAbstractTableModel::headerData(section, orientation, role);
        }
        if (section < 0 || section >= columnCount()) return {};
        if (role == Qt::DisplayRole) return columns_[static_cast<std::size_t>(section)].header;
        return header_style_ ? header_style_(role) : QVariant();
    }

protected:
    // Runs a change of the model's rows, columns and own state as one reset of the views; inside it
    // the put_ functions replace the rows and columns without a reset of their own.
    template <class Change>
    void change_table(Change&& change) {
        beginResetModel();
        std::forward<Change>(change)();
        endResetModel();
    }
    void put_columns(std::vector<table_column<Row>> columns) { columns_ = std::move(columns); }
    void put_rows(std::vector<Row> rows) requires(!counted) { rows_ = std::move(rows); }
    void put_row_count(int rows) requires counted { row_count_ = rows < 0 ? 0 : rows; }

private:
    std::vector<table_column<Row>> columns_;
    std::vector<Row> rows_;
    int row_count_ = 0;
    std::function<QVariant(int role)> header_style_;
    std::function<QVariant(int section, int role)> vertical_header_;
};

// count columns alike but for their index: column c's header and cell come from make(c).
template <class Row, class Make>
std::vector<table_column<Row>> columns_of(int count, Make&& make) {
    std::vector<table_column<Row>> columns;
    columns.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int c = 0; c < count; ++c) columns.push_back(make(c));
    return columns;
}

// count columns over rows given by their index, alike but for that index: column c is headed
// header(c) and its cells are cell(row, c, role).
template <class Header, class Cell>
std::vector<table_column<row_index>> indexed_columns(int count, Header&& header, Cell cell) {
    return columns_of<row_index>(count, [&](int c) {
        return table_column<row_index>{header(c),
                                       [cell, c](row_index r, int role) -> QVariant { return cell(r.row, c, role); }};
    });
}
