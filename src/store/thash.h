#pragma once
// 2^20 integer slots beside as many flag bytes, about 5 MB inside the object: create it on the
// heap. The owner reads and writes the two arrays directly.
#include <array>
#include <cstdint>

class thash {
public:
    static constexpr int32_t size = 1 << 20;

    thash();  // every slot -1 (empty), every flag 0 (clear)

    std::array<int32_t, size> slots;
    std::array<uint8_t, size> flags;
};
