#pragma once
// The value of an indicator code or a compiled formula on a chosen draw of a chosen table, for the
// analysis windows, the filter and the plan evaluations, without cursor juggling by the caller: for
// the call the table is this thread's working set with the draw current, and afterwards its cursor,
// flags, state and pending key are as they were, also when the evaluation raised.
//
// Errors are those of the per-draw door (get_zb_value for a code, the tree for a formula); a row
// outside 1..record count is a range error; before the evaluation context is ready, state_error.
#include <cstdint>
#include <exception>
#include <string_view>
#include <vector>

#include "store/t_s_dm.h"
#include "formula/tbtreenode.h"
#include "formula/tbtreenode_float.h"

// A fixed code, a family code or an unknown one (-999), as get_zb_value answers on that draw.
int32_t value_at(std::string_view code, t_s_dm& table, int32_t row);
int32_t value_at(const tnode_cell& formula, t_s_dm& table, int32_t row);
double value_at(const tnode_cell_float& formula, t_s_dm& table, int32_t row);

// The error one draw of a series raised.
struct draw_error {
    int32_t row = 0;
    std::exception_ptr error;
};

template <class Value>
struct value_series {
    std::vector<Value> values;       // draw r at index r - 1; 0 where the draw raised
    std::vector<draw_error> errors;  // the draws that raised, in ascending order
    bool complete() const { return errors.empty(); }
};

// value_at on every draw of the table, oldest first; each draw starts from the cursor the table had
// when the series began, so an error on one draw does not change the next. The state_error of a
// context that is not ready is raised at once.
value_series<int32_t> series_of(std::string_view code, t_s_dm& table);
value_series<int32_t> series_of(const tnode_cell& formula, t_s_dm& table);
value_series<double> series_of(const tnode_cell_float& formula, t_s_dm& table);
