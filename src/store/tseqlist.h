#pragma once
// A list of up to 2001 integers with the storage inside the object.
#include <array>
#include <cstdint>

class tseqlist {
public:
    static constexpr int32_t capacity = 2001;

    tseqlist() = default;

    int32_t count() const { return item_count_; }
    // range_error when the list already holds 2001 items.
    void add(int32_t v);
    void clear() { item_count_ = 0; }
    // Item i (1-based); -1 above the count, range_error below 1.
    int32_t get(int32_t i) const;

private:
    std::array<int32_t, capacity + 1> items_{};  // slot 0 unused
    int32_t item_count_ = 0;
};
