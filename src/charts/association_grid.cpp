/*
 * Scans a table of draws for those that meet the conditions and stores each match with the draw
 * after it, then answers queries for texts, values, a column series and an export from these
 * stored rows. Only the build step reads the table and evaluates formulas; it moves the table's
 * cursor while doing so. The other functions share one column scheme: with W the half width, 0 and
 * W are issue columns, and a right-hand column is folded onto the left half by subtracting W.
 * Matches keep table order, so only the last one can lack a next draw, and the counting, series
 * and export code rely on that.
 */
#include "charts/association_grid.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "charts/combo_number.h"
#include "formula/tbtreenode.h"
#include "store/lottery_types.h"
#include "store/t_s_dm.h"
#include "store/tdm_record.h"

namespace {

// With unpositioned set, a wanted main number may stand at any main position; extra positions are
// still compared in place. Two conditions asking for the same number are then both met by its
// single occurrence.
bool association_position_holds(const tdm_record& draw, int32_t p, int32_t wanted, bool unpositioned,
                                int32_t main_count) {
    if (unpositioned && p <= main_count) {
        for (int32_t i = 1; i <= main_count; ++i)
            if (draw.fields[static_cast<std::size_t>(i)] == wanted) return true;
        return false;
    }
    return draw.fields[static_cast<std::size_t>(p)] == wanted;
}

association_draw association_draw_at(t_s_dm& draws, int32_t row, int32_t number_count,
                                     const std::vector<association_indicator>& indicators) {
    association_draw d;
    const tdm_record& r = draws.row(row);
    d.issue = r.fields[0];
    for (int32_t i = 1; i <= number_count; ++i) d.numbers.push_back(r.fields[static_cast<std::size_t>(i)]);
    // The formulas read the table's current row, so the cursor must be on this draw before any is
    // evaluated. Values are stored in the order of the indicators, which the filter in
    // build_association_grid depends on.
    draws.set_rec_no(row);
    for (const association_indicator& k : indicators) d.values.push_back(evaluate_cell(*k.formula));
    return d;
}

}  // namespace

association_combo association_combo_value(const std::string& text) {
    if (text == "all") return {true, std::nullopt};
    if (const auto n = whole_number_in(text)) return {true, *n};
    // The default result has acceptable = false, which tells unusable text from "all", where only
    // the number is absent.
    return {};
}

association_grid::association_grid(int32_t main_count, int32_t extra_count, int32_t indicator_count,
                                   std::string main_label, std::string extra_label)
    : main_count_(main_count),
      extra_count_(extra_count),
      indicator_count_(indicator_count),
      main_label_(std::move(main_label)),
      extra_label_(std::move(extra_label)) {}

int32_t association_grid::next_count() const {
    const int32_t r = match_count();
    // Testing the last row is enough, and r > 0 keeps back() from being called on an empty vector.
    return r > 0 && !rows.back().next ? r - 1 : r;
}

std::string association_grid::header(int32_t column) const {
    const int32_t w = half_width();
    if (column == 0) return "本期期号";
    if (column == w) return "下期期号";
    // With 6 main numbers, 1 extra and 2 indicators W is 10: column 13 folds to main number 3,
    // column 17 to the extra number and column 18 to indicator 1. A single extra number gets its
    // label without an index.
    const int32_t c = column < w ? column : column - w;
    if (c <= main_count_) return main_label_ + std::to_string(c);
    if (c <= main_count_ + extra_count_)
        return extra_count_ >= 2 ? extra_label_ + std::to_string(c - main_count_) : extra_label_;
    return "指标" + std::to_string(c - main_count_ - extra_count_);
}

std::optional<int32_t> association_grid::cell_value(int32_t r, int32_t column) const {
    const int32_t w = half_width();
    if (r < 0 || r >= match_count() || column <= 0 || column >= column_count() || column == w) return std::nullopt;
    const association_row& row = rows[static_cast<std::size_t>(r)];
    const association_draw* d = column < w ? &row.now : (row.next ? &*row.next : nullptr);
    if (d == nullptr) return std::nullopt;
    // Zero-based here, unlike in header and cell, because it indexes the vectors: with 7 numbers,
    // c = 7 is values[0].
    const int32_t c = (column < w ? column : column - w) - 1;
    const int32_t numbers = main_count_ + extra_count_;
    return c < numbers ? d->numbers[static_cast<std::size_t>(c)] : d->values[static_cast<std::size_t>(c - numbers)];
}

std::string association_grid::cell(int32_t r, int32_t column) const {
    const int32_t w = half_width();
    if (r < 0 || r >= match_count()) return {};
    const association_row& row = rows[static_cast<std::size_t>(r)];
    if (column == 0) return row.now.issue == forecast_issue ? "预测区" : std::to_string(row.now.issue);
    if (column == w) return row.next ? std::to_string(row.next->issue) : std::string();
    // Also covers columns off the grid and a missing next draw, which come back as none and become
    // an empty text.
    const auto v = cell_value(r, column);
    if (!v) return {};
    const int32_t c = column < w ? column : column - w;
    return c <= main_count_ + extra_count_ ? format_ball_number(*v) : std::to_string(*v);
}

std::string association_grid::counts_text() const {
    return "本期系列共有" + std::to_string(match_count()) + "条;下期系列共有" + std::to_string(next_count()) + "条";
}

association_grid build_association_grid(t_s_dm& draws, const association_conditions& conditions,
                                        const std::vector<association_indicator>& indicators, int32_t main_count,
                                        int32_t extra_count) {
    const tcpstyle& type = lottery_types[cur_lottery_type];
    association_grid grid(main_count, extra_count, static_cast<int32_t>(indicators.size()), type.main_label,
                          type.extra_label);
    const int32_t numbers = main_count + extra_count;
    const int32_t count = draws.record_count();
    for (int32_t r = 1; r <= count; ++r) {
        const tdm_record& draw = draws.row(r);
        bool match = true;
        for (int32_t p = 1; p <= 7 && match; ++p)
            if (const auto& wanted = conditions.positions[static_cast<std::size_t>(p - 1)])
                match = association_position_holds(draw, p, *wanted, conditions.unpositioned, main_count);
        if (match && conditions.issue_tail) match = draw.fields[0] % 10 == *conditions.issue_tail;
        if (!match) continue;
        // Reached only after the number and issue tests, so formulas are not evaluated for draws
        // already ruled out. The next draw is evaluated later still, once the indicators have
        // matched too.
        association_row row{association_draw_at(draws, r, numbers, indicators), std::nullopt};
        for (std::size_t k = 0; k < indicators.size() && match; ++k) {
            const std::vector<int32_t>& accepted = indicators[k].accepted;
            match =
                accepted.empty() || std::find(accepted.begin(), accepted.end(), row.now.values[k]) != accepted.end();
        }
        if (!match) continue;
        if (r < count) row.next = association_draw_at(draws, r + 1, numbers, indicators);
        grid.rows.push_back(std::move(row));
    }
    // Evaluation has moved the cursor about, so it is put on the last draw; an empty table has no
    // such row.
    if (count > 0) draws.set_rec_no(count);
    return grid;
}

std::optional<association_series> association_column_series(const association_grid& grid, int32_t column) {
    const int32_t w = grid.half_width();
    if (column <= 0 || column >= grid.column_count() || column == w) return std::nullopt;
    association_series s;
    int64_t low = 9999999;
    int64_t high = -999;
    for (int32_t r = 0; r < grid.match_count(); ++r) {
        const association_row& row = grid.rows[static_cast<std::size_t>(r)];
        const association_draw* d = column < w ? &row.now : (row.next ? &*row.next : nullptr);
        // Only the final match can lack a next draw, so nothing is lost by stopping here. Past
        // this point cell_value always holds a value, as the column was checked above.
        if (d == nullptr) break;
        const int32_t v = *grid.cell_value(r, column);
        s.draws.push_back(*d);
        s.values.push_back(v);
        low = std::min<int64_t>(low, v);
        high = std::max<int64_t>(high, v);
    }
    // No matches gives an empty series with range 0..0, distinct from the none returned for an
    // unsuitable column.
    if (s.values.empty()) return s;
    s.value_min = static_cast<int32_t>(low);
    // A constant series would have a range of one value, so it is widened: all 5 with 6 main
    // numbers gives 5..10.
    s.value_max = static_cast<int32_t>(low == high ? low + grid.main_count() - 1 : high);
    return s;
}

std::string association_next_export(const association_grid& grid, int32_t cells) {
    const int32_t w = grid.half_width();
    std::string text;
    for (int32_t r = 0; r < grid.match_count() && grid.rows[static_cast<std::size_t>(r)].next; ++r) {
        // Inclusive at both ends: the issue at W and then `cells` more. Columns beyond the grid
        // give empty texts, so they add only their blank.
        for (int32_t c = w; c <= w + cells; ++c) text += grid.cell(r, c) + " ";
        text += "\r\n";
    }
    return text;
}
