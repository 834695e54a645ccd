#pragma once
// The tab "指标组合" without its widgets: up to seven indicators of each draw taken as one
// combination, a function of it (a feature, unplaced omission, counts, cold/warm/hot, a range or
// value count, the tail pattern) as one formula, its title, the parameter boxes of each function
// kind and the indicators of a saved set.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr std::array<const char*, 30> combination_features{"奇数个数",
                                                                  "质数个数",
                                                                  "平均值",
                                                                  "尾组个数",
                                                                  "码组个数",
                                                                  "不定位遗传个数",
                                                                  "定位遗传个数",
                                                                  "跨度",
                                                                  "最大邻位间距",
                                                                  "最小邻位间距",
                                                                  "邻位间距个数",
                                                                  "高尾个数",
                                                                  "尾值三区大数个数",
                                                                  "尾值三区中数个数",
                                                                  "尾值三区小数个数",
                                                                  "除3余0个数",
                                                                  "除3余1个数",
                                                                  "除3除2个数",
                                                                  "除4余0个数",
                                                                  "除4余1个数",
                                                                  "除4除2个数",
                                                                  "除4除3个数",
                                                                  "除5余0个数",
                                                                  "除5余1个数",
                                                                  "除5除2个数",
                                                                  "除5余3个数",
                                                                  "除5余4个数",
                                                                  "和值",
                                                                  "和尾",
                                                                  "尾和"};

// "特征", "不定位遗漏", "次数相关", "冷温热", "范围统计", "尾值形态", "值统计".
enum class combination_function : uint8_t { feature, omission, counts, cold_hot, range, tail_pattern, values };

struct combination_params {
    std::array<std::string, 7> edits;  // display name, blank, code; or empty
    combination_function function = combination_function::feature;
    int feature = 0;  // index into combination_features
    std::array<std::string, 5> params;
    std::string value_list = "1,2";  // "值统计"
};

// The codes of the non-empty edits joined by ",".
std::string combination_code_list(const std::array<std::string, 7>& edits);
std::string build_combination_formula(const combination_params& p);
// "当前指标组合的" + feature + "的走势图" for a feature, else the formula + "的走势图".
std::string combination_title(const combination_params& p, const std::string& formula);

// The shown parameter boxes of a function kind: label and default of each, in box order.
struct combination_param_box {
    const char* label;
    const char* value;
};
std::vector<combination_param_box> combination_param_boxes(combination_function f);

// The seven edits of a saved set line: name, blanks, codes; each code found in the indicator sets
// gives its name + " " + code, one not found an empty text.
std::array<std::string, 7> combination_edits_of_line(const std::string& line);
