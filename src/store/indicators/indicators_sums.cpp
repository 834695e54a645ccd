/*
 * Adds up the main numbers of the current draw, or a value derived from them, in one shared walk
 * that takes a test for which numbers count and a function for what each adds. Zone borders are
 * fetched before the walk and captured by the test.
 */
#include "store/indicators/indicators_sums.h"

#include "store/indicators/indicators_main_numbers.h"
#include "store/indicators/zones.h"
#include "platform/checked_int.h"

namespace {

// Sum of value(n) over the main numbers n that pass test(n).
template <class Test, class Value>
int32_t sum_main(Test test, Value value) {
    const main_numbers_view m = current_main_numbers();
    int32_t sum = 0;
    for (int32_t i = 1; i <= m.k; ++i) {
        // Each partial sum is checked, so numbers of mixed sign can raise the error even if their
        // final total would fit.
        if (test(m.n[i])) sum = checked_add(sum, value(m.n[i]));
    }
    return sum;
}

template <class Test>
int32_t sum_main_if(Test test) {
    return sum_main(test, [](int32_t n) { return n; });
}

int32_t lower_half_end() { return zone_bounds(2)[1]; }

constexpr auto every = [](int32_t) { return true; };
}  // namespace

int32_t zb_z_hz() { return sum_main_if(every); }
int32_t zb_z_hw() { return zb_z_hz() % 10; }
// Tails are added without reducing the total: 8, 15 and 23 give 8 + 5 + 3 = 16, whereas zb_z_hw
// gives 6.
int32_t zb_z_wh() {
    return sum_main(every, [](int32_t n) { return n % 10; });
}
int32_t zb_z_jshe() { return sum_main_if(is_odd); }
int32_t zb_z_oshe() { return sum_main_if(is_even); }
int32_t zb_z_zshe() { return sum_main_if(is_prime); }
// Whatever is_prime rejects stays in, while 1 leaves with the primes: 1, 4, 7 and 9 give 21 - 8 =
// 13.
int32_t zb_z_hshe() { return checked_sub(zb_z_hz(), zb_z_zshe()); }

int32_t zb_z_dxqdshe() {
    const int32_t b = lower_half_end();
    return sum_main_if([b](int32_t n) { return n > b; });
}

int32_t zb_z_dxqxshe() { return checked_sub(zb_z_hz(), zb_z_dxqdshe()); }

int32_t zb_z_dzxqxshe() {
    const int32_t c1 = zone_bounds(3)[1];
    return sum_main_if([c1](int32_t n) { return n <= c1; });
}

// A number equal to c1 belongs to the first zone and one equal to c2 to this one.
int32_t zb_z_dzxqzshe() {
    const int32_t c1 = zone_bounds(3)[1];
    const int32_t c2 = zone_bounds(3)[2];
    return sum_main_if([c1, c2](int32_t n) { return n > c1 && n <= c2; });
}

int32_t zb_z_dzxqdshe() {
    const int32_t c2 = zone_bounds(3)[2];
    return sum_main_if([c2](int32_t n) { return n > c2; });
}

// clang-format off
int32_t zb_z_c3yshe() { return sum_main(every, [](int32_t n) { return n % 3; }); }
int32_t zb_z_c4yshe() { return sum_main(every, [](int32_t n) { return n % 4; }); }
int32_t zb_z_c5yshe() { return sum_main(every, [](int32_t n) { return n % 5; }); }
int32_t zb_z_0lhe() { return sum_main_if([](int32_t n) { return n % 3 == 0; }); }
// A negative number leaves remainder 0, -1 or -2, so unless it is a multiple of 3 it enters none
// of the three road sums.
int32_t zb_z_1lhe() { return sum_main_if([](int32_t n) { return n % 3 == 1; }); }
int32_t zb_z_2lhe() { return sum_main_if([](int32_t n) { return n % 3 == 2; }); }
int32_t zb_z_gwhe() { return sum_main([](int32_t n) { return n % 10 >= 5; }, [](int32_t n) { return n % 10; }); }
// clang-format on

int32_t zb_z_xjhe() {
    const int32_t b = lower_half_end();
    return sum_main_if([b](int32_t n) { return is_odd(n) && n <= b; });
}

int32_t zb_z_djhe() {
    const int32_t b = lower_half_end();
    return sum_main_if([b](int32_t n) { return is_odd(n) && n > b; });
}

int32_t zb_z_xohe() {
    const int32_t b = lower_half_end();
    return sum_main_if([b](int32_t n) { return is_even(n) && n <= b; });
}

int32_t zb_z_dohe() {
    const int32_t b = lower_half_end();
    return sum_main_if([b](int32_t n) { return is_even(n) && n > b; });
}

int32_t zb_z_xzhe() {
    const int32_t b = lower_half_end();
    return sum_main_if([b](int32_t n) { return is_prime(n) && n <= b; });
}

int32_t zb_z_dzhe() {
    const int32_t b = lower_half_end();
    return sum_main_if([b](int32_t n) { return is_prime(n) && n > b; });
}

// 0 and negative numbers fail is_prime, so they can land here, but 1 cannot.
int32_t zb_z_xhhe() {
    const int32_t b = lower_half_end();
    return sum_main_if([b](int32_t n) { return !is_prime(n) && n <= b; });
}

int32_t zb_z_dhhe() {
    const int32_t b = lower_half_end();
    return sum_main_if([b](int32_t n) { return !is_prime(n) && n > b; });
}
