#include "formula/functions_matrix.h"

#include <array>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "formula/function_registry.h"
#include "formula/number_rankings.h"
#include "formula/tbtreenode.h"
#include "platform/errors.h"

namespace {

// Numbers and tails are flagged in a table over 0..99.
constexpr int32_t flag_count = 100;
// An extended layout holds at most 2001 cells (2005 arguments less the four leading ones), so no
// row or column index of a matrix reaches this.
constexpr int32_t max_lines = 2001;

using hit_flags = std::array<bool, flag_count>;

int32_t checked_flag_index(int32_t v) {
    if (v < 0 || v >= flag_count) throw range_error("号码超出范围（0..99）");
    return v;
}

// The main numbers (or their tails) of the current draw.
hit_flags current_draw_flags(bool tail) {
    hit_flags flags{};
    const t_s_dm& table = active_work_set();
    for (int f = 1; f <= work_main_count; ++f) {
        const int32_t n = table.get_field(f);
        flags[static_cast<std::size_t>(checked_flag_index(tail ? n % 10 : n))] = true;
    }
    return flags;
}

// What a scan found: how many rows and columns were hit, and which of the first 64 of each.
struct matrix_hits {
    int32_t rows = 0;  // as given; no lines when not positive
    int32_t cols = 0;
    int32_t hit_rows = 0;
    int32_t hit_cols = 0;
    uint64_t row_bits = 0;
    uint64_t col_bits = 0;
    int32_t last_hit_row = -1;
    int32_t last_hit_col = -1;
};

// Visits every cell row by row; layout(index) gives the value the cell holds and raises for an
// index outside the layout, which ends any matrix too large for it.
template <class Layout>
matrix_hits scan_matrix(int32_t rows, int32_t cols, const hit_flags& flags, Layout layout) {
    matrix_hits m;
    m.rows = rows;
    m.cols = cols;
    if (cols <= 0) return m;
    // Which columns were hit already; only the words the matrix can use are cleared.
    std::array<uint64_t, (max_lines + 63) / 64> col_seen;
    std::fill_n(col_seen.begin(), (std::min(cols, max_lines) + 63) / 64, uint64_t{0});
    for (int32_t r = 0; r < rows; ++r) {
        bool row_hit = false;
        for (int32_t c = 0; c < cols; ++c) {
            const int32_t v = checked_flag_index(layout(static_cast<int64_t>(r) * cols + c));
            if (r >= max_lines || c >= max_lines) throw range_error("矩阵单元超出范围");
            if (!flags[static_cast<std::size_t>(v)]) continue;
            row_hit = true;
            uint64_t& word = col_seen[static_cast<std::size_t>(c / 64)];
            const uint64_t bit = uint64_t{1} << (c % 64);
            if ((word & bit) != 0) continue;
            word |= bit;
            ++m.hit_cols;
            if (c < 64) m.col_bits |= bit;
            m.last_hit_col = std::max(m.last_hit_col, c);
        }
        if (row_hit) {
            ++m.hit_rows;
            if (r < 64) m.row_bits |= uint64_t{1} << r;
            m.last_hit_row = r;
        }
    }
    return m;
}

int32_t lines(int32_t given) { return given > 0 ? given : 0; }

// e_hns_khkn: rows or columns without a hit.
int32_t empty_lines(const matrix_hits& m, int32_t mode) {
    const int32_t empty_rows = lines(m.rows) - m.hit_rows;
    const int32_t empty_cols = lines(m.cols) - m.hit_cols;
    if (mode == 0) return empty_rows;
    if (mode == 2) return empty_rows + empty_cols;
    return empty_cols;
}

// The hit lines as bits from position first on; a hit past bit 30 does not fit the value.
int32_t line_bits(uint64_t bits, int32_t last_hit, int64_t first) {
    if (last_hit < 0) return 0;
    if (first + last_hit > 30) throw overflow_error("整数溢出");
    return static_cast<int32_t>(bits << first);
}

// e_hns_zhxt: the "1"/"0" text of the hit rows, columns or both, read with its first character as
// the lowest bit.
int32_t hit_pattern(const matrix_hits& m, int32_t mode) {
    if (mode == 1) return line_bits(m.col_bits, m.last_hit_col, 0);
    const int32_t row_part = line_bits(m.row_bits, m.last_hit_row, 0);
    if (mode != 2) return row_part;
    return row_part | line_bits(m.col_bits, m.last_hit_col, lines(m.rows));
}

// The three layouts.
struct plain_layout {
    int32_t operator()(int64_t index) const {
        const int64_t v = main_min + index;
        return v < flag_count ? static_cast<int32_t>(v) : flag_count;  // flag_count is refused
    }
};

struct order_layout {
    const number_order& order;
    int32_t operator()(int64_t index) const {
        if (index >= number_order_size) throw range_error("矩阵单元超出排序表范围（0..99）");
        return order[static_cast<std::size_t>(index)];
    }
};

// The three variants share their leading arguments: mode, cols, rows.
class matrix_node : public tbtreenode {
public:
    explicit matrix_node(std::vector<tnode_cell> args) : tbtreenode(function, std::move(args)) {}
    int32_t value_of(int32_t i) const { return arg_value(i); }

protected:
    struct shape {
        int32_t mode;
        int32_t cols;
        int32_t rows;
    };
    shape read_shape() const {
        const int32_t mode = value_of(0);
        const int32_t cols = value_of(1);
        const int32_t rows = value_of(2);
        return {mode, cols, rows};
    }
};

// The extended layout: cell i is argument 4 + i.
struct argument_layout {
    static constexpr int32_t first_cell_arg = 4;
    const matrix_node& node;
    int32_t operator()(int64_t index) const {
        if (index > node.argc() - first_cell_arg - 1) throw range_error("矩阵单元超出参数范围");
        return node.value_of(static_cast<int32_t>(first_cell_arg + index));
    }
};

using matrix_value = int32_t (*)(const matrix_hits&, int32_t mode);

// Plain: mode, cols, rows.
template <matrix_value Value>
class plain_matrix_node final : public matrix_node {
public:
    using matrix_node::matrix_node;
    int32_t evaluate() const override {
        const shape s = read_shape();
        return Value(scan_matrix(s.rows, s.cols, current_draw_flags(false), plain_layout{}), s.mode);
    }
};

// Dynamic: mode, cols, rows, tail, by_frequency, descending, n; later arguments are read only.
template <matrix_value Value>
class dynamic_matrix_node final : public matrix_node {
public:
    using matrix_node::matrix_node;
    int32_t evaluate() const override {
        const shape s = read_shape();
        const bool tail = value_of(3) != 0;
        const bool by_frequency = value_of(4) != 0;
        const bool descending = value_of(5) != 0;
        const int32_t n = value_of(6);
        for (int32_t i = 7; i < argc(); ++i) value_of(i);
        number_order order;
        if (by_frequency)
            rank_by_frequency(order, number_order_size - 1, descending, n, tail);
        else
            rank_by_omission(order, number_order_size - 1, descending, tail);
        return Value(scan_matrix(s.rows, s.cols, current_draw_flags(tail), order_layout{order}), s.mode);
    }
};

// Extended: mode, cols, rows, tail, then the cells w0, w1, ...
template <matrix_value Value>
class extended_matrix_node final : public matrix_node {
public:
    using matrix_node::matrix_node;
    int32_t evaluate() const override {
        const shape s = read_shape();
        const bool tail = value_of(3) != 0;
        return Value(scan_matrix(s.rows, s.cols, current_draw_flags(tail), argument_layout{*this}), s.mode);
    }
};

using tbtreenode_e_hns_khkn = plain_matrix_node<empty_lines>;
using tbtreenode_e_hns_khkn_dynamic = dynamic_matrix_node<empty_lines>;
using tbtreenode_e_hns_khkn_extend = extended_matrix_node<empty_lines>;
using tbtreenode_e_hns_zhxt = plain_matrix_node<hit_pattern>;
using tbtreenode_e_hns_zhxt_dynamic = dynamic_matrix_node<hit_pattern>;
using tbtreenode_e_hns_zhxt_extend = extended_matrix_node<hit_pattern>;

}  // namespace

void register_matrix_functions() {
    // The least arguments each reads: a shorter call does not compile.
    register_formula_function("e_hns_khkn", build_function_node<tbtreenode_e_hns_khkn>, 3);
    register_formula_function("e_hns_khkn_dynamic", build_function_node<tbtreenode_e_hns_khkn_dynamic>, 7);
    register_formula_function("e_hns_khkn_extend", build_function_node<tbtreenode_e_hns_khkn_extend>, 4);
    register_formula_function("e_hns_zhxt", build_function_node<tbtreenode_e_hns_zhxt>, 3);
    register_formula_function("e_hns_zhxt_dynamic", build_function_node<tbtreenode_e_hns_zhxt_dynamic>, 7);
    register_formula_function("e_hns_zhxt_extend", build_function_node<tbtreenode_e_hns_zhxt_extend>, 4);
}
