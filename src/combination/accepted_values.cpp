/*
 * Picks one of three stores for a condition's values by how widely they spread: bits inside the
 * object, bits on the heap, or a sorted copy. The constructor fills just one, and the lookups tell
 * from the members which it was.
 */
#include "combination/accepted_values.h"

#include <algorithm>

namespace {
// Values spread over at most this many integers are kept as bits (8 KB).
constexpr int64_t max_bit_span = 65'536;
}  // namespace

accepted_values::accepted_values(const value_list& values) {
    if (values.empty()) {
        all_ = true;
        return;
    }
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    // Widened first: the span of extreme int32_t values doesn't fit in 32 bits.
    const int64_t span = static_cast<int64_t>(*hi) - *lo + 1;
    low_ = *lo;
    if (span <= small_span) {
        small_limit_ = small_span;
        for (int32_t v : values) {
            const int64_t i = static_cast<int64_t>(v) - low_;
            small_[static_cast<std::size_t>(i / 64)] |= uint64_t{1} << (i % 64);
        }
        return;
    }
    if (span <= max_bit_span) {
        span_ = span;
        // Rounds up to whole words: a span of 300 takes 5.
        bits_.assign(static_cast<std::size_t>((span + 63) / 64), 0);
        for (int32_t v : values) {
            const int64_t i = static_cast<int64_t>(v) - low_;
            bits_[static_cast<std::size_t>(i / 64)] |= uint64_t{1} << (i % 64);
        }
        return;
    }
    sorted_.assign(values.begin(), values.end());
    std::sort(sorted_.begin(), sorted_.end());
}

bool accepted_values::accepts_sorted(int32_t v) const { return std::binary_search(sorted_.begin(), sorted_.end(), v); }
