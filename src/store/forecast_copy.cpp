/*
 * Copies the rows first, then appends, so the forecast row comes last in table.
 */
#include "store/forecast_copy.h"

#include "store/draw_tables.h"
#include "store/t_s_dm.h"
#include "store/tdm_record.h"

void copy_with_forecast_row(t_s_dm& table, int32_t row) {
    work_set.copy_rows_to(table);
    table.append();
    table.edit();
    table.set_field(0, forecast_issue);
    table.set_rec_no(row);
}
