/*
 * Fixes a table's rows at one moment and hands them out through shared pointers. The constructor
 * splits off a trailing forecast row, so working_ and index_ cover the working rows alone while
 * the forecast row travels by value with each copy. table() joins the two again.
 */
#include "store/history_snapshot.h"

#include <algorithm>

#include "platform/errors.h"
#include "store/draw_tables.h"

namespace {

std::shared_ptr<const std::vector<std::pair<int32_t, int32_t>>> issue_index(const t_s_dm& rows) {
    auto index = std::make_shared<std::vector<std::pair<int32_t, int32_t>>>();
    index->reserve(static_cast<std::size_t>(rows.record_count()));
    for (int32_t r = 1; r <= rows.record_count(); ++r) index->emplace_back(rows.row(r).fields[0], r);
    // Sorted by issue, then row: the first entry of an issue is its first row.
    std::sort(index->begin(), index->end());
    return index;
}

}  // namespace

history_snapshot::history_snapshot() : history_snapshot(t_s_dm()) {}

history_snapshot::history_snapshot(const t_s_dm& table) {
    count_ = table.record_count();
    if (count_ > 0 && table.row(count_).fields[0] == forecast_issue) {
        const tdm_record& last = table.row(count_);
        forecast_.emplace();
        forecast_->fields = last.fields;
        forecast_->text = last.text;
        // Must come before the snapshot is taken, so that neither it nor the index includes the
        // forecast row.
        --count_;
    }
    working_ = table.snapshot(count_);
    index_ = issue_index(*working_);
}

const tdm_record& history_snapshot::row(int32_t r) const {
    if (r >= 1 && r <= count_) return working_->row(r);
    if (forecast_ && r == count_ + 1) return *forecast_;
    throw range_error("记录号超出范围");
}

int32_t history_snapshot::row_of_issue(int32_t issue) const {
    // Rows start at 1, so (issue, 0) sorts just before the issue's first entry: with (5,2) and
    // (5,7) stored, looking for 5 lands on (5,2) and gives row 2.
    const auto at = std::lower_bound(index_->begin(), index_->end(), std::make_pair(issue, int32_t{0}));
    return at != index_->end() && at->first == issue ? at->second : 0;
}

history_snapshot history_snapshot::with_forecast_row(int32_t issue) const {
    history_snapshot out = *this;
    out.forecast_.emplace();
    out.forecast_->fields[0] = issue;
    return out;
}

t_s_dm history_snapshot::table(int32_t row) const {
    t_s_dm t(working_);
    if (forecast_) {
        t.append();
        tdm_record& own = t.row(t.record_count());
        own.fields = forecast_->fields;
        own.text = forecast_->text;
    }
    // A row outside the table falls back to the last one, which is 0 when the table is empty.
    const int32_t at = row >= 1 && row <= t.record_count() ? row : t.record_count();
    t.restore_cursor({at, at == 0, at == 0, t_s_dm::state_browse, 0, 0});
    return t;
}

history_snapshot work_set_snapshot() { return history_snapshot(work_set); }
