// The extra-zone pages' grid model as Qt's model checker sees it (a failed check ends the program):
// texts asked of the page cell by cell, the header row and the group column on their own colours,
// through grids that grow, shrink and empty.
#include <QAbstractItemModelTester>
#include <QColor>
#include <string>

#include <gtest/gtest.h>

#include "combination/ui/zone_grid_model.h"

namespace {

using extra_zone_ui::zone_grid_model;

std::string cell_name(int r, int c) { return r == 0 ? "列" + std::to_string(c) : std::to_string(r * 10 + c); }

TEST(zone_grid_model, shows_the_pages_texts_and_colours_and_passes_the_model_checks_through_every_change) {
    zone_grid_model model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);

    model.show(4, 3, cell_name);
    ASSERT_EQ(model.rowCount(), 4);
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.index(0, 2).data().toString(), "列2");
    EXPECT_EQ(model.index(3, 1).data().toString(), "31");
    const auto colour = [&](int r, int c, int role) { return model.index(r, c).data(role).value<QColor>(); };
    EXPECT_EQ(colour(0, 0, Qt::BackgroundRole), QColor(255, 203, 179));  // the header row, its first cell too
    EXPECT_EQ(colour(2, 0, Qt::BackgroundRole), QColor(251, 232, 210));
    EXPECT_EQ(colour(2, 1, Qt::BackgroundRole), QColor(206, 255, 255));
    EXPECT_EQ(colour(2, 0, Qt::ForegroundRole), QColor(0, 0, 255));
    EXPECT_EQ(colour(0, 0, Qt::ForegroundRole), QColor(0, 0, 0));
    EXPECT_EQ(colour(2, 2, Qt::ForegroundRole), QColor(0, 0, 0));
    EXPECT_EQ(model.index(1, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

    model.show(2, 5, cell_name);
    EXPECT_EQ(model.columnCount(), 5);
    EXPECT_EQ(model.index(1, 4).data().toString(), "14");
    EXPECT_FALSE(model.index(2, 0).isValid());
    model.show(1, 3, {});  // a header row without texts
    EXPECT_FALSE(model.index(0, 0).data().isValid());
    model.show(0, 0, cell_name);
    EXPECT_EQ(model.rowCount(), 0);
}

}  // namespace
