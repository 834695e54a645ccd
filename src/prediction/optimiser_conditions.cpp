/*
 * Stores optimiser conditions as fixed 32-byte little-endian records, reads them back and builds
 * their display texts. Writer and reader share one layout but spell it out separately, so a field
 * moved in one must be moved in the other.
 */
#include "prediction/optimiser_conditions.h"

#include "platform/le_bytes.h"

std::string encode_optimiser_conditions(const std::vector<tdztj_cond>& conds) {
    std::string out;
    out.reserve(conds.size() * optimiser_condition_bytes);
    for (const tdztj_cond& c : conds) {
        append_le_i32(out, c.from_issue);
        append_le_i32(out, c.to_issue);
        append_le_i32(out, c.issue_count);
        append_le_i32(out, c.main_hits);
        append_le_i32(out, c.extra_hits);
        out.push_back(static_cast<char>(c.at_most));
        // Five 4-byte numbers and the at_most byte fill 21 bytes; three zeros bring the next
        // number to offset 24, where the decoder reads it.
        out.append(3, '\0');
        append_le_i32(out, c.ticket_limit);
        append_le_i32(out, c.match_count);
    }
    return out;
}

// The length alone decides whether the bytes are accepted, and the count is checked before the
// vector is allocated. Empty input is valid and gives an empty list, not nullopt: 64 bytes give
// two conditions, 40 bytes none at all.
std::optional<std::vector<tdztj_cond>> decode_optimiser_conditions(std::string_view bytes) {
    if (bytes.size() % optimiser_condition_bytes != 0) return std::nullopt;
    const std::size_t n = bytes.size() / optimiser_condition_bytes;
    if (n > static_cast<std::size_t>(max_optimiser_conditions)) return std::nullopt;
    std::vector<tdztj_cond> conds(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t at = i * optimiser_condition_bytes;
        tdztj_cond& c = conds[i];
        c.from_issue = get_le_i32(bytes, at);
        c.to_issue = get_le_i32(bytes, at + 4);
        c.issue_count = get_le_i32(bytes, at + 8);
        c.main_hits = get_le_i32(bytes, at + 12);
        c.extra_hits = get_le_i32(bytes, at + 16);
        c.at_most = static_cast<uint8_t>(bytes[at + 20]);
        c.ticket_limit = get_le_i32(bytes, at + 24);
        c.match_count = get_le_i32(bytes, at + 28);
    }
    return conds;
}

std::string optimiser_condition_line(const tdztj_cond& c, const std::string& main_label, const std::string& extra_label,
                                     bool has_extra) {
    std::string line = std::to_string(c.from_issue) + "期至" + std::to_string(c.to_issue) + "期（共" +
                       std::to_string(c.issue_count) + "期内），";
    // A hit count of -1 means no demand and drops its part of the sentence, while 0 is a real
    // demand and is printed. The extra part also needs has_extra.
    if (c.main_hits != -1) line += "中出" + main_label + std::to_string(c.main_hits) + "个，";
    if (has_extra && c.extra_hits != -1) line += "而且" + extra_label + "中出" + std::to_string(c.extra_hits) + "个，";
    // An at_most of 0 makes ticket_limit a lower bound, and any other value an upper one: 0 with
    // limit 3 ends in ">=3注".
    line += std::string("符合条件的") + (c.at_most == 0 ? ">=" : "<=") + std::to_string(c.ticket_limit) + "注";
    return line;
}

std::string bad_condition_file_text(const std::string& file) {
    return "优化条件文件有误（长度须为32字节的整数倍，最多20个条件）：" + file;
}
