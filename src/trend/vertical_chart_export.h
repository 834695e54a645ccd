#pragma once
// The sheet "指标数据" of a vertical trend chart's export: "期号" and the issue of every row of the
// working set, then one column per exported chart column with its formula's values on every row
// (the attribute labels for an attribute column), not only the chart's issue range.
#include <string>
#include <vector>

#include "platform/xlsx_writer.h"
#include "store/paint/t_s_grid_records.h"

struct vertical_export {
    xlsx_sheet sheet;
    // "无权限使用该指标，或指标有误" when a column's formula did not compile; the columns before
    // it are in the sheet, and its title.
    std::string error;
};

vertical_export vertical_export_sheet(const std::vector<titem_data_info>& columns);
