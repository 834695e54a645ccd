/*
 * Builds conditions on the class that e_3zbtz gives the first three numbers within a chosen
 * family. The family code selects the class list to tick from; build_line turns the ticks into
 * names for the line and numbers for the formula, and load_line goes back from the names. The
 * formula is not read when a line is loaded.
 */
#include "combination/adv_datastyle.h"

#include "platform/messages.h"

namespace {

std::string class_call(int32_t family) { return "e_3zbtz(z_num1,z_num2,z_num3," + std::to_string(family) + ")"; }

}  // namespace

// The order carries meaning: a family's index is the last argument of e_3zbtz and a class's index
// + 1 its number. The names are what load_line searches for, so renaming one stops it being
// recognised in stored lines.
const std::array<adv_family, 5>& adv_families() {
    static const std::array<adv_family, 5> families{{
        {"基本类型", {"ABB", "ABA", "BBA", "AAA", "ABC"}},
        {"连号类型", {"顺序三连", "乱序三连", "组三两连", "百十两连", "十个两连", "百个两连", "不连"}},
        {"隔号类型", {"不隔", "两隔", "三隔"}},
        {"升降组合", {"升组合", "降组合", "凹组合", "凸组合", "平组合", "偏组合"}},
        {"号码区段", {"A区", "B区", "C区", "D区"}},
    }};
    return families;
}

adv_datastyle::adv_datastyle() : adv_builder("数据类型") { select_family(0); }

void adv_datastyle::select_family(int32_t code) {
    if (code < 0 || code >= static_cast<int32_t>(adv_families().size())) return;
    family_ = code;
    std::vector<std::string> names;
    for (const std::string_view c : adv_families()[static_cast<std::size_t>(code)].classes) names.emplace_back(c);
    classes_.set(std::move(names));
}

void adv_datastyle::load_line(const std::string& line) {
    retain = line_retains(line);
    const std::size_t colon = line.find(':');
    const std::string name =
        line.size() < 2 ? std::string() : line.substr(2, colon == std::string::npos ? std::string::npos : colon - 2);
    // An unknown name leaves the current family in place.
    for (std::size_t i = 0; i < adv_families().size(); ++i)
        if (adv_families()[i].name == name) family_ = static_cast<int32_t>(i);
    // Must come before the ticking, because it rebuilds the class list.
    select_family(family_);
    const std::string values = colon == std::string::npos ? std::string() : line.substr(colon + 1);
    for (std::size_t i = 0; i < classes_.size(); ++i)
        classes_.tick(i, values.find(classes_.text(i)) != std::string::npos);
}

bool adv_datastyle::check(bool replacing) const {
    if (classes_.any_ticked()) return true;
    show_message(replacing ? "替换条件前请先选择好取值!" : "添加条件前请先选择好取值!");
    return false;
}

adv_line adv_datastyle::build_line() const {
    std::string numbers;
    // Ticks count from 0 and classes from 1: 不隔 and 三隔 in family 2 give "K-隔号类型:不隔,三隔;" and
    // "in(e_3zbtz(z_num1,z_num2,z_num3,2),1,3)".
    for (const std::size_t i : classes_.ticked_indexes()) numbers += "," + std::to_string(i + 1);
    const std::string family(adv_families()[static_cast<std::size_t>(family_)].name);
    return {keep_head(retain) + family + ":" + classes_.ticked_texts(",") + ";",
            keep_formula("in(" + class_call(family_) + numbers + ")", retain)};
}

// Ignores the ticks and 保留/滤除: the series is the class number itself, and the caption is its key,
// as in "隔号类型(1:不隔;2:两隔;3:三隔;)".
series_analysis_request adv_datastyle::assistant() const {
    const adv_family& f = adv_families()[static_cast<std::size_t>(family_)];
    std::string caption = std::string(f.name) + "(";
    for (std::size_t i = 0; i < f.classes.size(); ++i)
        caption += std::to_string(i + 1) + ":" + std::string(f.classes[i]) + ";";
    caption += ")";
    return {.formula = class_call(family_), .caption = caption, .series_code = std::string(f.name)};
}
