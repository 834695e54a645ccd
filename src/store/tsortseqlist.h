#pragma once
// A ranking list of up to 2000 (insertion number, value, key) entries, sortable by value in either
// direction. Ties keep their insertion order, so callers get a stable ranking whose ties go to the
// earlier entry. The storage lies inside the object: no operation allocates.
#include <array>
#include <cstdint>

struct tsortseqnode {
    int32_t seq = 0;     // position at the time of adding (1 = first add after a clear)
    float value = 0.0f;  // the sort value, single precision
    int32_t key = 0;     // the caller's key; only add_keyed sets it
};

class tsortseqlist {
public:
    static constexpr int32_t capacity = 2000;

    tsortseqlist() = default;

    int32_t count() const { return entry_count_; }
    // Appends (seq = new count, value); the slot's key is left as it was. range_error when full.
    void add(float value);
    void add_keyed(int32_t key, float value);
    // Only forgets the entries; their contents stay in the slots.
    void clear() { entry_count_ = 0; }
    // By value, ascending or descending; equal values keep their order.
    void sort(bool descending);
    // Entry i (1-based). Above the count: seq -1, value -1.0 (key -1). Below 1: range_error.
    tsortseqnode get(int32_t i) const;

private:
    void append_slot(float value);
    void bubble_sort(bool descending);

    std::array<tsortseqnode, capacity + 1> entries_{};  // slot 0 unused
    int32_t entry_count_ = 0;
    // Merge buffer, so that sorting needs no allocation.
    std::array<tsortseqnode, capacity> scratch_{};
};
