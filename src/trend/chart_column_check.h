#pragma once
// The values a chart column read from a file must have before a chart may take it over: a kind
// 0..5, an attribute kind 0..11, a low value not above the high value, and a value range that fits
// the grid's 300 columns for the kinds that give each value a grid column.
#include "store/paint/t_s_grid_records.h"

// range_error naming the damaged value otherwise.
void check_chart_column(const titem_data_info& column);
