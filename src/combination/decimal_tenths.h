#pragma once
// Means of the blue-number page in exact tenths: the quotient goes to the nearest tenth with an
// exact half going down (2.75 gives 2.7), and a typed bound is compared as the decimal it reads, so
// a mean of 6.7 passes the bound 6.7. No binary fraction is involved anywhere.
#include <cstdint>
#include <string>

// sum / n to the nearest tenth, halves down, in tenths (n > 0).
int64_t mean_tenths(int64_t sum, int64_t n);

// A bound typed as a decimal fraction ("5", "6.5", "-1", "2.75", "1e1"), in tenths rounded
// outward: the lowest tenth not below it (ceiling) and the highest not above it (floor). A text
// that is not a number raises conversion_error.
struct decimal_bound {
    int64_t ceil_tenths = 0;
    int64_t floor_tenths = 0;
    double value = 0;  // the nearest double, for the condition files
};
decimal_bound parse_decimal_bound(const std::string& text);

// lower <= tenths / 10 <= upper, both bounds included.
inline bool within_bounds(int64_t tenths, const decimal_bound& lower, const decimal_bound& upper) {
    return lower.ceil_tenths <= tenths && tenths <= upper.floor_tenths;
}

// The double as the shortest decimal text that reads back as it (5 gives "5", 5.5 gives "5.5").
std::string shortest_decimal(double v);
