// The signal grid's model as Qt's model checker sees it (a failed check ends the program): six rows
// whatever the grid, a column per signal column, the issue on top, the entries below in their words
// or letters, red for the first kind and blue for the other, bold off the fixed row and column.
#include <QAbstractItemModelTester>
#include <QColor>
#include <QFont>

#include <gtest/gtest.h>

#include "indicators/ui/signal_grid.h"

namespace {

TEST(signal_grid_model, shows_issues_and_entries_and_passes_the_model_checks_through_every_grid) {
    signal_grid_model model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), signal_run_rows + 1);
    EXPECT_EQ(model.columnCount(), 0);

    const std::vector<signal_column> grid{{"", {}}, {"2026001", {0, 0, 0}}, {"2026004", {1, 1, 1, 1, 1}}};
    model.set_grid(grid, signal_kind::rise_fall, true);
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.rowCount(), signal_run_rows + 1);
    const auto text = [&](int r, int c) { return model.index(r, c).data().toString().toStdString(); };
    const auto colour = [&](int r, int c, int role) { return model.index(r, c).data(role).value<QColor>(); };
    EXPECT_EQ(text(0, 1), "2026001");
    EXPECT_EQ(text(1, 1), std::string(signal_entry_text(signal_kind::rise_fall, 0, true)));
    EXPECT_EQ(text(5, 2), std::string(signal_entry_text(signal_kind::rise_fall, 1, true)));
    EXPECT_EQ(text(4, 1), "");  // below a run of three
    EXPECT_EQ(colour(2, 1, Qt::ForegroundRole), QColor(Qt::red));
    EXPECT_EQ(colour(2, 2, Qt::ForegroundRole), QColor(Qt::blue));
    EXPECT_EQ(colour(4, 1, Qt::ForegroundRole), QColor(Qt::black));
    EXPECT_EQ(colour(0, 2, Qt::BackgroundRole), QColor(148, 226, 197));
    EXPECT_EQ(colour(3, 0, Qt::BackgroundRole), QColor(148, 226, 197));
    EXPECT_EQ(colour(3, 2, Qt::BackgroundRole), QColor(Qt::white));
    EXPECT_TRUE(model.index(1, 2).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(model.index(0, 2).data(Qt::FontRole).value<QFont>().bold());

    model.set_grid(grid, signal_kind::rise_fall, false);  // letters in place of words
    EXPECT_EQ(text(1, 1), std::string(signal_entry_text(signal_kind::rise_fall, 0, false)));
    model.set_grid({grid[0]}, signal_kind::odd_even, true);
    EXPECT_EQ(model.columnCount(), 1);
    model.set_grid({}, signal_kind::rise_fall, true);
    EXPECT_EQ(model.columnCount(), 0);
}

}  // namespace
