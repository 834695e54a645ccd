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
