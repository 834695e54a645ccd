/*
 * Checks typed formulas by counting characters and wraps them by a table indexed by attribute
 * kind, which also supplies the captions. Nothing here parses a formula, so a text that passes the
 * check can still be malformed.
 */
#include "store/formula_text.h"

#include <array>

#include "platform/errors.h"
#include "platform/messages.h"

namespace {

struct attribute_kind {
    std::string_view prefix;
    std::string_view suffix;
    std::string_view name;
};

// The position is the kind number, so the order must not change. Kind 6 turns "a+b" into
// "(a+b)%3", where the parentheses make %3 apply to the whole sum.
constexpr std::array<attribute_kind, attribute_kind_count> attribute_kinds{{
    {"", "", ""},
    {"jo(", ")", "奇偶"},
    {"zh(", ")", "质合"},
    {"dx(", ")", "尾的大小"},
    {"yy(", ")", "尾的阴阳"},
    {"sj(", ")", "升降"},
    {"(", ")%3", "012路"},
    {"dzx(", ")", "尾的大中小"},
    {"lgc(", ")", "邻孤传"},
    {"fgz(", ")", "复隔中"},
    {"spj(", ")", "升平降"},
    {"lwr(", ")", "冷温热"},
}};

const attribute_kind& kind_at(int32_t kind) {
    if (kind < 0 || kind >= attribute_kind_count) throw range_error("属性类型超出范围");
    return attribute_kinds[static_cast<std::size_t>(kind)];
}

int32_t count_char(std::string_view text, char c) {
    int32_t n = 0;
    for (char x : text) n += x == c ? 1 : 0;
    return n;
}

}  // namespace

bool check_formula_text(std::string_view text) {
    std::string message;
    if (text.empty()) {
        message = "自定义公式不能为空";
    } else {
        if (text.find(' ') != std::string_view::npos) message = "不能有空格";
        // A later failure overwrites an earlier message: "( a" has a blank and an unmatched
        // parenthesis, and only the latter is reported.
        if (count_char(text, '(') != count_char(text, ')')) message = "\"(\"与\")\"不匹配";
        if (count_char(text, '[') != count_char(text, ']')) message = "\"[\"与\"]\"不匹配";
    }
    if (message.empty()) return true;
    show_message(message);
    return false;
}

std::string strip_spaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

int32_t count_substring(std::string_view sub, std::string_view text) {
    // An empty sub would match without moving the search forward, and the loop would not end.
    if (sub.empty()) return 0;
    int32_t n = 0;
    // "aa" in "aaa" counts once: after the match at 0 the search goes on at 2.
    for (auto at = text.find(sub); at != std::string_view::npos; at = text.find(sub, at + sub.size())) ++n;
    return n;
}

std::string wrap_attribute_formula(std::string_view formula, int32_t kind) {
    const auto& k = kind_at(kind);
    std::string out(k.prefix);
    out += formula;
    out += k.suffix;
    return out;
}

std::string attribute_kind_name(int32_t kind) { return std::string(kind_at(kind).name); }

bool is_main_zone_formula(std::string_view text) { return text.find("f_num") == std::string_view::npos; }
