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

struct hit_row {
    int issue = 0;
    std::string numbers;
    int hits = 0;
};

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
                 if (role == Qt::ForegroundRole) return r.hits > 0 ? QColor(Qt::red) : QColor(Qt::black);
                 return {};
             }}};
}

TEST(value_table_model, shows_the_rows_it_was_given_and_passes_the_model_tester_through_every_reset) {
    value_table_model<hit_row> model(hit_columns());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 3);

    model.set_rows({{2026001, "01 02 03", 0}, {2026002, "04 05 06", 2}});
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toInt(), 2026002);
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), "01 02 03");
    EXPECT_EQ(model.data(model.index(1, 2), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(model.data(model.index(0, 2), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::BackgroundRole).isValid());
    EXPECT_EQ(model.row_at(model.index(1, 1)).numbers, "04 05 06");
    EXPECT_FALSE(model.index(0, 0, model.index(0, 0)).isValid());  // a table: no children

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
    two.erase(two.begin() + 1);
    model.set_table(two, {{2026002, "", 3}, {2026003, "", 0}});
    ASSERT_EQ(model.columnCount(), 2);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "中出");
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toInt(), 3);
    EXPECT_FALSE(model.index(0, 2).isValid());
    model.set_table(hit_columns(), {});
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(value_table_model, headers_come_from_the_columns_and_their_look_from_the_header_style) {
    value_table_model<hit_row> model(hit_columns());
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "号码");
    EXPECT_FALSE(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::BackgroundRole).isValid());
    model.set_header_style(
        [](int role) -> QVariant { return role == Qt::BackgroundRole ? QColor(255, 203, 179) : QVariant(); });
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(255, 203, 179));
    EXPECT_FALSE(model.headerData(0, Qt::Vertical, Qt::BackgroundRole).isValid());
}

// A grid of the logic shown by index: columns decided when the grid comes, rows only counted.
TEST(value_table_model, counted_rows_and_run_time_columns_pass_the_model_tester_through_every_change) {
    std::vector<std::vector<int>> grid;
    value_table_model<row_index> model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).isValid());

    const auto show = [&](std::vector<std::vector<int>> values, int columns) {
        grid = std::move(values);
        model.set_columns(indexed_columns(
            columns, [](int c) { return QString::number(c * 10); },
            [&grid](int row, int c, int role) -> QVariant {
                if (role != Qt::DisplayRole) return {};
                return grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)];
            }));
        model.set_row_count(static_cast<int>(grid.size()));
    };
    show({{1, 2, 3}, {4, 5, 6}}, 3);
    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.index(1, 2).data().toInt(), 6);
    EXPECT_EQ(model.index(0, 1).data().toInt(), 2);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "20");
    EXPECT_EQ(model.headerData(1, Qt::Vertical, Qt::DisplayRole).toInt(), 2);  // Qt's row numbers
    EXPECT_FALSE(model.headerData(2, Qt::Vertical, Qt::DisplayRole).isValid());

    model.set_vertical_header([](int section, int role) -> QVariant {
        return role == Qt::DisplayRole ? QVariant(QString::number(100 + section)) : QVariant();
    });
    EXPECT_EQ(model.headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), "101");

    model.set_row_count(0);  // fewer rows before fewer columns: no index ever outruns the grid
    show({{7}}, 1);
    EXPECT_EQ(model.index(0, 0).data().toInt(), 7);
    EXPECT_FALSE(model.index(1, 0).isValid());
    model.set_row_count(-3);
    EXPECT_EQ(model.rowCount(), 0);
}

}  // namespace
