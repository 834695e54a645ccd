/*
 * Builds the export sheet one chart column at a time: a column's formula is compiled once, then
 * evaluated with the working set's cursor placed on row after row. Sheet row 0 holds the titles
 * and sheet row r belongs to record r, so 3 records give 4 sheet rows. The cursor is shared state,
 * saved before the first formula runs and put back on success, on a failed formula and on an
 * exception alike.
 */
#include "trend/vertical_chart_export.h"

#include "formula/tbtreenode.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "store/draw_tables.h"
#include "store/formula_text.h"
#include "store/lottery_types.h"
#include "trend/vertical_attributes.h"
#include "trend/vertical_chart_data.h"

namespace {

tnode_cell compile_export_formula(const titem_data_info& c) {
    try {
        // A 分组图 column exports its code field whole; the others wrapped by their attribute.
        return formula_compiler.compile(c.gridtype == column_groups ? c.str_zb
                                                                    : wrap_attribute_formula(c.str_zb, c.tzstyle));
    } catch (const orvanta_error&) {
        // An empty cell stands for the failure, which vertical_export_sheet detects by !f.
        return {};
    }
}

std::string export_value_text(const titem_data_info& c, int32_t v) {
    if (c.tzstyle != 0) {
        const std::vector<std::string>& names = attribute_value_names(c.tzstyle);
        // A value without a label, such as 4 among labels 0 to 2, is written as its number
        // instead.
        if (v >= 0 && v < static_cast<int32_t>(names.size())) return names[static_cast<std::size_t>(v)];
    }
    return std::to_string(v);
}

}  // namespace

vertical_export vertical_export_sheet(const std::vector<titem_data_info>& columns) {
    t_s_dm& t = active_work_set();
    const int32_t rows = t.record_count();
    vertical_export out;
    out.sheet.name = "指标数据";
    out.sheet.rows.resize(static_cast<std::size_t>(rows) + 1);
    out.sheet.rows[0].push_back("期号");
    for (int32_t r = 1; r <= rows; ++r)
        out.sheet.rows[static_cast<std::size_t>(r)].push_back(format_ball_number(t.row(r).fields[0]));
    const auto cursor = t.save_cursor();
    try {
        for (const titem_data_info& c : columns) {
            const std::string kind = attribute_kind_name(c.tzstyle);
            out.sheet.rows[0].push_back(kind.empty() ? c.str_caption : kind);
            const tnode_cell f = compile_export_formula(c);
            if (!f) {
                out.error = "无权限使用该指标，或指标有误";
                // Leaving the loop rather than returning lets the cursor be restored below; later
                // columns are not tried.
                break;
            }
            for (int32_t r = 1; r <= rows; ++r) {
                t.set_rec_no(r);
                out.sheet.rows[static_cast<std::size_t>(r)].push_back(export_value_text(c, evaluate_cell(f)));
            }
        }
    } catch (...) {
        t.restore_cursor(cursor);
        throw;
    }
    t.restore_cursor(cursor);
    return out;
}
