#pragma once
// What the trend page's omission tables and distribution chart share: the display mode of the
// hits, the numbers picked in the selection rows, the ticks of their popup menu and the
// distribution grid, whose picks the selection menu of either tab acts on. One object
// for the page, whichever tab acts on it.
#include <cstdint>
#include <string>

#include "indicators/auto_scroll.h"
#include "trend/distribution_chart.h"
#include "trend/omission_tables.h"

struct trend_grid_state {
    uint8_t omission_display_mode = 0;  // "球+数字", "球", "方块+数字", "方块"
    omission_selection selection;
    scroll_menu_state scroll;
    // grid_distribution with the distribution chart's rows and picks.
    distribution_chart distribution;
};
trend_grid_state& trend_grids();

// "将选号导入到预测区": the picked main numbers, ascending, become the forecast row of work_set
// when there are exactly work_main_count of them; otherwise the message `count_message` followed
// by the count and "个", and work_set stays as it is. The chart pages are told in both cases.
// True when the row was written.
bool selection_to_forecast(const omission_selection& selection, const std::string& count_message);
// "清除预测区": removes the forecast row and tells the chart pages; false (and nothing done) when
// there is none.
bool remove_selection_forecast();
