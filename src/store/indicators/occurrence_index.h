#pragma once
// The rows of a table on which each value occurs, in ascending order, and the search for the
// latest one before a given row: what an omission ("draws since the value last came") needs
// without walking back draw by draw.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "store/t_s_dm.h"

class occurrence_index {
public:
    // values(row, add) is called for the rows 1..rows, three times over; add(v) records that the
    // row holds v (a value added twice for one row is kept twice).
    template <class Values>
    void build(int32_t rows, Values values);

    // The latest row before `row` that holds the value, or 0 when none does.
    int32_t latest_before(int32_t value, int32_t row) const;

private:
    static uint64_t key(int32_t value, int32_t row) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(value) ^ 0x80000000u) << 32) | static_cast<uint32_t>(row);
    }

    // Values within a span a few times the number of entries get a slot each: rows_[starts_[v - low_]
    // .. starts_[v - low_ + 1]) are the rows of v. Wider spreads keep sorted (value, row) keys.
    bool dense_ = true;
    int64_t low_ = 0;
    std::vector<int32_t> starts_{0};
    std::vector<int32_t> rows_;
    std::vector<uint64_t> keys_;
};

template <class Values>
void occurrence_index::build(int32_t rows, Values values) {
    int64_t low = std::numeric_limits<int64_t>::max();
    int64_t high = std::numeric_limits<int64_t>::min();
    std::size_t entries = 0;
    for (int32_t r = 1; r <= rows; ++r) {
        values(r, [&](int32_t v) {
            low = std::min<int64_t>(low, v);
            high = std::max<int64_t>(high, v);
            ++entries;
        });
    }
    rows_.clear();
    keys_.clear();
    starts_.assign(1, 0);
    low_ = 0;
    dense_ = true;
    if (entries == 0) return;
    if (high - low <= static_cast<int64_t>(4 * entries + 1024)) {
        low_ = low;
        starts_.assign(static_cast<std::size_t>(high - low + 2), 0);
        for (int32_t r = 1; r <= rows; ++r)
            values(r, [&](int32_t v) { ++starts_[static_cast<std::size_t>(v - low + 1)]; });
        for (std::size_t i = 1; i < starts_.size(); ++i) starts_[i] += starts_[i - 1];
        rows_.resize(entries);
        std::vector<int32_t> next(starts_.begin(), starts_.end() - 1);
        for (int32_t r = 1; r <= rows; ++r) {
            values(r,
                   [&](int32_t v) { rows_[static_cast<std::size_t>(next[static_cast<std::size_t>(v - low)]++)] = r; });
        }
        return;
    }
    dense_ = false;
    keys_.reserve(entries);
    for (int32_t r = 1; r <= rows; ++r) values(r, [&](int32_t v) { keys_.push_back(key(v, r)); });
    std::sort(keys_.begin(), keys_.end());
}

inline int32_t occurrence_index::latest_before(int32_t value, int32_t row) const {
    if (dense_) {
        const int64_t slot = static_cast<int64_t>(value) - low_;
        if (slot < 0 || slot + 1 >= static_cast<int64_t>(starts_.size())) return 0;
        const auto begin = rows_.begin() + starts_[static_cast<std::size_t>(slot)];
        const auto end = rows_.begin() + starts_[static_cast<std::size_t>(slot + 1)];
        const auto at = std::lower_bound(begin, end, row);
        return at == begin ? 0 : *(at - 1);
    }
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key(value, row));
    if (at == keys_.begin()) return 0;
    const uint64_t before = *(at - 1);
    return (before >> 32) == (key(value, 0) >> 32) ? static_cast<int32_t>(before & 0xffffffffu) : 0;
}

// Draws passed, walking back from the draw before `row`, until the draw `latest` (0: none, so
// every earlier draw).
inline int32_t omission_since(int32_t latest, int32_t row) { return latest == 0 ? row - 1 : row - 1 - latest; }

// What the omission of a number is measured over, with k = work_main_count and e =
// work_extra_count (each at least 0).
enum class omission_domain : uint8_t {
    main_numbers,   // fields 1..k of every draw
    main_tails,     // their tails (n mod 10)
    extra_numbers,  // fields k+1 .. k+e
};

// False when the domain's fields do not exist (k + e above 50).
bool domain_fields_exist(omission_domain d);
// Bit i for every field i the domain reads.
uint64_t domain_field_bits(omission_domain d);
// The index of the domain's values over the rows of the table.
void index_domain(occurrence_index& index, const t_s_dm& t, omission_domain d);
