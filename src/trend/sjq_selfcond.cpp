/*
 * Builds the formula and the readable caption of a number-group condition from one choice, and
 * sorts the group's items into named classes. Items are texts of the form value=label: the formula
 * and the class test use the value, the caption the label.
 */
#include "trend/sjq_selfcond.h"

#include "platform/errors.h"
#include "shell/text_numbers.h"
#include "store/indicators/indicators_sums.h"

namespace {

std::string sjq_value_part(const std::string& item) { return item.substr(0, item.find('=')); }

std::string sjq_label_part(const std::string& item) {
    const std::size_t eq = item.find('=');
    return eq == std::string::npos ? item : item.substr(eq + 1);
}

}  // namespace

// With only_once set, members z_num1 and z_num2 and items "1=01" and "3=03", the result is
// "combine_hmzh(0,1,2,z_num1,z_num2,1,3)"; the 2 is the member count.
std::string sjq_formula(const sjq_choice& c) {
    std::string f = "combine_hmzh(0,";
    f += c.only_once ? "1" : "0";
    f += "," + std::to_string(c.members.size());
    for (const std::string& m : c.members) f += "," + m;
    for (const std::string& item : c.items) f += "," + sjq_value_part(item);
    return f + ")";
}

std::string sjq_caption(const sjq_choice& c) {
    std::string s = trimmed(c.caption) + "：号码组（";
    for (std::size_t i = 0; i < c.items.size(); ++i) s += (i > 0 ? "," : "") + sjq_label_part(c.items[i]);
    s += "）的出号个数";
    if (c.only_once) s += "（重复号码不累加）";
    return s;
}

// A name's position is the k that sjq_item_in_class takes, so the order must match its cases; "选号"
// at 0 matches no item.
const std::vector<std::string>& sjq_class_names() {
    static const std::vector<std::string> names = {"选号",     "奇数",     "偶数",     "质数",     "合数",
                                                   "尾的大数", "尾的小数", "阴码",     "阳码",     "0路",
                                                   "1路",      "2路",      "尾的大号", "尾的中号", "尾的小号"};
    return names;
}

bool sjq_item_in_class(const std::string& item, int k) {
    int32_t v = 0;
    try {
        v = text_to_int(trimmed(sjq_value_part(item)));
    } catch (const orvanta_error&) {
        return false;
    }
    // Adding 10 keeps the tail in 0 to 9 for negative values too: -3 gives 7. Classes overlap, so
    // 25 with tail 5 is in both 5 and 13.
    const int32_t t = ((v % 10) + 10) % 10;
    switch (k) {
    case 1: return v % 2 != 0;
    case 2: return v % 2 == 0;
    case 3: return is_prime(v);
    case 4: return !is_prime(v);
    case 5: return t > 4;
    case 6: return t < 5;
    case 7: return tail_yinyang(v) == 1;
    case 8: return tail_yinyang(v) == 0;
    case 9: return ((v % 3) + 3) % 3 == 0;
    case 10: return ((v % 3) + 3) % 3 == 1;
    case 11: return ((v % 3) + 3) % 3 == 2;
    case 12: return t > 5;
    case 13: return t >= 3 && t < 6;
    case 14: return t < 3;
    default: return false;
    }
}
