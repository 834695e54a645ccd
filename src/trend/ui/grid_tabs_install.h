#pragma once
// Registers the trend page's grid and picture tabs by tab name: the omission tables, the
// distribution chart, the regular data tables and the interval, omission-trend and deviation charts.
void install_trend_grid_tabs();
