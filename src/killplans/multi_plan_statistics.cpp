/*
 * Gathers, over several evaluated plans, how many of them kill each value in each of the last
 * rows. The constructor checks the request and sets up one zeroed record per row, add_plan is
 * called once per plan grid, and then lines() or multi_plan_killed_history reads the records.
 * Record i belongs to the same row position in each grid, so the plans must cover the same issues
 * for the sums to mean anything.
 */
#include "killplans/multi_plan_statistics.h"

#include <algorithm>
#include <optional>

#include "killplans/plan_statistics.h"
#include "killplans/row_frequency.h"
#include "platform/errors.h"

namespace {

// A blank text means the row has no value yet, while a text that is no whole number raises
// conversion_error; the two callers treat that error differently.
std::optional<int32_t> multi_plan_indicator_value(const std::string& text) {
    const std::string t = plan_cell_trimmed(text);
    if (t.empty()) return std::nullopt;
    return plan_cell_whole_number(t);
}

}  // namespace

multi_plan_counter::multi_plan_counter(const multi_plan_request& request) : request_(request) {
    if (request.value_from < 0 || request.value_to > multi_plan_value_limit || request.value_from > request.value_to)
        throw range_error("数值范围超出界限：" + std::to_string(request.value_from) + ".." +
                          std::to_string(request.value_to));
    if (request.last_rows < 1) throw state_error(statistics_rows_message);
    records_.resize(static_cast<std::size_t>(request.last_rows));
    // The counts span 0..2000 whatever range was asked for, so a value serves directly as its
    // index.
    for (multi_plan_record& r : records_) r.counts.assign(multi_plan_value_limit + 1, 0);
}

void multi_plan_counter::add_plan(const plan_grid& grid) {
    const int32_t q = request_.last_rows;
    // The counted rows end at the third row from the bottom: a grid of 13 rows with q = 5 uses
    // rows 6 to 10. Row 0 is never counted, hence the test against 1.
    const int32_t last = grid.rows - 3;
    if (last - q + 1 < 1) throw state_error(statistics_rows_message);
    // Read every cell first so that a bad cell leaves the counts as they were.
    std::vector<std::vector<int32_t>> rows;
    for (int32_t i = 0; i < q; ++i)
        rows.push_back(plan_row_counts(grid, last - q + 1 + i, 4, request_.formulas, multi_plan_value_limit));
    for (int32_t i = 0; i < q; ++i) {
        const int32_t row = last - q + 1 + i;
        const std::vector<int32_t>& tmp = rows[static_cast<std::size_t>(i)];
        // The maximum is taken inside the requested range only, so a more frequent value outside
        // it cannot hide the highest ones. Values that tie for it are all counted.
        int32_t most = 0;
        for (int32_t v = request_.value_from; v <= request_.value_to; ++v)
            most = std::max(most, tmp[static_cast<std::size_t>(v)]);
        multi_plan_record& record = records_[static_cast<std::size_t>(i)];
        for (int32_t v = request_.value_from; v <= request_.value_to; ++v) {
            const int32_t c = tmp[static_cast<std::size_t>(v)];
            const bool counted = request_.only_highest ? c == most : c >= request_.count_from && c <= request_.count_to;
            // A plan adds at most 1 per value and row, however many of its formulas hit it: with
            // limits 2..100, a value hit by three formulas adds 1 and one hit once adds nothing.
            if (counted) ++record.counts[static_cast<std::size_t>(v)];
        }
        // Each plan overwrites these texts, so the last one added decides what is shown.
        record.issue = grid.cols > 1 ? grid.text(row, 1) : std::string();
        record.value = grid.cols > 3 ? grid.text(row, 3) : std::string();
    }
}

std::vector<std::string> multi_plan_counter::lines() const {
    std::vector<std::string> labels(multi_plan_value_limit + 1);
    for (int32_t v = 0; v <= multi_plan_value_limit; ++v) labels[static_cast<std::size_t>(v)] = std::to_string(v);
    std::vector<std::string> out;
    for (const multi_plan_record& record : records_) {
        out.push_back("期号：" + record.issue);
        const std::vector<std::string> classes =
            count_class_lines(record.counts, request_.value_from, request_.value_to, labels);
        out.push_back(classes.front());
        std::optional<int32_t> value;
        try {
            value = multi_plan_indicator_value(record.value);
        } catch (const conversion_error&) {
            // An unreadable value only costs the row its mark here, whereas
            // multi_plan_killed_history lets the error through.
            value.reset();
        }
        std::optional<int32_t> value_count;
        if (value && *value >= 0 && *value <= multi_plan_value_limit)
            value_count = record.counts[static_cast<std::size_t>(*value)];
        for (std::size_t c = 1; c < classes.size(); ++c) {
            const bool marked = value_count && *value_count == static_cast<int32_t>(c - 1);
            out.push_back((marked ? " X " : "   ") + classes[c]);
        }
        out.push_back("");
    }
    return out;
}

multi_plan_history multi_plan_killed_history(const std::vector<multi_plan_record>& records, int32_t when_none) {
    multi_plan_history history;
    for (const multi_plan_record& record : records) {
        // This runs before the rows without a value are skipped, so the forecast row also counts
        // towards the highest.
        for (int32_t c : record.counts) history.highest = std::max(history.highest, c);
        const std::optional<int32_t> value = multi_plan_indicator_value(record.value);
        if (!value) continue;
        if (*value < 0 || *value > multi_plan_value_limit) throw range_error("数值超出界限：" + std::to_string(*value));
        // The issue is converted before either list grows, and both grow together, so issues[i]
        // and killed[i] describe the same row.
        history.issues.push_back(plan_cell_whole_number(plan_cell_trimmed(record.issue)));
        history.killed.push_back(record.counts[static_cast<std::size_t>(*value)]);
    }
    if (history.highest == 0) history.highest = when_none;
    return history;
}
