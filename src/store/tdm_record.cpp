/*
 * Moves a record between its members and a fixed byte layout, and converts its length-prefixed
 * text between GBK and UTF-8.
 */
#include "store/tdm_record.h"

#include <algorithm>
#include <cstring>

#include "platform/le_bytes.h"
#include "platform/text_codec.h"

void tdm_record::read_from(const uint8_t* bytes) {
    for (int i = 0; i < tdm_field_count; ++i) fields[i] = get_le_i32(bytes + 4 * i);
    // The 51 fields of 4 bytes end at 204, the 41 text bytes at 245 and the padding at 248, so
    // bytes must hold 248.
    std::memcpy(text.data(), bytes + 204, tdm_text_block_size);
    std::memcpy(padding.data(), bytes + 245, padding.size());
}

void tdm_record::write_to(uint8_t* bytes) const {
    for (int i = 0; i < tdm_field_count; ++i) put_le_i32(bytes + 4 * i, fields[i]);
    std::memcpy(bytes + 204, text.data(), tdm_text_block_size);
    std::memcpy(bytes + 245, padding.data(), padding.size());
}

std::string tdm_record::get_text() const {
    const std::size_t len = std::min<std::size_t>(text[0], tdm_text_max);
    return gbk_to_utf8(std::string_view(reinterpret_cast<const char*>(text.data() + 1), len));
}

void tdm_record::set_text(const std::string& utf8) {
    const std::string gbk = utf8_to_gbk(gbk_cut(utf8, tdm_text_max));
    const std::size_t len = std::min<std::size_t>(gbk.size(), tdm_text_max);
    text[0] = static_cast<uint8_t>(len);
    // Bytes past len keep the earlier text; get_text stops at the length.
    std::memcpy(text.data() + 1, gbk.data(), len);
}
