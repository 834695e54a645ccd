/*
 * Tests a chart column's kind, attribute kind and value range in turn and throws at the first
 * value out of bounds, naming the column by its caption.
 */
#include "trend/chart_column_check.h"

#include <cstdint>
#include <string>

#include "platform/errors.h"
#include "trend/vertical_chart_data.h"

void check_chart_column(const titem_data_info& column) {
    const std::string name = "图表列“" + column.str_caption + "”";
    if (column.gridtype > column_spacer) throw range_error(name + "的类型不在0..5之内");
    if (column.tzstyle > 11) throw range_error(name + "的特征类型不在0..11之内");
    if (column.i_qz_from > column.i_qz_to) throw range_error(name + "的取值下限大于上限");
    const bool a_column_per_value = column.gridtype == column_distribution || column.gridtype == column_groups ||
                                    (column.gridtype == column_trend && column.tzstyle == 0);
    // Both ends count, so 0..299 passes and 0..300 is refused; 64 bits keep extreme limits from
    // overflowing.
    if (a_column_per_value && static_cast<int64_t>(column.i_qz_to) - column.i_qz_from + 1 > 300)
        throw range_error(name + "的取值范围超过300列");
}
