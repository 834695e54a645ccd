/*
 * Evaluates codes and formulas by making the given table the thread's working set and moving its
 * cursor to the wanted draw. A table_scope does the switching and puts the cursor back, and the
 * single-draw and series functions both work through it. A series keeps going when a draw raises
 * and records the error beside the values. For codes, a pass over the whole table is tried first,
 * and the remaining draws are evaluated one by one.
 */
#include "formula/draw_values.h"

#include <algorithm>

#include "formula/codes/indicator_codes.h"
#include "formula/codes/indicator_families.h"
#include "store/indicators/indicator_series.h"
#include "store/draw_tables.h"
#include "store/evaluation_state.h"
#include "platform/errors.h"

namespace {

// The table as this thread's working set, its cursor put back when the scope ends.
class table_scope {
public:
    explicit table_scope(t_s_dm& table) : table_(table), saved_(table.save_cursor()), working_(table) {}
    ~table_scope() { table_.restore_cursor(saved_); }
    table_scope(const table_scope&) = delete;
    table_scope& operator=(const table_scope&) = delete;

    // The value on one draw, starting from the cursor the table had when the scope began.
    template <class Value>
    auto on_draw(int32_t row, Value value) {
        // Moving the row alone could carry over cursor state left by the previous draw, so the
        // whole saved state is put back first.
        table_.restore_cursor(saved_);
        table_.set_rec_no(row);
        return value();
    }

private:
    t_s_dm& table_;
    t_s_dm::cursor_state saved_;
    // Declared last, so it is built after the cursor is saved and destroyed after the destructor
    // has restored it.
    scoped_work_set working_;
};

template <class Value>
auto value_on_draw(t_s_dm& table, int32_t row, Value value) {
    require_evaluation_context();
    // Checked before the scope exists, so a bad row raises without touching the cursor.
    if (row < 1 || row > table.record_count()) throw range_error("记录号超出范围");
    table_scope scope(table);
    return scope.on_draw(row, value);
}

template <class Result, class Value>
value_series<Result> values_on_every_draw(t_s_dm& table, Value value) {
    require_evaluation_context();
    value_series<Result> series;
    series.values.assign(static_cast<std::size_t>(table.record_count()), Result{});
    table_scope scope(table);
    for (int32_t r = 1; r <= table.record_count(); ++r) {
        try {
            series.values[static_cast<std::size_t>(r - 1)] = scope.on_draw(r, value);
        } catch (...) {
            // The slot keeps its initial zero: if draw 3 raises, values[2] stays 0 and errors gets
            // row 3.
            series.errors.push_back({r, std::current_exception()});
        }
    }
    return series;
}

}  // namespace

int32_t value_at(std::string_view code, t_s_dm& table, int32_t row) {
    return value_on_draw(table, row, [code] { return get_zb_value(code); });
}

int32_t value_at(const tnode_cell& formula, t_s_dm& table, int32_t row) {
    return value_on_draw(table, row, [&formula] { return evaluate_cell(formula); });
}

double value_at(const tnode_cell_float& formula, t_s_dm& table, int32_t row) {
    return value_on_draw(table, row, [&formula] { return evaluate_cell(formula); });
}

value_series<int32_t> series_of(std::string_view code, t_s_dm& table) {
    require_evaluation_context();
    table_scope scope(table);
    series_fill fill(table.record_count());
    const fixed_indicator* fixed = find_fixed_entry(code);
    bool passed = false;
    try {
        // A fixed code without a series function counts as not passed, so its draws all go by the
        // door.
        passed = fixed != nullptr ? fixed->series != nullptr && fixed->series(table, fill)
                                  : indicator_family_series(code, table, fill);
    } catch (...) {
        passed = false;  // the draws then raise in the door as they would have
    }
    // A pass that failed may have filled some draws already; marking every one discards that
    // partial work.
    if (!passed) std::fill(fill.by_door.begin(), fill.by_door.end(), uint8_t{1});

    // The draws the pass left, by the door: a fixed code's function directly, anything else by code.
    const int32_t rows = fill.rows();
    value_series<int32_t> series;
    // Moves out the values only; fill is still asked below which draws are settled.
    series.values = std::move(fill.values);
    const auto on_door = [&](auto value) {
        for (int32_t r = 1; r <= rows; ++r) {
            if (fill.settled(r)) continue;
            try {
                series.values[static_cast<std::size_t>(r - 1)] = scope.on_draw(r, value);
            } catch (...) {
                // The pass may have left a value here, so the zero has to be written explicitly.
                series.values[static_cast<std::size_t>(r - 1)] = 0;
                series.errors.push_back({r, std::current_exception()});
            }
        }
    };
    if (fixed != nullptr) {
        on_door(fixed->fn);
    } else {
        on_door([code] { return get_zb_value(code); });
    }
    return series;
}

// Formulas get no pass over the whole table; the tree is evaluated once on each draw.
value_series<int32_t> series_of(const tnode_cell& formula, t_s_dm& table) {
    return values_on_every_draw<int32_t>(table, [&formula] { return evaluate_cell(formula); });
}

value_series<double> series_of(const tnode_cell_float& formula, t_s_dm& table) {
    return values_on_every_draw<double>(table, [&formula] { return evaluate_cell(formula); });
}
