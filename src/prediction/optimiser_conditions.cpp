#include "prediction/optimiser_conditions.h"

namespace {

void put_cond_le32(std::string& out, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int b = 0; b < 4; ++b) out.push_back(static_cast<char>((u >> (8 * b)) & 0xFFu));
}

int32_t get_cond_le32(std::string_view bytes, std::size_t at) {
    uint32_t u = 0;
    for (int b = 0; b < 4; ++b) u |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + b])) << (8 * b);
    return static_cast<int32_t>(u);
}

}  // namespace

std::string encode_optimiser_conditions(const std::vector<tdztj_cond>& conds) {
    std::string out;
    out.reserve(conds.size() * optimiser_condition_bytes);
    for (const tdztj_cond& c : conds) {
        put_cond_le32(out, c.from_issue);
        put_cond_le32(out, c.to_issue);
        put_cond_le32(out, c.issue_count);
        put_cond_le32(out, c.main_hits);
        put_cond_le32(out, c.extra_hits);
        out.push_back(static_cast<char>(c.at_most));
        out.append(3, '\0');
        put_cond_le32(out, c.ticket_limit);
        put_cond_le32(out, c.match_count);
    }
    return out;
}

std::optional<std::vector<tdztj_cond>> decode_optimiser_conditions(std::string_view bytes) {
    if (bytes.size() % optimiser_condition_bytes != 0) return std::nullopt;
    const std::size_t n = bytes.size() / optimiser_condition_bytes;
    if (n > static_cast<std::size_t>(max_optimiser_conditions)) return std::nullopt;
    std::vector<tdztj_cond> conds(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t at = i * optimiser_condition_bytes;
        tdztj_cond& c = conds[i];
        c.from_issue = get_cond_le32(bytes, at);
        c.to_issue = get_cond_le32(bytes, at + 4);
        c.issue_count = get_cond_le32(bytes, at + 8);
        c.main_hits = get_cond_le32(bytes, at + 12);
        c.extra_hits = get_cond_le32(bytes, at + 16);
        c.at_most = static_cast<uint8_t>(bytes[at + 20]);
        c.ticket_limit = get_cond_le32(bytes, at + 24);
        c.match_count = get_cond_le32(bytes, at + 28);
    }
    return conds;
}

std::string optimiser_condition_line(const tdztj_cond& c, const std::string& main_label, const std::string& extra_label,
                                     bool has_extra) {
    std::string line = std::to_string(c.from_issue) + "期至" + std::to_string(c.to_issue) + "期（共" +
                       std::to_string(c.issue_count) + "期内），";
    if (c.main_hits != -1) line += "中出" + main_label + std::to_string(c.main_hits) + "个，";
    if (has_extra && c.extra_hits != -1) line += "而且" + extra_label + "中出" + std::to_string(c.extra_hits) + "个，";
    line += std::string("符合条件的") + (c.at_most == 0 ? ">=" : "<=") + std::to_string(c.ticket_limit) + "注";
    return line;
}

std::string bad_condition_file_text(const std::string& file) {
    return "优化条件文件有误（长度须为32字节的整数倍，最多20个条件）：" + file;
}
