#pragma once
// The conditions of the plan optimiser: in the draws from one issue to another, at least (or at
// most) so many tickets hit exactly so many main and extra numbers. Kept in ".dyt" files of
// 32-byte records, little-endian, the three bytes after at_most written as zeros.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct tdztj_cond {
    int32_t from_issue = 0;
    int32_t to_issue = 0;
    int32_t issue_count = 0;
    int32_t main_hits = -1;  // -1: "不限定"
    int32_t extra_hits = 0;  // -1: "不限定"; only read when the type has extra numbers
    uint8_t at_most = 0;     // 0 ">=", 1 "<="
    int32_t ticket_limit = 2;
    int32_t match_count = 0;  // counted by the last search
    bool operator==(const tdztj_cond&) const = default;
};

constexpr std::size_t optimiser_condition_bytes = 32;
constexpr int max_optimiser_conditions = 20;

std::string encode_optimiser_conditions(const std::vector<tdztj_cond>& conds);
// The records of a file's bytes; nothing when the length is not a multiple of 32 or the file
// holds more than 20 records.
std::optional<std::vector<tdztj_cond>> decode_optimiser_conditions(std::string_view bytes);

// The list line, e.g. "2023001期至2023050期（共50期内），中出红球3个，而且蓝球中出1个，符合条件的>=2注".
std::string optimiser_condition_line(const tdztj_cond& c, const std::string& main_label, const std::string& extra_label,
                                     bool has_extra);

// Messages of the condition list.
inline constexpr const char* too_many_conditions_text = "最多只能设置20个条件";
// Without a condition every parameter passes: a search would offer a random one as found.
inline constexpr const char* no_conditions_text = "没有优化条件，请先点击“添加条件”设置条件，再开始优化。";
std::string bad_condition_file_text(const std::string& file);
