#pragma once
// The draw history a job reads: the working rows as they stood when the job was asked for, an
// optional forecast row after them, and an index from issue to row. It is taken on the GUI thread,
// the one thread that writes work_set, and handed to the job by value; the job and its workers
// read it and never work_set, so the windows go on painting work_set (and the forecast commands
// go on changing it) while the job runs. Copies share the rows, which nothing changes once taken.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "store/t_s_dm.h"
#include "store/tdm_record.h"

class history_snapshot {
public:
    history_snapshot();  // no rows
    // The rows of `table` as they stand: a last row of issue forecast_issue is the forecast row,
    // the rows before it are the working rows. Only the thread that writes the table may take it.
    explicit history_snapshot(const t_s_dm& table);

    // The working rows are rows 1..count().
    int32_t count() const { return count_; }
    bool has_forecast_row() const { return forecast_.has_value(); }
    // The working rows and the forecast row.
    int32_t rows() const { return count_ + (forecast_ ? 1 : 0); }
    // Row r of 1..rows(): a working row, or at count() + 1 the forecast row.
    const tdm_record& row(int32_t r) const;
    // The first working row that has the issue; 0 when none has it.
    int32_t row_of_issue(int32_t issue) const;

    // The same working rows with a forecast row of the issue whose other fields are all 0 (the row
    // a job predicts on), in place of any forecast row they had.
    history_snapshot with_forecast_row(int32_t issue = forecast_issue) const;

    // A table of rows() rows for a job to evaluate on, the cursor on `row` (the last row for 0),
    // in browse state. The working rows are read where they lie, not copied: the table, and the
    // workers' tables copied from it, own the forecast row alone.
    t_s_dm table(int32_t row = 0) const;

private:
    std::shared_ptr<const t_s_dm> working_;
    // (issue, row) of every working row, ascending.
    std::shared_ptr<const std::vector<std::pair<int32_t, int32_t>>> index_;
    std::optional<tdm_record> forecast_;
    int32_t count_ = 0;
};

// work_set as it stands, for a job to read. On the thread that writes work_set only.
history_snapshot work_set_snapshot();
