#include "formula/trend_classes.h"

#include <array>

#include "formula/cursor_rules.h"
#include "formula/tbtreenode.h"
#include "platform/errors.h"

namespace {
struct earlier_and_now {
    int32_t earlier;
    int32_t now;
};

earlier_and_now previous_and_current(const tnode_cell& cell) {
    const int32_t row = current_row();
    move_back(1);
    const int32_t earlier = evaluate_cell(cell);
    restore_row(row);
    const int32_t now = evaluate_cell(cell);
    return {earlier, now};
}

int tail_of(int32_t v) {
    const int32_t tail = v % 10;
    if (tail < 0) throw range_error("尾数超出范围");
    return tail;
}
}  // namespace

int32_t rise_or_not(const tnode_cell& cell) {
    const auto [earlier, now] = previous_and_current(cell);
    return earlier < now ? 0 : 1;
}

int32_t rise_flat_fall(const tnode_cell& cell) {
    const auto [earlier, now] = previous_and_current(cell);
    if (earlier < now) return 0;
    return earlier == now ? 1 : 2;
}

int32_t tail_heat_class(const tnode_cell& a, const tnode_cell& b, const tnode_cell& c, int32_t which,
                        uint8_t count_mode, int32_t n, int32_t cold, int32_t hot) {
    if (which < 1 || which > 3) throw range_error("位置超出范围");
    const tnode_cell* cells[3] = {&a, &b, &c};
    std::array<int32_t, 10> counts{};
    const int32_t row = current_row();
    for (int32_t walked = 0; walked < n && step_back(); ++walked) {
        std::array<bool, 10> seen{};
        for (const tnode_cell* cell : cells) {
            const int tail = tail_of(evaluate_cell(*cell));
            if (count_mode == 1 || !seen[static_cast<std::size_t>(tail)]) ++counts[static_cast<std::size_t>(tail)];
            seen[static_cast<std::size_t>(tail)] = true;
        }
    }
    restore_row(row);
    const int32_t k = counts[static_cast<std::size_t>(tail_of(evaluate_cell(*cells[which - 1])))];
    if (k <= cold) return 0;
    return k < hot ? 1 : 2;
}
