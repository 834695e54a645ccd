#pragma once
// The values an indicator condition accepts, made once per run from its value list so that the
// test per candidate is a bit lookup (or, for widely spread values, a binary search) and
// allocates nothing. No values: every value is accepted.
#include <cstdint>
#include <vector>

#include "core/store/value_list.h"

class accepted_values {
public:
    explicit accepted_values(const value_list& values);

    bool accepts(int32_t v) const {
        if (all_) return true;
        if (!bits_.empty()) {
            const int64_t i = static_cast<int64_t>(v) - low_;
            return i >= 0 && i < span_ && ((bits_[static_cast<std::size_t>(i / 64)] >> (i % 64)) & 1u) != 0;
        }
        return accepts_sorted(v);
    }

private:
    bool accepts_sorted(int32_t v) const;

    bool all_ = false;
    int64_t low_ = 0;
    int64_t span_ = 0;
    std::vector<uint64_t> bits_;   // values low_..low_+span_-1
    std::vector<int32_t> sorted_;  // when the values spread too far for bits
};
