#pragma once
// "指标派生" without its widgets: new indicator lines from source lines by the three methods of the
// dialog's tabs. Source lines read "caption code" (split at the first blank) or a bare code; result
// lines read caption, four blanks, code (a number-group line is its code alone).
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

// "常规法": the fourteen wrappers in the order of their boxes.
inline constexpr int derivation_wrapper_count = 14;
struct regular_derivation {
    std::array<bool, derivation_wrapper_count> ticked{true};  // 振幅 ticked by default
    std::string omission_draws = "30";                        // e_yllimitqs, trimmed
    std::string code_front, code_after;                       // 代码拼凑
};
std::vector<std::string> derive_regular(const std::vector<std::string>& sources, const regular_derivation& d);

// "指标组合法": `count` lines, each `k` different sources drawn at random, combined by `combine`
// with the feature (or a random one per line when absent); tails when asked.
struct combination_derivation {
    int32_t k = 3;
    int32_t count = 20;
    bool tails = false;
    std::optional<int32_t> feature = 0;  // nothing: 特征随机
};
inline constexpr int32_t combination_most_sources = 50;
inline constexpr const char* combination_too_many_text = "组合中设定的指标个数不能大于可用指标个数。";
inline constexpr const char* combination_above_limit_text = "组合中指标的个数不能超过50个。";
// The lines, or the refusal's message (nothing generated).
struct derivation_outcome {
    std::vector<std::string> lines;
    std::string refusal;
};
derivation_outcome derive_combinations(const std::vector<std::string>& sources, const combination_derivation& d,
                                       std::mt19937_64& random);

// "号码组法": `count` lines "e_hmzh(0,a,b,..)" of lo..hi different numbers of main_min..main_max.
inline constexpr const char* number_group_count_text = "每条指标包含号码的个数不能大于号区的号码个数。";
inline constexpr const char* number_group_order_text = "每条指标包含号码的个数的下限不能大于上限。";
derivation_outcome derive_number_groups(int32_t count, int32_t lo, int32_t hi, int32_t zone_min, int32_t zone_max,
                                        std::mt19937_64& random);
