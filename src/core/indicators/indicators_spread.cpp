/*
 * Computes averages and distance measures over the main or extra numbers of the current draw. Main
 * numbers occupy fields 1 to work_main_count and the extra numbers follow, so each pair of
 * indicators shares one helper with a different first field. The distance measures take the
 * nearest partner of each number and return the largest of those distances.
 */
#include "core/indicators/indicators_spread.h"

#include <array>
#include <cmath>

#include "core/store/draw_tables.h"
#include "core/store/lottery_types.h"
#include "platform/checked_int.h"
#include "platform/errors.h"

namespace {

// Slots of the copy of one draw's numbers.
constexpr int32_t draw_slots = 7;
// Start of every "nearest distance" search: what a draw without a partner answers.
constexpr int32_t no_partner = 255;

int32_t distance(int32_t a, int32_t b) {
    const int32_t d = checked_sub(a, b);
    return d < 0 ? checked_neg(d) : d;
}

int32_t rounded_average(int32_t first_field, int32_t count) {
    const t_s_dm& table = active_work_set();
    int32_t sum = 0;
    for (int32_t i = 0; i < count; ++i) sum = checked_add(sum, table.get_field(first_field + i));
    // Without this check 0.0 / 0 would give NaN, whose cast to an integer is undefined.
    if (count == 0) throw float_error("浮点运算无效（零除以零）");
    // Adding 0.5 before truncating rounds halves up for sums that are not negative: 81 over 6
    // numbers is 13.5 and gives 14.
    return static_cast<int32_t>(std::trunc(static_cast<double>(sum) / count + 0.5));
}

// The distance rule of z_pd/f_pd over the fields first_field .. first_field + count - 1.
int32_t distance_to_previous(int32_t first_field, int32_t count) {
    // Protects the fixed-size copy, and does so before the cursor has moved.
    if (count > draw_slots) throw range_error("号码个数超出范围");
    t_s_dm& table = active_work_set();
    if (table.rec_no() <= 1) return 0;
    std::array<int32_t, draw_slots> previous{};
    table.prior();
    for (int32_t i = 0; i < count; ++i) previous[static_cast<std::size_t>(i)] = table.get_field(first_field + i);
    // Returns to the current draw, which the loop below reads.
    table.next();
    // Previous 3, 10, 20 and current 5, 11, 28 give nearest distances 2, 1 and 8, so the result is
    // 8.
    int32_t largest = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t n = table.get_field(first_field + i);
        int32_t nearest = no_partner;
        for (int32_t j = 0; j < count; ++j) {
            const int32_t d = distance(n, previous[static_cast<std::size_t>(j)]);
            if (d < nearest) nearest = d;
        }
        if (nearest > largest) largest = nearest;
    }
    return largest;
}

}  // namespace

int32_t zb_z_aver() { return rounded_average(1, work_main_count); }

int32_t zb_f_aver() { return rounded_average(work_main_count + 1, work_extra_count); }

int32_t zb_z_pd() { return distance_to_previous(1, work_main_count); }

int32_t zb_f_pd() { return distance_to_previous(work_main_count + 1, work_extra_count); }

int32_t zb_z_sd() {
    const t_s_dm& table = active_work_set();
    const int32_t k = work_main_count;
    int32_t largest = 0;
    for (int32_t i = 1; i <= k; ++i) {
        const int32_t n = table.get_field(i);
        int32_t nearest = no_partner;
        for (int32_t j = 1; j <= k; ++j) {
            // Compared with itself, each number would have distance 0. Numbers 3, 5, 12 give 2, 2,
            // 7, hence 7; a single number keeps 255.
            if (j == i) continue;
            const int32_t d = distance(n, table.get_field(j));
            if (d < nearest) nearest = d;
        }
        if (nearest > largest) largest = nearest;
    }
    return largest;
}
