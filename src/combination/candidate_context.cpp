/*
 * Gives a run a table of draws whose last row stands for the candidate under test, so that
 * formulas read the candidate as the current draw and the real draws as its history. One
 * constructor copies the working draws and appends that row. The other borrows a table that
 * already ends in one. put overwrites the row's numbers, and value_of then evaluates a tree on it,
 * so put comes first for each candidate.
 */
#include "combination/candidate_context.h"

#include <algorithm>
#include <utility>

#include "store/draw_tables.h"
#include "formula/tbtreenode.h"
#include "platform/errors.h"

namespace {
// A candidate is eight bytes with its numbers at 1..7, so a larger k would not fit.
void check_pick_count(int k) {
    if (k < 0 || k > 7) throw range_error("组合的号码个数超出范围");
}
}  // namespace

candidate_context::candidate_context(const t_s_dm& working, int k, int32_t history_rows) : k_(k) {
    check_pick_count(k);
    const int32_t rows = history_rows >= 0 ? std::min(history_rows, working.record_count()) : working.record_count();
    owned_ = std::make_unique<t_s_dm>(working.snapshot(rows));  // no file name: never written anywhere
    draws_ = owned_.get();
    draws_->append();  // a clean row after the last, also after a forecast row
    placeholder_ = draws_->rec_no();
    draws_->row(placeholder_).fields[0] = candidate_issue;
}

candidate_context::candidate_context(t_s_dm& with_placeholder, int k, borrow_t)
    : draws_(&with_placeholder), k_(k), placeholder_(with_placeholder.record_count()) {
    check_pick_count(k);
    if (placeholder_ < 1 || draws_->row(placeholder_).fields[0] != candidate_issue)
        throw range_error("候选组合的占位行不存在");
}

void candidate_context::put(const std::array<uint8_t, 8>& candidate) {
    candidate_.set(candidate, k_, draws_->row(placeholder_).fields.data());
}

void candidate_context::put_newest_draw() {
    std::array<uint8_t, 8> c{};
    for (int p = 1; p <= k_; ++p) {
        // Without history, or when a stored number does not fit a byte, the position number p
        // stands in.
        const int32_t v =
            placeholder_ > 1 ? std::as_const(*draws_).row(placeholder_ - 1).fields[static_cast<std::size_t>(p)] : p;
        c[static_cast<std::size_t>(p)] = static_cast<uint8_t>(v >= 0 && v <= 255 ? v : p);
    }
    put(c);
}

int32_t candidate_context::value_of(const tnode_cell& tree) {
    const scoped_work_set use(*draws_);
    // A walk stopped by an error may have left the cursor elsewhere; every test starts on the candidate.
    draws_->set_rec_no(placeholder_);
    return evaluate_cell(tree);
}

// Drops only trailing rows: issues 5, 6, 2111111110 give 2.
int32_t drawn_rows(const t_s_dm& table) {
    int32_t rows = table.record_count();
    while (rows > 0 && table.row(rows).fields[0] >= candidate_issue) --rows;
    return rows;
}
