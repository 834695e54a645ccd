// The table-model base: rows given as values, columns described once; Qt's model tester watches
// every reset, and the cells, headers and their looks come from the column descriptions.
#include <QAbstractItemModelTester>
#include <QColor>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/qt_text.h"
#include "platform/ui/value_table_model.h"

namespace {

// One row as a plain value; the model knows nothing of its fields and reaches them through the
// column functions.
struct hit_row {
    int issue = 0;
    std::string numbers;
    int hits = 0;
};

// Each column pairs its header with a function that is asked for a row's value under a given role.
// An empty QVariant means the column has nothing to say for that role, and the view then uses its
// own look.
std::vector<table_column<hit_row>> hit_columns() {
    return {{"期号",
             [](const hit_row& r, int role) -> QVariant {
                 return role == Qt::DisplayRole ? QVariant(r.issue) : QVariant();
             }},
            {"号码",
             [](const hit_row& r, int role) -> QVariant {
                 return role == Qt::DisplayRole ? QVariant(q(r.numbers)) : QVariant();
             }},
            {"中出", [](const hit_row& r, int role) -> QVariant {
                 if (role == Qt::DisplayRole) return r.hits;
                 // The colour depends on the row, not just the column: 2 hits give red, 0 give
                 // black.
                 if (role == Qt::ForegroundRole) return r.hits > 0 ? QColor(Qt::red) : QColor(Qt::black);
                 return {};
             }}};
}

TEST(value_table_model, shows_the_rows_it_was_given_and_passes_the_model_tester_through_every_reset) {
    value_table_model<hit_row> model(hit_columns());
    // Declared after the model so that it attaches to a finished one and goes first. In Fatal mode
    // a broken model rule ends the run at once, so the tester needs no expectations of its own.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 3);

    model.set_rows({{2026001, "01 02 03", 0}, {2026002, "04 05 06", 2}});
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toInt(), 2026002);
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), "01 02 03");
    EXPECT_EQ(model.data(model.index(1, 2), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(model.data(model.index(0, 2), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    // No column answers this role, so the cell has no value at all rather than a default colour.
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::BackgroundRole).isValid());
    EXPECT_EQ(model.row_at(model.index(1, 1)).numbers, "04 05 06");
    EXPECT_FALSE(model.index(0, 0, model.index(0, 0)).isValid());  // a table: no children

    // New rows replace the old ones: two rows become one, not three.
    model.set_rows({{2026003, "07 08 09", 1}});
    EXPECT_EQ(model.rowCount(), 1);
    model.set_rows({});
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(value_table_model, a_table_whose_columns_come_with_its_rows_changes_both_under_the_model_tester) {
    value_table_model<hit_row> model(hit_columns());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.set_rows({{2026001, "01 02 03", 0}});
    std::vector<table_column<hit_row>> two = hit_columns();
    // Drops the middle column, so the hits move from column 2 to column 1.
    two.erase(two.begin() + 1);
    model.set_table(two, {{2026002, "", 3}, {2026003, "", 0}});
    ASSERT_EQ(model.columnCount(), 2);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "中出");
    // The cell follows the new columns: column 1 of the first row now reads hits, which is 3, and
    // no longer the empty numbers.
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toInt(), 3);
    // Column 2 was valid before the change and must not outlive it.
    EXPECT_FALSE(model.index(0, 2).isValid());
    // An empty table still keeps its columns, and so its headers.
    model.set_table(hit_columns(), {});
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(value_table_model, headers_come_from_the_columns_and_their_look_from_the_header_style) {
    value_table_model<hit_row> model(hit_columns());
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "号码");
    // The columns are 0 to 2, so 3 is the first section past the end.
    EXPECT_FALSE(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::BackgroundRole).isValid());
    // One function serves all columns; it is asked by role alone and leaves the roles it does not
    // style empty.
    model.set_header_style(
        [](int role) -> QVariant { return role == Qt::BackgroundRole ? QColor(255, 203, 179) : QVariant(); });
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(255, 203, 179));
    // The style applies to the column headers and not to the row headers at the side.
    EXPECT_FALSE(model.headerData(0, Qt::Vertical, Qt::BackgroundRole).isValid());
}

}  // namespace
