/*
 * Computes figures for the current draw from the values of its fields: single numbers, sums and
 * differences of two positions, extremes, weighted sums and numbers built from digits. Indicators
 * bound to a fixed position read the field directly, those on extra numbers work out the field
 * from the main count, and those over all main numbers loop over a view of the row. Nothing is
 * stored or cached, so each call sees whatever row the cursor is on. Sums and products go through
 * checked arithmetic, and results too large for 32 bits raise instead of wrapping.
 */
#include "store/indicators/indicators_position.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "store/draw_tables.h"
#include "store/indicators/indicators_main_numbers.h"
#include "store/indicators/indicators_sums.h"
#include "store/lottery_types.h"
#include "platform/checked_int.h"
#include "platform/errors.h"

namespace {

constexpr int max_table_numbers = 7;
// Result of zb_z_zxs when there are no main numbers.
constexpr int32_t smallest_of_nothing = 999999999;

// A field of the current row whose number is fixed (0..50), and one computed from the counts.
int32_t field(int i) { return active_work_set().field(i); }
int32_t checked_field(int i) { return active_work_set().get_field(i); }

// Extra numbers follow the main ones, which begin at field 1: six main numbers put the first extra
// in field 7. A negative count is taken as 0.
int extra_first() {
    const int k = work_main_count < 0 ? 0 : work_main_count;
    return k + 1;
}

void check_in_32_bits(int64_t v) {
    if (v < INT32_MIN || v > INT32_MAX) throw range_error("数值超出范围");
}

// Sum of digit(n_i) * 10^(k-i): the numbers (or their tails) as the digits of one number. Every
// product and every partial sum must fit 32 bits.
template <typename Digit>
int32_t as_one_number(Digit digit) {
    // Powers up to 10^9, the largest that fits 32 bits. They are 64-bit so that a 32-bit digit
    // times any of them cannot overflow before the range check.
    static constexpr std::array<int64_t, 10> powers{1,      10,      100,      1000,      10000,
                                                    100000, 1000000, 10000000, 100000000, 1000000000};
    const main_numbers_view v = current_main_numbers();
    int64_t sum = 0;
    for (int32_t i = 1; i <= v.k; ++i) {
        const int64_t d = digit(v.n[i]);
        // A zero adds nothing at any place, so skipping it lets leading zeros stand beyond the
        // tenth place without raising.
        if (d == 0) continue;
        const int32_t p = v.k - i;
        if (p >= static_cast<int32_t>(powers.size())) throw range_error("数值超出范围");
        // A digit may have several digits of its own and then carries into the places above: 3 17
        // 25 gives 300 + 170 + 25 = 495.
        const int64_t product = d * powers[static_cast<std::size_t>(p)];
        check_in_32_bits(product);
        sum += product;
        // Checked at every step, so a sum that leaves the range raises even if later negative
        // terms would bring it back.
        check_in_32_bits(sum);
    }
    return static_cast<int32_t>(sum);
}

// Joins the tails first and divides once: 3 17 25 has the tails 3 7 5, and 375 mod 4 is 3. The
// whole joined number must fit 32 bits although only the remainder is wanted.
int32_t tail_number_mod(int32_t m) {
    return as_one_number([](int32_t n) { return n % 10; }) % m;
}

int32_t largest_gap(std::array<int32_t, max_table_numbers>& n, int32_t k) {
    // Needs k of at least 1. The first candidate closes the circle from the last number back to
    // the first; it keeps its sign, unlike the gaps below. With one number it is the only
    // candidate and gives 9.
    int32_t best = checked_sub(checked_add(n[0], 9), n[static_cast<std::size_t>(k - 1)]);
    for (int32_t i = 1; i < k; ++i) {
        const int32_t gap = checked_sub(n[static_cast<std::size_t>(i)], n[static_cast<std::size_t>(i - 1)]);
        best = std::max(best, gap < 0 ? checked_neg(gap) : gap);
    }
    return best;
}

// n_1..n_k in a seven-entry table, optionally sorted; indicator_no_value without numbers.
int32_t gap_indicator(bool sorted) {
    const main_numbers_view v = current_main_numbers();
    // Both checks come before the copy: more than seven numbers would overrun the array, and none
    // would make largest_gap index before its start.
    if (v.k > max_table_numbers) throw range_error("号码个数超出范围");
    if (v.k == 0) return indicator_no_value;
    std::array<int32_t, max_table_numbers> n{};
    // Sorting needs a copy, since the view points into the table's own row. The + 1 skips the
    // issue in n[0].
    std::copy(v.n + 1, v.n + 1 + v.k, n.begin());
    // Only the k filled entries are sorted; the unused zeros would otherwise move to the front and
    // count as numbers.
    if (sorted) std::sort(n.begin(), n.begin() + v.k);
    return largest_gap(n, v.k);
}

}  // namespace

int32_t zb_test() { return field(analysis_value_field); }
int32_t zb_zqs() { return active_work_set().rec_no(); }
int32_t zb_jgf() { return group_separator_value; }
int32_t zb_f_num1() { return checked_field(extra_first()); }
int32_t zb_f_num2() { return checked_field(extra_first() + 1); }

// These seven read a fixed place without looking at work_main_count: with six main numbers,
// zb_z_num7 and zb_f_num1 read the same field 7.
int32_t zb_z_num1() { return field(1); }
int32_t zb_z_num2() { return field(2); }
int32_t zb_z_num3() { return field(3); }
int32_t zb_z_num4() { return field(4); }
int32_t zb_z_num5() { return field(5); }
int32_t zb_z_num6() { return field(6); }
int32_t zb_z_num7() { return field(7); }

// The remainder keeps the sign of the number, so a negative field gives a negative tail or 0.
int32_t zb_z_num1_w() { return field(1) % 10; }
int32_t zb_z_num2_w() { return field(2) % 10; }
int32_t zb_z_num3_w() { return field(3) % 10; }
int32_t zb_z_num4_w() { return field(4) % 10; }
int32_t zb_z_num5_w() { return field(5) % 10; }
int32_t zb_z_num6_w() { return field(6) % 10; }
int32_t zb_z_num7_w() { return field(7) % 10; }

// The two digits in each name are the fields added; together the functions cover all 21 pairs of
// the seven positions.
int32_t zb_xh21() { return checked_add(field(2), field(1)); }
int32_t zb_xh32() { return checked_add(field(3), field(2)); }
int32_t zb_xh43() { return checked_add(field(4), field(3)); }
int32_t zb_xh54() { return checked_add(field(5), field(4)); }
int32_t zb_xh65() { return checked_add(field(6), field(5)); }
int32_t zb_xh76() { return checked_add(field(7), field(6)); }
int32_t zb_xh31() { return checked_add(field(3), field(1)); }
int32_t zb_xh42() { return checked_add(field(4), field(2)); }
int32_t zb_xh53() { return checked_add(field(5), field(3)); }
int32_t zb_xh64() { return checked_add(field(6), field(4)); }
int32_t zb_xh75() { return checked_add(field(7), field(5)); }
int32_t zb_xh41() { return checked_add(field(4), field(1)); }
int32_t zb_xh52() { return checked_add(field(5), field(2)); }
int32_t zb_xh63() { return checked_add(field(6), field(3)); }
int32_t zb_xh74() { return checked_add(field(7), field(4)); }
int32_t zb_xh51() { return checked_add(field(5), field(1)); }
int32_t zb_xh62() { return checked_add(field(6), field(2)); }
int32_t zb_xh61() { return checked_add(field(6), field(1)); }
int32_t zb_xh73() { return checked_add(field(7), field(3)); }
int32_t zb_xh72() { return checked_add(field(7), field(2)); }
int32_t zb_xh71() { return checked_add(field(7), field(1)); }

// The same 21 pairs, as the later position minus the earlier. The sign is kept: 9 in field 1 and 4
// in field 2 give -5.
int32_t zb_xc21() { return checked_sub(field(2), field(1)); }
int32_t zb_xc32() { return checked_sub(field(3), field(2)); }
int32_t zb_xc43() { return checked_sub(field(4), field(3)); }
int32_t zb_xc54() { return checked_sub(field(5), field(4)); }
int32_t zb_xc65() { return checked_sub(field(6), field(5)); }
int32_t zb_xc76() { return checked_sub(field(7), field(6)); }
int32_t zb_xc31() { return checked_sub(field(3), field(1)); }
int32_t zb_xc42() { return checked_sub(field(4), field(2)); }
int32_t zb_xc53() { return checked_sub(field(5), field(3)); }
int32_t zb_xc64() { return checked_sub(field(6), field(4)); }
int32_t zb_xc75() { return checked_sub(field(7), field(5)); }
int32_t zb_xc41() { return checked_sub(field(4), field(1)); }
int32_t zb_xc52() { return checked_sub(field(5), field(2)); }
int32_t zb_xc63() { return checked_sub(field(6), field(3)); }
int32_t zb_xc74() { return checked_sub(field(7), field(4)); }
int32_t zb_xc51() { return checked_sub(field(5), field(1)); }
int32_t zb_xc62() { return checked_sub(field(6), field(2)); }
int32_t zb_xc61() { return checked_sub(field(6), field(1)); }
int32_t zb_xc73() { return checked_sub(field(7), field(3)); }
int32_t zb_xc72() { return checked_sub(field(7), field(2)); }
int32_t zb_xc71() { return checked_sub(field(7), field(1)); }

// Adds fields k + 1 to k + e; with no extra numbers the sum is 0.
int32_t zb_f_hz() {
    const int first = extra_first();
    const int e = work_extra_count < 0 ? 0 : work_extra_count;
    int32_t sum = 0;
    for (int i = first; i < first + e; ++i) sum = checked_add(sum, checked_field(i));
    return sum;
}

// Second extra number minus the first, sign kept.
int32_t zb_f_cz() { return checked_sub(checked_field(extra_first() + 1), checked_field(extra_first())); }

// Joins the whole numbers, where tail_number_mod joins only their tails.
int32_t zb_z_dxhm() {
    return as_one_number([](int32_t n) { return n; });
}

int32_t zb_z_zds() {
    const main_numbers_view v = current_main_numbers();
    // On an empty range max_element returns the end, which must not be read, so this case leaves
    // first.
    if (v.k == 0) return indicator_no_value;
    return *std::max_element(v.n + 1, v.n + 1 + v.k);
}

int32_t zb_z_zxs() {
    const main_numbers_view v = current_main_numbers();
    if (v.k == 0) return smallest_of_nothing;
    return *std::min_element(v.n + 1, v.n + 1 + v.k);
}

// Takes the extremes by search, so the span is right for unsorted draws too: 3 9 5 gives 6.
int32_t zb_z_kd() { return checked_sub(zb_z_zds(), zb_z_zxs()); }

// Without main numbers there is no mean; it has no value then, like the largest number.
int32_t zb_z_zjs() {
    const main_numbers_view v = current_main_numbers();
    if (v.k == 0) return indicator_no_value;
    // Summing as double avoids a 32-bit overflow on large numbers.
    double sum = 0;
    for (int32_t i = 1; i <= v.k; ++i) sum += v.n[i];
    const double mean = sum / v.k;
    int32_t best = v.n[1];
    double best_distance = std::fabs(v.n[1] - mean);
    for (int32_t i = 2; i <= v.k; ++i) {
        const double d = std::fabs(v.n[i] - mean);
        // Strictly less, so on a tie the earlier position wins: for 1 2 3 4 the mean is 2.5, and 2
        // is returned, not 3.
        if (d < best_distance) {
            best_distance = d;
            best = v.n[i];
        }
    }
    return best;
}

int32_t zb_z_zxhm() {
    const int32_t low = zb_z_zxs();
    const int32_t high = zb_z_zds();
    // Of three numbers, the one nearest the mean is the middle one by size, so this writes them in
    // ascending order: 7 2 5 gives 200 + 50 + 7 = 257. With any other count only the two extremes
    // are joined: 2 5 7 9 gives 29.
    if (current_main_numbers().k == 3)
        return checked_add(checked_add(checked_mul(100, low), checked_mul(10, zb_z_zjs())), high);
    return checked_add(checked_mul(10, low), high);
}

int32_t zb_z_c3ys() { return tail_number_mod(3); }
int32_t zb_z_c4ys() { return tail_number_mod(4); }
int32_t zb_z_c6ys() { return tail_number_mod(6); }
int32_t zb_z_c7ys() { return tail_number_mod(7); }
int32_t zb_z_c8ys() { return tail_number_mod(8); }
int32_t zb_z_c9ys() { return tail_number_mod(9); }

int32_t zb_z_ymgs() {
    const main_numbers_view v = current_main_numbers();
    int32_t count = 0;
    for (int32_t i = 1; i <= v.k; ++i)
        if (tail_yinyang(v.n[i]) == 0) ++count;
    return count;
}

int32_t zb_z_dds() {
    const main_numbers_view v = current_main_numbers();
    int32_t count = 0;
    // Stops one short of k because the body reads n[i + 1]. For 5 5 7 the count is 1.
    for (int32_t i = 1; i < v.k; ++i)
        if (v.n[i] != v.n[i + 1]) ++count;
    return count;
}

// The two differ only in order. For 2 9 4 the stored order has the closing gap 2 + 9 - 4 = 7 and
// the gaps 7 and 5, giving 7; sorted as 2 4 9, the closing gap is 2 and the others 2 and 5, giving
// 5.
int32_t zb_z_dxmj() { return gap_indicator(false); }
int32_t zb_z_zxmj() { return gap_indicator(true); }

int32_t zb_z_js() {
    const main_numbers_view v = current_main_numbers();
    // The empty product is 1. A zero makes the result 0, but only if the product before it has not
    // already overflowed.
    int32_t product = 1;
    for (int32_t i = 1; i <= v.k; ++i) product = checked_mul(product, v.n[i]);
    return product;
}

// Weights each number by its position: 2 5 7 gives 2 + 10 + 21 = 33.
int32_t zb_z_wjh() {
    const main_numbers_view v = current_main_numbers();
    int32_t sum = 0;
    for (int32_t i = 1; i <= v.k; ++i) sum = checked_add(sum, checked_mul(i, v.n[i]));
    return sum;
}

// Weights run down from k to 1: 2 5 7 gives 6 + 10 + 7 = 23. Added to zb_z_wjh this makes k + 1
// times the plain sum, here 4 * 14 = 56.
int32_t zb_z_fwjh() {
    const main_numbers_view v = current_main_numbers();
    int32_t sum = 0;
    for (int32_t i = 1; i <= v.k; ++i) sum = checked_add(sum, checked_mul(v.k - i + 1, v.n[i]));
    return sum;
}

// Adds the last digit of the product of each pair: 2 5 7 has the products 10, 14 and 35, so 0 + 4
// + 5 = 9. Each full product must fit 32 bits before its last digit is taken.
int32_t zb_z_jwh() {
    const main_numbers_view v = current_main_numbers();
    int32_t sum = 0;
    for (int32_t i = 1; i <= v.k; ++i)
        for (int32_t j = i + 1; j <= v.k; ++j) sum = checked_add(sum, checked_mul(v.n[i], v.n[j]) % 10);
    return sum;
}
