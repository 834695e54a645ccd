#pragma once
// The vertical trend-chart system of the trend analysis window: up to 51 chart classes and up to 501
// charts of up to 61 columns, kept in one record for the current play-way shape.
#include "store/paint/t_s_grid_records.h"

constexpr int32_t grid_class_max = 51;
constexpr int32_t grid_chart_max = 501;
constexpr int32_t grid_column_max = 61;

struct tgrid_admin {
    ::tgridsetting tgridsetting;  // the charts, each naming its class by index
    ::tgrid_class tgrid_class;    // the class names
};

extern tgrid_admin grid_admin;
