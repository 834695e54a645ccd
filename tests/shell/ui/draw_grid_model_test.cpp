// The draw grid's model as Qt's model checker sees it (a failed check ends the program), over the
// real 双色球 history and through the changes the window makes.
#include <QAbstractItemModelTester>
#include <QColor>

#include <gtest/gtest.h>

#include "../draw_test_fixture.h"
#include "shell/draw_import.h"
#include "shell/ui/draw_grid_model.h"

namespace {

class draw_grid : public draw_history_test {
protected:
    draw_grid_model model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(draw_grid, passes_the_model_checks_over_the_real_history_and_its_changes) {
    model.refill();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 9);

    ASSERT_EQ(import_draw_file(copy_of_ssq(), import_mode::append, true).added, 3493);
    model.refill();
    ASSERT_EQ(model.rowCount(), 3493);
    EXPECT_EQ(model.index(0, 1).data().toString(), "2003001");
    EXPECT_EQ(model.index(3492, 0).data().toString(), "3493");
    EXPECT_EQ(model.index(0, 2).data().toString(), "10");
    EXPECT_EQ(model.index(0, 8).data().toString(), "11");
    EXPECT_EQ(model.index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "序号");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "期数");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(255, 203, 179));
    EXPECT_FALSE(model.headerData(9, Qt::Horizontal, Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.index(0, 1, model.index(0, 0)).isValid());  // a table: no children

    base_set.clear(false);  // the stored history emptied behind the grid's back
    EXPECT_EQ(model.index(5, 1).data().toString(), "");
    set_type("三位", 3, 0, 9, 0, 0, 0, 0);
    put(2004001, {1, 2, 3});
    model.refill();
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.columnCount(), 5);
}

TEST_F(draw_grid, the_forecast_row_reads_as_its_area) {
    put(forecast_issue, {1, 2, 3, 4, 5, 6, 7});
    model.refill();
    EXPECT_EQ(model.index(0, 1).data().toString(), "预测区");
}

}  // namespace
