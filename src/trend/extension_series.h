#pragma once
// The extension series of the tabs "扩展系列一" and "扩展系列二" without their widgets: the
// parameters of each series kind turned into one condition-formula text, the partitions of an
// indicator's values ("按值分区", "随机分布", the groups of a partition text) and the tick rule of
// the tail-digit and number pickers.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

// The kinds of "扩展系列一" in the order their radios are tested.
enum class extend_kind : uint8_t { none, lwr, same, ylz, gqch, fq, ys, cz, hz, xw_cz, xw_hz };

// The edits and style combos of "扩展系列一", as typed (trimmed when the formula is built).
struct extend_params {
    extend_kind kind = extend_kind::fq;
    std::string fq_style = "求奖号个数", fq_1 = "4", fq_2 = "1";
    std::string ys_style = "求奖号个数", ys_1 = "6", ys_2 = "0";
    std::string cz = "2", hz = "9", xw_cz = "2", xw_hz = "9";
    std::string ylz_style = "求奖号个数", ylz_1 = "1", ylz_2 = "1";
    std::string same_1 = "10", same_2 = "2";
    std::string lwr_1 = "5", lwr_2 = "0", lwr_3 = "2";
    std::string gqch_style = "求奖号个数", gqch_1 = "1", gqch_2 = "1";
};

// "0" only for the exact text "求奖号个数", "1" for any other.
std::string extend_style_flag(const std::string& style_text);
// The text with the characters up to the blank removed from both ends.
std::string extend_trim(const std::string& text);
std::string build_extend_formula(const extend_params& p);

enum class extend2_kind : uint8_t { none, twyc, selffq, hmzh, hmzh2, zbfq };

struct extend2_params {
    extend2_kind kind = extend2_kind::twyc;
    int twyc_style = 0, twyc_type = 0;
    std::string twyc_gap = "0";
    int selffq_style = 0;
    std::string selffq_from = "0", selffq_to = "3";
    int hmzh_style = 0;
    bool hmzh_only_once = false;
    std::string hmzh_digits = "0,1,2";
    int hmzh2_style = 0;
    std::string hmzh2_numbers = "01,02,03";
    std::string zbfq_indicator = "主号一      z_num1";  // display name, blanks, code
    bool zbfq_by_tail = false;                          // "按尾值分区"
    std::string zbfq_partition = "0,1\\2,3\\4,5,6\\7,8,9";
};

std::string build_extend2_formula(const extend2_params& p);

// The code of the partition row's indicator: from the first blank on, trimmed (the whole text
// without a blank).
std::string zbfq_indicator_code(const std::string& indicator_text);
// The groups of a partition text split at "\" (blanks and control characters also separate; a group
// may be empty).
std::vector<std::string> partition_groups(const std::string& partition_text);

// The zone count of "分区数" when it is a whole number from 1 to 100.
std::optional<int32_t> partition_zone_count(const std::string& text);
// k consecutive zones over low..high ("按值分区"), zones joined by "\", values by ",".
std::string equal_partition_text(int32_t k, int32_t low, int32_t high);
// Every value low..high in a zone drawn uniformly from 1..k ("随机分布"); a zone may stay empty.
std::string random_partition_text(int32_t k, int32_t low, int32_t high, std::mt19937& random);

// The digits low..high whose text occurs anywhere in the picker's edit (a substring test, so "12"
// ticks 1 and 2), and the edit's text for the ticked ones ("," between, ascending).
std::vector<int32_t> ticked_by_text(const std::string& text, int32_t low, int32_t high, bool two_digits);
std::string ticked_text(const std::vector<int32_t>& ticked, bool two_digits);

inline constexpr const char* zone_count_refused_text = "分区数必须是1到100之间的整数";
// "按值分区" (random null) or "随机分布" of the indicator's values over work_set, or 0..9 by tail.
// A code that does not compile shows "无权限使用该指标，或指标有误", a count outside 1..100
// zone_count_refused_text; nothing then.
std::optional<std::string> indicator_partition(const std::string& code, bool by_tail, const std::string& count_text,
                                               std::mt19937* random);
inline constexpr const char* empty_partition_text = "分区不能为空";
