#include "formula/draw_values.h"

#include "core/codes/indicator_codes.h"
#include "core/store/draw_tables.h"
#include "core/store/evaluation_state.h"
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
        table_.restore_cursor(saved_);
        table_.set_rec_no(row);
        return value();
    }

private:
    t_s_dm& table_;
    t_s_dm::cursor_state saved_;
    scoped_work_set working_;
};

template <class Value>
auto value_on_draw(t_s_dm& table, int32_t row, Value value) {
    require_evaluation_context();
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
    return values_on_every_draw<int32_t>(table, [code] { return get_zb_value(code); });
}

value_series<int32_t> series_of(const tnode_cell& formula, t_s_dm& table) {
    return values_on_every_draw<int32_t>(table, [&formula] { return evaluate_cell(formula); });
}

value_series<double> series_of(const tnode_cell_float& formula, t_s_dm& table) {
    return values_on_every_draw<double>(table, [&formula] { return evaluate_cell(formula); });
}
