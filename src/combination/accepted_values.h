#pragma once
// The values an indicator condition accepts, made once per run from its value list so that the
// test per candidate is a bit lookup (or, for widely spread values, a binary search) and
// allocates nothing. No values: every value is accepted.
#include <array>
#include <cstdint>
#include <vector>

#include "store/value_list.h"

class accepted_values {
public:
    explicit accepted_values(const value_list& values);

    bool accepts(int32_t v) const {
        if (all_) return true;
        const auto i = static_cast<uint64_t>(static_cast<int64_t>(v) - low_);
        if (i < small_limit_) return ((small_[i / 64] >> (i % 64)) & 1u) != 0;
        if (!bits_.empty()) {
            return i < static_cast<uint64_t>(span_) &&
                   ((bits_[static_cast<std::size_t>(i / 64)] >> (i % 64)) & 1u) != 0;
        }
        return small_limit_ == 0 && !sorted_.empty() && accepts_sorted(v);
    }
    // How many of value_of(0) .. value_of(n - 1) it does not accept, in one loop without branches
    // for values that lie close together (the counts of 滤除详单).
    template <class Value>
    int32_t refusals(int n, Value&& value_of) const {
        if (all_) return 0;
        int32_t refused = 0;
        if (small_limit_ == 0) {
            for (int i = 0; i < n; ++i) refused += accepts(value_of(i)) ? 0 : 1;
            return refused;
        }
        const std::array<uint64_t, small_span / 64> bits = small_;
        const int64_t low = low_;
        for (int i = 0; i < n; ++i) {
            const auto at = static_cast<uint64_t>(static_cast<int64_t>(value_of(i)) - low);
            const uint64_t inside = at < static_cast<uint64_t>(small_span) ? 1 : 0;
            const uint64_t word = bits[static_cast<std::size_t>((at / 64) % (small_span / 64))];
            refused += static_cast<int32_t>(1 - ((word >> (at % 64)) & inside));
        }
        return refused;
    }

private:
    bool accepts_sorted(int32_t v) const;

    // Values spread over at most this many integers are kept inside the object, so the test is one
    // load from where the condition itself lies.
    static constexpr int64_t small_span = 256;

    bool all_ = false;
    int64_t low_ = 0;
    int64_t span_ = 0;
    uint64_t small_limit_ = 0;                       // small_span while the values lie in small_, else 0
    std::array<uint64_t, small_span / 64> small_{};  // values low_..low_+255 when they span no more
    std::vector<uint64_t> bits_;                     // values low_..low_+span_-1, when more
    std::vector<int32_t> sorted_;                    // when the values spread too far for bits
};
