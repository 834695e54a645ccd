#pragma once
// Vocabulary of two- and three-value shapes: the shape-code tables, the pattern and count labels of
// the twelve number attributes, the prediction-method names, and the three-value shape routines.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// A sorted pair or triple of attribute values (each 0..2) read as a decimal number; the index of a
// code in its table is the shape number: the sorted pair (1, 2) is 12, index 4 of pair_codes_3.
inline constexpr std::array<uint8_t, 3> pair_codes_2{0, 1, 11};
inline constexpr std::array<uint8_t, 6> pair_codes_3{0, 1, 2, 11, 12, 22};
inline constexpr std::array<uint8_t, 4> triple_codes_2{0, 1, 11, 111};
inline constexpr std::array<uint8_t, 10> triple_codes_3{0, 1, 2, 11, 12, 22, 111, 112, 122, 222};

// Index of a code in its shape-code table; -1 for a code the table does not hold (a class below 0).
int32_t shape_code_index(std::span<const uint8_t> codes, int64_t code);
// The count shape of two or three classes: sorted ascending, read as a decimal code, looked up.
int32_t pair_shape(std::span<const uint8_t> codes, int32_t c1, int32_t c2);
int32_t triple_shape(std::span<const uint8_t> codes, int32_t c1, int32_t c2, int32_t c3);

// "复隔中" of v: 0 when it is among the previous draw's values, else 1 when among those of the draw
// before, else 2.
int32_t repeat_skip_class(int32_t v, std::span<const int32_t> previous, std::span<const int32_t> before);
// "邻孤传" of v: 2 when it is among the previous draw's values, else 0 when it lies next to one of
// them, else 1.
int32_t neighbour_class(int32_t v, std::span<const int32_t> previous);

// Per attribute: labels2/labels3 list every ordered pair/triple of labels (first label varying
// slowest) and are indexed by the pattern; counts2/counts3 list every multiset in the order of the
// shape-code tables and are indexed by the count shape.

// odd/even
inline constexpr std::array<std::string_view, 4> labels2_jo{"奇奇", "奇偶", "偶奇", "偶偶"};
inline constexpr std::array<std::string_view, 3> counts2_jo{"两奇", "一奇一偶", "两偶"};
inline constexpr std::array<std::string_view, 8> labels3_jo{"奇奇奇", "奇奇偶", "奇偶奇", "奇偶偶",
                                                            "偶奇奇", "偶奇偶", "偶偶奇", "偶偶偶"};
inline constexpr std::array<std::string_view, 4> counts3_jo{"三奇", "两奇一偶", "一奇两偶", "三偶"};

// prime/composite
inline constexpr std::array<std::string_view, 4> labels2_zh{"质质", "质合", "合质", "合合"};
inline constexpr std::array<std::string_view, 3> counts2_zh{"两质", "一质一合", "两合"};
inline constexpr std::array<std::string_view, 8> labels3_zh{"质质质", "质质合", "质合质", "质合合",
                                                            "合质质", "合质合", "合合质", "合合合"};
inline constexpr std::array<std::string_view, 4> counts3_zh{"三质", "两质一合", "一质两合", "三合"};

// big/small
inline constexpr std::array<std::string_view, 4> labels2_dx{"大大", "大小", "小大", "小小"};
inline constexpr std::array<std::string_view, 3> counts2_dx{"两大", "一大一小", "两小"};
inline constexpr std::array<std::string_view, 8> labels3_dx{"大大大", "大大小", "大小大", "大小小",
                                                            "小大大", "小大小", "小小大", "小小小"};
inline constexpr std::array<std::string_view, 4> counts3_dx{"三大", "两大一小", "一大两小", "三小"};

// big/middle/small
inline constexpr std::array<std::string_view, 9> labels2_dzx{"大大", "大中", "大小", "中大", "中中",
                                                             "中小", "小大", "小中", "小小"};
inline constexpr std::array<std::string_view, 6> counts2_dzx{"两大", "一大一中", "一大一小",
                                                             "两中", "一中一小", "两小"};
inline constexpr std::array<std::string_view, 27> labels3_dzx{
    "大大大", "大大中", "大大小", "大中大", "大中中", "大中小", "大小大", "大小中", "大小小",
    "中大大", "中大中", "中大小", "中中大", "中中中", "中中小", "中小大", "中小中", "中小小",
    "小大大", "小大中", "小大小", "小中大", "小中中", "小中小", "小小大", "小小中", "小小小"};
inline constexpr std::array<std::string_view, 10> counts3_dzx{
    "三大", "两大一中", "两大一小", "一大两中", "一大一中一小", "一大两小", "三中", "两中一小", "一中两小", "三小"};

// road (remainder of 3)
// clang-format off
inline constexpr std::array<std::string_view, 9> labels2_012l{
    "00", "01", "02", "10", "11", "12", "20", "21", "22"
};
// clang-format on
inline constexpr std::array<std::string_view, 6> counts2_012l{"两0路", "一0路一1路", "一0路一2路",
                                                              "两1路", "一1路一2路", "两2路"};
inline constexpr std::array<std::string_view, 27> labels3_012l{
    "000", "001", "002", "010", "011", "012", "020", "021", "022", "100", "101", "102", "110", "111",
    "112", "120", "121", "122", "200", "201", "202", "210", "211", "212", "220", "221", "222"};
inline constexpr std::array<std::string_view, 10> counts3_012l{
    "三0路",      "两0路一1路", "两0路一2路", "一0路两1路", "一0路一1路一2路",
    "一0路两2路", "三1路",      "两1路一2路", "一1路两2路", "三2路"};

// repeat/skip/middle
inline constexpr std::array<std::string_view, 9> labels2_fgz{"复复", "复隔", "复中", "隔复", "隔隔",
                                                             "隔中", "中复", "中隔", "中中"};
inline constexpr std::array<std::string_view, 6> counts2_fgz{"两复", "一复一隔", "一复一中",
                                                             "两隔", "一隔一中", "两中"};
inline constexpr std::array<std::string_view, 27> labels3_fgz{
    "复复复", "复复隔", "复复中", "复隔复", "复隔隔", "复隔中", "复中复", "复中隔", "复中中",
    "隔复复", "隔复隔", "隔复中", "隔隔复", "隔隔隔", "隔隔中", "隔中复", "隔中隔", "隔中中",
    "中复复", "中复隔", "中复中", "中隔复", "中隔隔", "中隔中", "中中复", "中中隔", "中中中"};
inline constexpr std::array<std::string_view, 10> counts3_fgz{
    "三复", "两复一隔", "两复一中", "一复两隔", "一复一隔一中", "一复两中", "三隔", "两隔一中", "一隔两中", "三中"};

// adjacent/isolated/repeated
inline constexpr std::array<std::string_view, 9> labels2_lgc{"邻邻", "邻孤", "邻传", "孤邻", "孤孤",
                                                             "孤传", "传邻", "传孤", "传传"};
inline constexpr std::array<std::string_view, 6> counts2_lgc{"两邻", "一邻一孤", "一邻一传",
                                                             "两孤", "一孤一传", "两传"};
inline constexpr std::array<std::string_view, 27> labels3_lgc{
    "邻邻邻", "邻邻孤", "邻邻传", "邻孤邻", "邻孤孤", "邻孤传", "邻传邻", "邻传孤", "邻传传",
    "孤邻邻", "孤邻孤", "孤邻传", "孤孤邻", "孤孤孤", "孤孤传", "孤传邻", "孤传孤", "孤传传",
    "传邻邻", "传邻孤", "传邻传", "传孤邻", "传孤孤", "传孤传", "传传邻", "传传孤", "传传传"};
inline constexpr std::array<std::string_view, 10> counts3_lgc{
    "三邻", "两邻一孤", "两邻一传", "一邻两孤", "一邻一孤一传", "一邻两传", "三孤", "两孤一传", "一孤两传", "三传"};

// yin/yang
inline constexpr std::array<std::string_view, 4> labels2_yy{"阴阴", "阴阳", "阳阴", "阳阳"};
inline constexpr std::array<std::string_view, 3> counts2_yy{"两阴", "一阴一阳", "两阳"};
inline constexpr std::array<std::string_view, 8> labels3_yy{"阴阴阴", "阴阴阳", "阴阳阴", "阴阳阳",
                                                            "阳阴阴", "阳阴阳", "阳阳阴", "阳阳阳"};
inline constexpr std::array<std::string_view, 4> counts3_yy{"三阴", "两阴一阳", "一阴两阳", "三阳"};

// up/down
inline constexpr std::array<std::string_view, 4> labels2_sj{"升升", "升降", "降升", "降降"};
inline constexpr std::array<std::string_view, 3> counts2_sj{"两升", "一升一降", "两降"};
inline constexpr std::array<std::string_view, 8> labels3_sj{"升升升", "升升降", "升降升", "升降降",
                                                            "降升升", "降升降", "降降升", "降降降"};
inline constexpr std::array<std::string_view, 4> counts3_sj{"三升", "两升一降", "一升两降", "三降"};

// up/level/down
inline constexpr std::array<std::string_view, 9> labels2_spj{"升升", "升平", "升降", "平升", "平平",
                                                             "平降", "降升", "降平", "降降"};
inline constexpr std::array<std::string_view, 6> counts2_spj{"两升", "一升一平", "一升一降",
                                                             "两平", "一平一降", "两降"};
inline constexpr std::array<std::string_view, 27> labels3_spj{
    "升升升", "升升平", "升升降", "升平升", "升平平", "升平降", "升降升", "升降平", "升降降",
    "平升升", "平升平", "平升降", "平平升", "平平平", "平平降", "平降升", "平降平", "平降降",
    "降升升", "降升平", "降升降", "降平升", "降平平", "降平降", "降降升", "降降平", "降降降"};
inline constexpr std::array<std::string_view, 10> counts3_spj{
    "三升", "两升一平", "两升一降", "一升两平", "一升一平一降", "一升两降", "三平", "两平一降", "一平两降", "三降"};

// cold/warm/hot
inline constexpr std::array<std::string_view, 9> labels2_lwr{"冷冷", "冷温", "冷热", "温冷", "温温",
                                                             "温热", "热冷", "热温", "热热"};
inline constexpr std::array<std::string_view, 6> counts2_lwr{"两冷", "一冷一温", "一冷一热",
                                                             "两温", "一温一热", "两热"};
inline constexpr std::array<std::string_view, 27> labels3_lwr{
    "冷冷冷", "冷冷温", "冷冷热", "冷温冷", "冷温温", "冷温热", "冷热冷", "冷热温", "冷热热",
    "温冷冷", "温冷温", "温冷热", "温温冷", "温温温", "温温热", "温热冷", "温热温", "温热热",
    "热冷冷", "热冷温", "热冷热", "热温冷", "热温温", "热温热", "热热冷", "热热温", "热热热"};
inline constexpr std::array<std::string_view, 10> counts3_lwr{
    "三冷", "两冷一温", "两冷一热", "一冷两温", "一冷一温一热", "一冷两热", "三温", "两温一热", "一温两热", "三热"};

// up/down/level
inline constexpr std::array<std::string_view, 9> labels2_sxp{"上上", "上下", "上平", "下上", "下下",
                                                             "下平", "平上", "平下", "平平"};
inline constexpr std::array<std::string_view, 6> counts2_sxp{"两上", "一上一下", "一上一平",
                                                             "两下", "一下一平", "两平"};
inline constexpr std::array<std::string_view, 27> labels3_sxp{
    "上上上", "上上下", "上上平", "上下上", "上下下", "上下平", "上平上", "上平下", "上平平",
    "下上上", "下上下", "下上平", "下下上", "下下下", "下下平", "下平上", "下平下", "下平平",
    "平上上", "平上下", "平上平", "平下上", "平下下", "平下平", "平平上", "平平下", "平平平"};
inline constexpr std::array<std::string_view, 10> counts3_sxp{
    "三上", "两上一下", "两上一平", "一上两下", "一上一下一平", "一上两平", "三下", "两下一平", "一下两平", "三平"};
// The four tables of one attribute, for callers that pick the attribute at run time.
struct tattribute_labels {
    std::string_view short_name;
    std::span<const std::string_view> labels2;
    std::span<const std::string_view> counts2;
    std::span<const std::string_view> labels3;
    std::span<const std::string_view> counts3;
};

// In the order jo, zh, dx, dzx, 012l, fgz, lgc, yy, sj, spj, lwr, sxp.
inline constexpr std::array<tattribute_labels, 12> attribute_label_tables{{
    {"jo", labels2_jo, counts2_jo, labels3_jo, counts3_jo},
    {"zh", labels2_zh, counts2_zh, labels3_zh, counts3_zh},
    {"dx", labels2_dx, counts2_dx, labels3_dx, counts3_dx},
    {"dzx", labels2_dzx, counts2_dzx, labels3_dzx, counts3_dzx},
    {"012l", labels2_012l, counts2_012l, labels3_012l, counts3_012l},
    {"fgz", labels2_fgz, counts2_fgz, labels3_fgz, counts3_fgz},
    {"lgc", labels2_lgc, counts2_lgc, labels3_lgc, counts3_lgc},
    {"yy", labels2_yy, counts2_yy, labels3_yy, counts3_yy},
    {"sj", labels2_sj, counts2_sj, labels3_sj, counts3_sj},
    {"spj", labels2_spj, counts2_spj, labels3_spj, counts3_spj},
    {"lwr", labels2_lwr, counts2_lwr, labels3_lwr, counts3_lwr},
    {"sxp", labels2_sxp, counts2_sxp, labels3_sxp, counts3_sxp},
}};

// Names of the four prediction methods; predict_method_formulas holds their formulas.
inline constexpr std::array<std::string_view, 4> predict_method_names{"妙算", "巧算", "智算", "慧算"};

// Three-value shapes of values[0], values[1], values[2] (a, b, c). Fewer than three values raise
// range_error; results that leave 32 bits raise overflow_error.
int32_t shape3_gap_diff(std::span<const int32_t> values);       // abs(abs(a-b) - abs(b-c))
int32_t shape3_weighted_sum(std::span<const int32_t> values);   // a + 2b + 3c
int32_t shape3_distinct_gaps(std::span<const int32_t> values);  // distinct of |a-b|, |b-c|, |a-c|
int32_t shape3_span(std::span<const int32_t> values);           // max - min
int32_t shape3_max_gap(std::span<const int32_t> values);        // largest of a+9-c, |a-b|, |b-c|
int32_t shape3_int_mean(std::span<const int32_t> values);       // (a+b+c) div 3
int32_t shape3_max(std::span<const int32_t> values);
int32_t shape3_nearest_mean(std::span<const int32_t> values);  // value nearest the mean; ties to the later
int32_t shape3_min(std::span<const int32_t> values);
int32_t shape3_sum(std::span<const int32_t> values);
int32_t shape3_sum_tail(std::span<const int32_t> values);  // (a+b+c) mod 10, sign of the sum

// The statistics of three values by the shape kinds of the formula families and e_3zbxt
// (triple_kind::gap_difference .. triple_kind::sum_tail, family_kinds.h); nothing for another kind.
std::optional<int32_t> shape3_statistic(int32_t kind, std::span<const int32_t> values);
// The kinds that compare the three values with those of the draw before:
// triple_kind::repeated_values, how many values came on it, and triple_kind::kept_parity ..
// kept_value, how many positions keep their parity, primality, road, small tail, value.
bool shape3_compares_previous(int32_t kind);
// Those kinds' values; 0 for another kind.
int32_t shape3_against_previous(int32_t kind, std::span<const int32_t> values, std::span<const int32_t> previous);
