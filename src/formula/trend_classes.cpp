/*
 * Evaluates argument formulas on several draws by moving the shared cursor, and reduces the values
 * to small class numbers. The rise functions compare two neighbouring draws; the heat functions
 * count tail digits over a walk back and then class the count of one current tail. Since a cell is
 * evaluated on whatever row the cursor stands on, the row has to be saved before a walk and
 * restored before the current value is read.
 */
#include "formula/trend_classes.h"

#include <array>

#include "store/draw_tables.h"
#include "formula/cursor_rules.h"
#include "formula/tbtreenode.h"
#include "platform/errors.h"

namespace {
struct earlier_and_now {
    int32_t earlier;
    int32_t now;
};

// On the first draw the move back is clamped, so both evaluations read the same row.
earlier_and_now previous_and_current(const tnode_cell& cell) {
    const int32_t row = current_row();
    move_back(1);
    const int32_t earlier = evaluate_cell(cell);
    // The second evaluation reads the cursor's row, so the cursor must be back before it.
    restore_row(row);
    const int32_t now = evaluate_cell(cell);
    return {earlier, now};
}

}  // namespace

int32_t rise_or_not(const tnode_cell& cell) {
    const auto [earlier, now] = previous_and_current(cell);
    // Equal values count as no rise and give 1.
    return earlier < now ? 0 : 1;
}

int32_t rise_flat_fall(const tnode_cell& cell) {
    const auto [earlier, now] = previous_and_current(cell);
    if (earlier < now) return 0;
    return earlier == now ? 1 : 2;
}

int tail_digit(int32_t v) {
    // The remainder takes the sign of v: -13 gives -3 and is refused, while -20 gives 0 and
    // passes.
    const int32_t tail = v % 10;
    if (tail < 0) throw range_error("尾数超出范围");
    return tail;
}

std::array<int32_t, 10> count_tails_back(std::span<const tnode_cell* const> cells, bool every_occurrence, int32_t n,
                                         bool look_first) {
    std::array<int32_t, 10> counts{};
    auto count_here = [&] {
        std::array<bool, 10> seen{};
        for (const tnode_cell* cell : cells) {
            const auto tail = static_cast<std::size_t>(tail_digit(evaluate_cell(*cell)));
            // With tails 3, 3 and 5 on one draw, digit 3 gains 2 when every occurrence counts,
            // else 1; digit 5 gains 1 either way.
            if (every_occurrence || !seen[tail]) ++counts[tail];
            seen[tail] = true;
        }
    };
    if (look_first) {
        t_s_dm& table = active_work_set();
        // The row is counted before the move, so after n counted draws the cursor has already
        // moved on from the last one. In the other branch it stays on the last draw counted. An n
        // of 0 or less counts nothing in either.
        for (int32_t walked = 0; walked < n && !table.bof(); ++walked) {
            count_here();
            table.prior();
        }
    } else {
        for (int32_t walked = 0; walked < n && step_back(); ++walked) count_here();
    }
    return counts;
}

int32_t heat_class(int32_t k, int32_t cold, int32_t hot) {
    // With cold 2 and hot 5, a count of 2 is cold, 3 and 4 are warm and 5 is hot. Cold is tested
    // first, so it wins where the bounds overlap.
    if (k <= cold) return 0;
    return k < hot ? 1 : 2;
}

int32_t tail_heat_class(std::span<const tnode_cell* const> cells, int32_t which, uint8_t count_mode, int32_t n,
                        int32_t cold, int32_t hot) {
    if (which < 1 || static_cast<std::size_t>(which) > cells.size()) throw range_error("位置超出范围");
    const int32_t row = current_row();
    const std::array<int32_t, 10> counts = count_tails_back(cells, count_mode == 1, n, false);
    // The count leaves the cursor where its walk ended, but the tail to be classed belongs to the
    // current draw.
    restore_row(row);
    const auto tail = static_cast<std::size_t>(tail_digit(evaluate_cell(*cells[static_cast<std::size_t>(which - 1)])));
    return heat_class(counts[tail], cold, hot);
}

int32_t tail_heat_class(const tnode_cell& a, const tnode_cell& b, const tnode_cell& c, int32_t which,
                        uint8_t count_mode, int32_t n, int32_t cold, int32_t hot) {
    const tnode_cell* cells[3] = {&a, &b, &c};
    return tail_heat_class(cells, which, count_mode, n, cold, hot);
}
