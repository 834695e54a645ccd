/*
 * Lays the comparison and combination grids out as one spreadsheet sheet each, taking the cell
 * texts as they come and computing no value.
 */
#include "killplans/plan_synthesis_export.h"

xlsx_sheet comparison_sheet(const std::string& type_text, const std::string& issue_text,
                            const std::vector<std::pair<std::string, std::string>>& rows) {
    xlsx_sheet sheet{"方案比较", {}};
    sheet.rows.push_back({"方案", type_text + "（分析期号：" + issue_text + "）"});
    for (const auto& [label, list] : rows) sheet.rows.push_back({label, list});
    return sheet;
}

xlsx_sheet combination_sheet(const std::vector<std::vector<std::string>>& cells, bool all) {
    xlsx_sheet sheet{"方案组合", {}};
    for (const std::vector<std::string>& row : cells) {
        // Below four cells row[2] may not exist, or row.back() would repeat one of the first
        // three, so the row goes out whole.
        if (all || row.size() < 4) {
            sheet.rows.push_back(row);
            continue;
        }
        sheet.rows.push_back({row[0], row[1], row[2], row.back()});
    }
    return sheet;
}
