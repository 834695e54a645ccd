// The tabs' result grids as painted views: the model over the evaluation's grid holds up under
// Qt's model checks, the delegate paints the fills and the red items of a list, and a press on a
// row lists the row's values in the tab's memo.
#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "killplans/ui/plan_evaluation_view.h"
#include "killplans/ui/plan_grid_model.h"
#include "killplans/ui/plan_tab_panel.h"
#include "store/lottery_types.h"
#include "tab_controls.h"

namespace {

// 红码杀尾 with three formulas: one draw row with tails 2 4 5 9 and the kill list 1 4 7.
plan_grid tail_grid() {
    plan_grid g;
    const int32_t n = 1, cols = 3 + 3 + 5;
    g.resize(n + 4, cols);
    g.widths.assign(cols, plan_column_width{"00000000", 1, 0, 0});
    for (int32_t c = 0; c < cols; ++c) {
        g.set(0, c, "列" + std::to_string(c), plan_cell_mark::header);
        g.set(n + 2, c, "列" + std::to_string(c), plan_cell_mark::header);
    }
    g.set(1, 0, "1");
    g.set(1, 1, "2024001");
    g.set(1, 2, "2 4 5 9");
    g.set(1, 3, "1    正确");
    g.set(1, 4, "4");
    g.set(1, 5, "7    正确");
    g.set(1, 6, "1 4 7");
    g.set(2, 1, "预测期");
    g.set(2, 3, "3");
    g.set(2, 4, "8");
    g.set(2, 5, "3");
    g.set(4, 1, "正确率(%)");
    return g;
}

bool reddish(QRgb p) { return qRed(p) > 200 && qGreen(p) < 90 && qBlue(p) < 90; }

// Whether any pixel of the rectangle is red.
bool has_red(const QImage& image, const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (reddish(image.pixel(x, y))) return true;
    return false;
}

TEST(plan_grid_view, the_model_passes_the_model_checks_through_a_reset) {
    plan_grid_model model(plan_kind::hmsw);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.set_grid(tail_grid(), {plan_kind::hmsw});
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.index(2, 1).data().toString(), "预测期");
    EXPECT_EQ(model.index(1, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(139, 248, 145));
    model.set_grid(plan_grid{}, {plan_kind::hmsw});
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(plan_grid_view, the_delegate_paints_fills_and_red_list_items) {
    plan_tab_panel panel(plan_kind::hmsw, nullptr);
    panel.resize(900, 400);
    panel.show_grid(tail_grid(), {plan_kind::hmsw});
    panel.show();
    QTableView* grid = grid_view(&panel);
    const QImage image = grid->viewport()->grab().toImage();
    const auto centre = [&](int r, int c) { return grid->visualRect(grid->model()->index(r, c)).center(); };
    EXPECT_EQ(QColor(image.pixel(centre(0, 4) + QPoint(0, 8))), QColor(251, 183, 166));  // title row
    EXPECT_EQ(QColor(image.pixel(centre(4, 4) + QPoint(0, 8))), QColor(255, 162, 255));  // accuracy row

    // The list: items at 1 + j × width("01"); only the second (4, a drawn tail) is red.
    const QRect list = grid->visualRect(grid->model()->index(1, 6));
    const int step = grid->fontMetrics().horizontalAdvance("01");
    const auto item_box = [&](int j) { return QRect(list.left() + 1 + j * step, list.top(), step - 1, list.height()); };
    EXPECT_FALSE(has_red(image, item_box(0)));
    EXPECT_TRUE(has_red(image, item_box(1)));
    EXPECT_FALSE(has_red(image, item_box(2)));
}

TEST(plan_grid_view, a_press_on_a_row_lists_its_values_in_the_memo) {
    plan_tab_panel panel(plan_kind::hmsw, nullptr);
    panel.resize(900, 400);
    formula_count_box(&panel)->addItem("3");
    formula_count_box(&panel)->setCurrentText("3");
    panel.show_grid(tail_grid(), {plan_kind::hmsw});
    panel.show();
    QTableView* grid = grid_view(&panel);
    const auto press = [&](int r, int c) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(r, c)).center());
    };
    press(2, 1);  // the forecast row
    EXPECT_EQ(panel.memo_text(), "3  8  ");
    press(1, 0);
    EXPECT_EQ(panel.memo_text(), "1  4  7  ");
    press(0, 2);  // a title row: an empty memo
    EXPECT_EQ(panel.memo_text(), "");
}

}  // namespace
