// The chart slots of the vertical trend-chart system: made when first reached, never moved.
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "store/paint/grid_admin.h"

namespace {

TEST(grid_chart_slots, a_slot_is_made_when_reached_reads_as_a_new_chart_before_and_never_moves) {
    tgridsetting charts;
    const tgridsetting& read = charts;
    EXPECT_EQ(read.items[500].item_count, 0);  // never reached: a new chart
    EXPECT_TRUE(read.items[500].str_grid_mm.empty());

    tgrid_item& first = charts.items[0];
    first.str_grid_mm = "和值";
    first.items[60].str_zb = "z_hz";
    charts.items[grid_chart_max - 1].class_index = 3;  // every slot before it is made on the way
    EXPECT_EQ(&charts.items[0], &first);
    EXPECT_EQ(read.items[0].items[60].str_zb, "z_hz");
    EXPECT_EQ(read.items[grid_chart_max - 1].class_index, 3);
    EXPECT_EQ(read.items[250].class_index, 0);

    tgridsetting copy = charts;  // a copy holds the same charts and its own slots
    copy.items[0].str_grid_mm = "跨度";
    EXPECT_EQ(charts.items[0].str_grid_mm, "和值");
    EXPECT_EQ(static_cast<int32_t>(tgrid_chart_slots::size()), grid_chart_max);

    EXPECT_THROW(charts.items[grid_chart_max], range_error);
    EXPECT_THROW(static_cast<void>(read.items[grid_chart_max]), range_error);
}

}  // namespace
