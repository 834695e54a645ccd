#pragma once
// Little-endian field access on byte buffers, for the typed record files. Records are always
// read and written field by field, never as struct images.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline int32_t get_le_i32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

inline void put_le_i32(uint8_t* p, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    p[0] = static_cast<uint8_t>(u);
    p[1] = static_cast<uint8_t>(u >> 8);
    p[2] = static_cast<uint8_t>(u >> 16);
    p[3] = static_cast<uint8_t>(u >> 24);
}

// The same on a byte string: a field appended, and one read at a byte offset (the caller has
// checked that the four bytes are there).
inline void append_le_i32(std::string& out, int32_t v) {
    uint8_t b[4];
    put_le_i32(b, v);
    out.append(reinterpret_cast<const char*>(b), sizeof b);
}

inline int32_t get_le_i32(std::string_view bytes, std::size_t at) {
    return get_le_i32(reinterpret_cast<const uint8_t*>(bytes.data() + at));
}

inline uint16_t get_le_u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

inline void put_le_u16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
