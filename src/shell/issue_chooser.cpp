/*
 * Lists a table's issue numbers as texts and keeps the chosen one, which issue() converts only on
 * request, so a bad typed text raises its error there.
 */
#include "shell/issue_chooser.h"

#include "store/draw_tables.h"
#include "store/t_s_dm.h"
#include "shell/text_numbers.h"

std::vector<int32_t> table_issues(const t_s_dm& table) {
    std::vector<int32_t> out;
    out.reserve(static_cast<std::size_t>(table.record_count()));
    // Rows are numbered from 1, and field 0 holds the issue.
    for (int32_t r = 1; r <= table.record_count(); ++r) out.push_back(table.row(r).fields[0]);
    return out;
}

int32_t issue_pick_result::issue() const { return text_to_int(text); }

void issue_chooser_model::start(const issue_pick_request&) {
    issues_.clear();
    for (int32_t issue : table_issues(work_set)) issues_.push_back(std::to_string(issue));
    text_ = issues_.empty() ? std::string() : issues_.back();
}
