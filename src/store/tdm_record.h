#pragma once
// One draw as stored in the draw-history files: 51 signed 32-bit fields (field 0 the issue, then the
// main numbers, then the extra numbers, higher fields free for callers), a text block of a length
// byte and 40 GBK bytes, and 3 padding bytes kept as read. 248 bytes, little-endian on disk.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

constexpr int tdm_field_count = 51;
constexpr int tdm_text_max = 40;
constexpr std::size_t tdm_text_block_size = 41;
constexpr std::size_t tdm_record_size = 248;

// Issue number of the placeholder row for the next, not yet drawn issue; sorts after every real one.
constexpr int32_t forecast_issue = 2111111111;

using tdm_text_block = std::array<uint8_t, tdm_text_block_size>;

struct tdm_record {
    std::array<int32_t, tdm_field_count> fields{};
    tdm_text_block text{};  // text[0] = length 0..40, then GBK bytes
    std::array<uint8_t, 3> padding{};

    void read_from(const uint8_t* bytes);
    void write_to(uint8_t* bytes) const;

    // The row text as UTF-8 (a length byte above 40 counts as 40).
    std::string get_text() const;
    // Stores the first 40 GBK bytes of the UTF-8 text, never splitting a character.
    void set_text(const std::string& utf8);
};
