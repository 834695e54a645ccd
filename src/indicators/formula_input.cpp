/*
 * Supports typing a formula by hand: a token table with its list lines, the text being assembled,
 * and the form of a custom indicator. formula_input_model appends codes picked from the system
 * sets and normalizes the text on accept. custom_indicator_model obtains such a text through
 * formula_input_request and checks it before handing out a result, so start() must come first in
 * both.
 */
#include "indicators/formula_input.h"

#include "store/formula_text.h"
#include "indicators/own_indicators.h"
#include "shell/dialog_requests.h"
#include "shell/text_numbers.h"

// A token must contain no space and be shorter than token_column_width, or token_of_line cannot
// cut it back out of its line.
const std::array<formula_token, formula_token_count> formula_tokens{{
    {"+", "加"},
    {"-", "减"},
    {"*", "乘"},
    {"/", "取商"},
    {"%", "取余"},
    {"!", "截缩"},
    {">", "大于"},
    {"<", "小于"},
    {"=", "等于"},
    {"&", "与操作"},
    {"#", "或操作"},
    {"^", "异或操作"},
    {"if", "条件函数"},
    {"ref", "取某指标以前的数据"},
    {"abs", "取绝对值"},
    {"max", "取最大值"},
    {"mid", "取中间值"},
    {"min", "取最小值"},
    {"sum", "取纵向和值"},
    {"aver", "取平均值"},
    {"count", "取个数"},
    {"ma", "取均值"},
    {"round", "除法，结果通过四舍五入取整"},
    {"in", "取值是否在某范围内"},
    {"range", "介于"},
    {"zf", "取某指标的振幅"},
    {"ylz", "取某指标的遗漏值"},
    {"ylz_limit", "取某指标的限制型遗漏值"},
    {"sj", "求指标值的升降(0为升,1为降)"},
    {"jo", "求指标值的奇偶(0为奇,1为偶)"},
    {"zh", "求指标值的质合(0为质,1为合)"},
    {"dx", "求指标值尾数的大小(0为大,1为小)"},
    {"yy", "求指标值尾数的阴阳(0为阴,1为阳)"},
    {"lwr", "求指标值尾数的冷温热(0为冷,1为温,2为热)"},
    {"dzx", "求指标值尾数的大中小(0为大,1为中,2为小)"},
    {"lgc", "求指标值的邻孤传(0为邻,1为孤,2为传)"},
    {"fgz", "求指标值的复隔中(0为复,1为隔,2为中)"},
    {"spj", "求指标值的升平降(0为升,1为平,2为降)"},
    {"combine", "指标组合"},
    {"''{}", "字符串内容替代"},
    {"zqs", "当前总期数"},
    {"jgf", "间隔符（在个别函数中用于间隔不同类的参数组）"},
}};

namespace {
constexpr std::size_t token_column_width = 18;
}  // namespace

std::string formula_token_line(const formula_token& t) {
    std::string line(t.token);
    // Pads to 18 bytes: "if" gets 16 spaces, "ylz_limit" 9. The tokens are ASCII, so bytes equal
    // characters here.
    if (line.size() < token_column_width) line.append(token_column_width - line.size(), ' ');
    return line += t.description;
}

// Cuts at the first space; a line without one comes back whole, because find then yields npos.
std::string token_of_line(std::string_view line) { return std::string(line.substr(0, line.find(' '))); }

void formula_input_model::start() {
    tree_ = program_indicator_sets().system_sets();
    text_.clear();
}

void formula_input_model::select(std::size_t set, std::optional<std::size_t> pair) {
    // Choosing a set without a pair, or an index outside tree_, leaves the text as it is.
    if (!pair || set >= tree_.size() || *pair >= tree_[set].pairs.size()) return;
    append(tree_[set].pairs[*pair].code);
}

std::string formula_input_model::accept() { return text_ = normalize_indicator_code(text_); }

void custom_indicator_model::start(const custom_indicator_request& request) {
    caption_ = request.caption;
    formula_ = request.formula;
    name_ = request.name;
}

bool custom_indicator_model::formula_input() {
    const auto typed = ask<formula_input_request>({});
    // A cancelled input keeps the previous formula.
    if (!typed) return false;
    formula_ = trimmed(typed->formula);
    return true;
}

std::optional<custom_indicator_result> custom_indicator_model::accept() {
    // The cleaned text stays in formula_ even when a check refuses it. The second check runs only
    // once the first has passed.
    formula_ = trimmed(strip_spaces(formula_));
    if (!check_formula_text(formula_) || !own_indicator_formula_accepted(formula_)) return std::nullopt;
    return custom_indicator_result{formula_, name_};
}
