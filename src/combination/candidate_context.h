#pragma once
// The draws one thread of a run evaluates on: a read-only snapshot of the working draws with the
// thread's own placeholder draw (issue 2111111110) after the last of them. Formulas see the
// candidate as the current draw and the real draws as its history, as if it had been drawn next.
// Making a context is the run's one copy of the history; putting a candidate writes k fields of the
// placeholder and evaluating allocates nothing. work_set itself is never touched, so contexts run
// off the GUI thread and several at once.
//
// A job's workers each get a table over the same snapshot with their own copy of the placeholder
// (t_s_dm::copy_rows_to of the context's draws) and test over it through a borrowing context, which
// copies nothing.
#include <array>
#include <cstdint>
#include <memory>

#include "combination/candidate_view.h"
#include "store/t_s_dm.h"
#include "formula/tnode_cell.h"

// Issue of the placeholder draw that holds a candidate while it is tested.
constexpr int32_t candidate_issue = 2111111110;

// Aligned to a cache line: the contexts of a run's workers sit side by side and are written per candidate.
class alignas(64) candidate_context {
public:
    struct borrow_t {};
    static constexpr borrow_t borrow{};

    // A snapshot of rows 1..history_rows of `working` (every row when history_rows is negative; its
    // cursor is not moved) and the placeholder after them: issue candidate_issue, every other field
    // 0, so a formula that reads beyond the k numbers reads 0.
    candidate_context(const t_s_dm& working, int k, int32_t history_rows = -1);
    // Over a table whose last row is a placeholder already (a worker's table over another context's
    // draws); the table must outlive the context.
    candidate_context(t_s_dm& with_placeholder, int k, borrow_t);
    candidate_context(const candidate_context&) = delete;
    candidate_context& operator=(const candidate_context&) = delete;

    // Bytes 1..k of the candidate (combo_candidate layout) onto fields 1..k of the placeholder.
    void put(const std::array<uint8_t, 8>& candidate);
    // The newest draw's numbers as the candidate (1..k when there is no draw): the compile checks
    // each identifier on the placeholder, which then holds numbers of the type.
    void put_newest_draw();
    const candidate_view& candidate() const { return candidate_; }
    int k() const { return k_; }

    // The formula's value with the placeholder as the current draw of this thread's working set.
    int32_t value_of(const tnode_cell& tree);

    t_s_dm& draws() { return *draws_; }
    const t_s_dm& draws() const { return *draws_; }
    int32_t placeholder_row() const { return placeholder_; }
    // The real draws before the placeholder.
    int32_t history_rows() const { return placeholder_ - 1; }

private:
    std::unique_ptr<t_s_dm> owned_;
    t_s_dm* draws_;
    int k_;
    int32_t placeholder_;
    candidate_view candidate_;
};

// The rows of a table that are history for a run: up to the first placeholder or forecast row
// (issues from candidate_issue on), which a run never takes as a drawn draw.
int32_t drawn_rows(const t_s_dm& table);
