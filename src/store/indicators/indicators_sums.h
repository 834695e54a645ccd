#pragma once
// Number classifiers shared by the whole system, and the sums over the main numbers of the current
// draw. Each zb_ function reads the current row of active_work_set() and never moves the cursor;
// a sum that leaves 32 bits raises overflow_error. The counts and the gaps of the same numbers are
// in indicators_counts.h and indicators_gaps.h.
#include <cstdint>

// True for 1 and every prime; false for 0, negative numbers and composites.
inline bool is_prime(int32_t n) {
    // Bits of the primes below 64, with 1 counted as prime.
    constexpr uint64_t small_primes = 0x28208a20a08a28aeULL;
    if (n < 64) return n >= 0 && ((small_primes >> n) & 1u) != 0;
    if (n % 2 == 0) return false;
    for (int32_t d = 3; d <= n / d; d += 2) {
        if (n % d == 0) return false;
    }
    return true;
}

// 1 (yang) for the tails 0, 3, 4, 6, 7; 0 (yin) for 1, 2, 5, 8, 9. A negative number's tail is
// negative and falls in neither list; it gives 0.
inline uint8_t tail_yinyang(int32_t n) {
    constexpr unsigned yang_tails = (1u << 0) | (1u << 3) | (1u << 4) | (1u << 6) | (1u << 7);
    const int32_t tail = n % 10;
    return tail >= 0 && ((yang_tails >> tail) & 1u) != 0 ? 1 : 0;
}

int32_t zb_z_hz();        // sum of the main numbers
int32_t zb_z_hw();        // tail of the sum
int32_t zb_z_wh();        // sum of the tails
int32_t zb_z_jshe();      // sum of the odd numbers
int32_t zb_z_oshe();      // sum of the even numbers
int32_t zb_z_zshe();      // sum of the primes
int32_t zb_z_hshe();      // sum of the composites
int32_t zb_z_dxqdshe();   // sum in the upper of two zones
int32_t zb_z_dxqxshe();   // sum in the lower of two zones
int32_t zb_z_dzxqxshe();  // sum in the first of three zones
int32_t zb_z_dzxqzshe();  // sum in the second of three zones
int32_t zb_z_dzxqdshe();  // sum in the third of three zones (and above)
int32_t zb_z_c3yshe();    // sum of the remainders of 3
int32_t zb_z_c4yshe();    // sum of the remainders of 4
int32_t zb_z_c5yshe();    // sum of the remainders of 5
int32_t zb_z_0lhe();      // sum of the numbers of road 0 (n mod 3 = 0)
int32_t zb_z_1lhe();
int32_t zb_z_2lhe();
int32_t zb_z_gwhe();  // sum of the high tails (5..9)
int32_t zb_z_xjhe();  // sum of the small odd numbers
int32_t zb_z_djhe();  // sum of the big odd numbers
int32_t zb_z_xohe();  // sum of the small even numbers
int32_t zb_z_dohe();  // sum of the big even numbers
int32_t zb_z_xzhe();  // sum of the small primes
int32_t zb_z_dzhe();  // sum of the big primes
int32_t zb_z_xhhe();  // sum of the small composites
int32_t zb_z_dhhe();  // sum of the big composites
