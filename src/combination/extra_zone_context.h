#pragma once
// The draws a second-zone run tests its candidates on: a copy of the drawn history with a test
// draw after it, as if the candidate had been drawn next. The test draw carries the page's issue,
// the main numbers 1..k (so a custom condition reading them always sees the same values) and the
// candidate's second-zone numbers. work_set itself is never touched, so nothing is left behind
// whichever way a run ends.
#include <cstdint>
#include <span>

#include "combination/candidate_context.h"
#include "combination/compiled_conditions.h"
#include "store/t_s_dm.h"

class extra_zone_context {
public:
    // history: the drawn rows of `draws` (drawn_rows()); k, m: main and second-zone counts.
    extra_zone_context(const t_s_dm& draws, int32_t issue, int k, int m);

    // Puts the second-zone numbers of the candidate onto the test draw.
    void put(std::span<const uint8_t> extra);
    // The newest draw's second-zone numbers (1..m without a draw), as the compile checks names on.
    void put_newest_draw();

    // Compiles an indicator list (the custom indicators' message on failure) on the newest draw's
    // numbers, then puts the test draw's main numbers back.
    compile_result compile(const tselfzb& list);

    int32_t value_of(const tnode_cell& tree) { return context_.value_of(tree); }
    candidate_context& context() { return context_; }
    int k() const { return k_; }
    int m() const { return m_; }
    int32_t history_rows() const { return context_.history_rows(); }
    // Field i of real draw r (1-based, within the history).
    int32_t field(int32_t r, int i) const;

private:
    void put_mains();

    candidate_context context_;
    int k_;
    int m_;
};
