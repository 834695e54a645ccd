/*
 * Builds a filter condition from ticked two-digit pairs and ticked hit counts. The type decides
 * both lists: three types read a pair from two fixed positions, the fourth takes it in either
 * order. select_type refills the lists, set_match and select_tail_class tick pairs in bulk, and
 * check tests that both lists have a tick. build_line then writes the stored text and the
 * expression, and load_line turns such a text back into ticks.
 */
#include "combination/adv_2mgl.h"

#include "platform/messages.h"

namespace {

constexpr int32_t any_order = 3;  // "组选二码"

// The pair value of the positional types: 10 × the first position's last digit + the second's.
constexpr std::array<const char*, 3> pair_values{"z_num1%10*10+z_num2%10", "z_num2%10*10+z_num3%10",
                                                 "z_num1%10*10+z_num3%10"};

// The index is the position in adv_pair_tail_classes, so the cases and that array must stay in
// step. Index 0 has no case here; select_tail_class returns before asking for it.
bool in_tail_class(int32_t index, int t) {
    switch (index) {
    case 1: return t % 2 == 1;                                      // 奇数
    case 2: return t % 2 == 0;                                      // 偶数
    case 3: return t == 1 || t == 2 || t == 3 || t == 5 || t == 7;  // 质数, 1 counted
    case 4: return t == 0 || t == 4 || t == 6 || t == 8 || t == 9;  // 合数
    case 5: return t >= 5;                                          // 大数
    case 6: return t <= 4;                                          // 小数
    case 7: return t == 0 || t == 3 || t == 4 || t == 6 || t == 7;  // 阴码
    case 8: return t == 1 || t == 2 || t == 5 || t == 8 || t == 9;  // 阳码
    case 9: return t % 3 == 0;                                      // 0路
    case 10: return t % 3 == 1;                                     // 1路
    case 11: return t % 3 == 2;                                     // 2路
    case 12: return t >= 6;                                         // 大号
    case 13: return t >= 3 && t <= 5;                               // 中号
    case 14: return t <= 2;                                         // 小号
    default: return false;
    }
}

}  // namespace

const std::array<std::string_view, 4>& adv_pair_types() {
    static const std::array<std::string_view, 4> types{"百、十位二码", "十、个位二码", "百、个位二码", "组选二码"};
    return types;
}

const std::array<std::string_view, 11>& adv_pair_matches() {
    static const std::array<std::string_view, 11> matches{"*", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    return matches;
}

const std::array<std::string_view, 15>& adv_pair_tail_classes() {
    static const std::array<std::string_view, 15> classes{"选号", "奇数", "偶数", "质数", "合数",
                                                          "大数", "小数", "阴码", "阳码", "0路",
                                                          "1路",  "2路",  "大号", "中号", "小号"};
    return classes;
}

adv_2mgl::adv_2mgl() : adv_builder("二码过滤") { select_type(0); }

// A type out of range keeps the current one, but the lists are still refilled and the match goes
// back to "*".
void adv_2mgl::select_type(int32_t type) {
    if (type >= 0 && type < static_cast<int32_t>(adv_pair_types().size())) type_ = type;
    match_ = "*";
    std::vector<std::string> pairs;
    // Positional types get all 100 pairs from 00 to 99. With any_order b starts at a, so 12 is
    // listed and 21 is not, which leaves 55.
    for (int a = 0; a <= 9; ++a)
        for (int b = type_ == any_order ? a : 0; b <= 9; ++b) pairs.push_back(std::to_string(a) + std::to_string(b));
    pairs_.set(std::move(pairs));
    // A positional type yields a single pair value, which is either in the list or not, so its hit
    // count ends at 1.
    counts_.set(number_texts(0, type_ == any_order ? 3 : 1));
}

// Ticks are added to those already set. For "5" a positional type gets 19 pairs, 05 to 95 and 50
// to 59 with 55 shared; 组选二码 gets 10. Any other text is remembered but ticks nothing.
void adv_2mgl::set_match(const std::string& text) {
    match_ = text;
    if (text == "*") {
        pairs_.tick_all();
        return;
    }
    if (text.size() != 1 || text[0] < '0' || text[0] > '9') return;
    for (std::size_t i = 0; i < pairs_.size(); ++i)
        if (pairs_.text(i).find(text[0]) != std::string::npos) pairs_.tick(i, true);
}

void adv_2mgl::select_tail_class(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(adv_pair_tail_classes().size())) return;
    tail_class_ = index;
    if (index == 0) return;
    // Judges the second digit alone and sets every pair either way, so earlier ticks are replaced,
    // unlike in set_match.
    for (std::size_t i = 0; i < pairs_.size(); ++i) pairs_.tick(i, in_tail_class(index, pairs_.text(i)[1] - '0'));
}

void adv_2mgl::reset_controls() {
    pairs_.untick_all();
    counts_.untick_all();
}

void adv_2mgl::load_line(const std::string& line) {
    if (!line.empty() && line[0] >= '0' && line[0] <= '3') type_ = line[0] - '0';
    // The type has to be set first, because it decides which pairs and counts exist to be ticked.
    select_type(type_);
    const std::vector<std::string> parts = split_text(line_body(line), ':');
    for (std::size_t i = 0; i < pairs_.size(); ++i)
        if (parts[0].find(pairs_.text(i)) != std::string::npos) pairs_.tick(i, true);
    tick_counts(counts_, parts.size() > 1 ? parts[1] : std::string());
}

bool adv_2mgl::check(bool replacing) const {
    const std::string what = replacing ? "替换条件" : "添加条件";
    // Missing pairs are reported before missing counts, so the user sees one message at a time.
    const char* missing =
        !pairs_.any_ticked() ? "前须选择二码!" : (!counts_.any_ticked() ? "前须选择命中个数!" : nullptr);
    if (missing) show_message(what + missing);
    return missing == nullptr;
}

adv_line adv_2mgl::build_line() const {
    const std::string pairs = pairs_.ticked_texts(",");
    const std::string hit = type_ == any_order
                                ? "e_zx2m(" + pairs + ")"
                                : "in(" + std::string(pair_values[static_cast<std::size_t>(type_)]) + "," + pairs + ")";
    // Type 0 with pairs 12 and 34 and count 1 is stored as "0|12,34:1;". In the expression, the
    // inner test gives the hit and the outer in() compares it with the ticked counts.
    return {std::to_string(type_) + "|" + pairs + ":" + counts_.ticked_texts(",") + ";",
            "in(" + hit + count_list(counts_) + ")"};
}

series_analysis_request adv_2mgl::assistant() const {
    // Written as the pairs each with a comma, the last character then turned into ")": without a
    // pair, 组选二码 loses its opening bracket and the expression does not compile.
    std::string expression = type_ == any_order
                                 ? std::string("e_zx2m(")
                                 : "in(" + std::string(pair_values[static_cast<std::size_t>(type_)]) + ",";
    for (const std::size_t i : pairs_.ticked_indexes()) expression += pairs_.text(i) + ",";
    expression.back() = ')';
    const std::string caption = "二码过滤(" + std::to_string(type_) + "|" + pairs_.ticked_texts(",") + ")";
    // The series is the inner test without the ticked counts, and the caption, which names type
    // and pairs, also serves as its code.
    return {.formula = expression, .caption = caption, .series_code = caption};
}
