#pragma once
// Registers the tabs of the analysis window other than the signal chart: the count chart, the
// itemised statistics, the characteristics, the mean trend, the omission table, the data
// distribution, the field trend, the segment trend, the single-value omission trend and the
// remainder trend.
void register_analysis_chart_tabs();
