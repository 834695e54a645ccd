/*
 * Turns the editor's fields into the one-line text of a plan item, or a refusal, and takes such a
 * line apart again at its first "|" and first blank.
 */
#include "prediction/plan_item_lines.h"

namespace {

// Compared as unsigned char, so the bytes of Chinese characters are not taken for control
// characters and cut off.
std::string trimmed_name(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return std::string(s);
}

}  // namespace

std::optional<std::string> build_plan_item_line(plan_item_fields& fields, std::string& refusal) {
    fields.name = trimmed_name(fields.name);
    if (fields.name.empty()) {
        refusal = "计划命名不能为空！";
        return std::nullopt;
    }
    if (fields.type == plan_indicator_type_name) {
        if (fields.code.empty()) {
            refusal = "指标代码不能为空，请点击“选择指标”按钮选择好指标!";
            return std::nullopt;
        }
        return fields.name + "|" + fields.caption + " " + fields.code;
    }
    return fields.name + "|" + fields.type;
}

void load_plan_item_line(std::string_view line, plan_item_fields& fields) {
    const std::size_t bar = line.find('|');
    fields.name = bar == std::string_view::npos ? std::string() : std::string(line.substr(0, bar));
    const std::string_view type = bar == std::string_view::npos ? line : line.substr(bar + 1);
    // A blank after the bar is what marks an indicator item: "A|B z_hz" loads as caption B and
    // code z_hz. The caption therefore ends at its first blank, while the code may contain some.
    const std::size_t blank = type.find(' ');
    if (blank == std::string_view::npos) {
        fields.type = std::string(type);
        return;
    }
    fields.type = plan_indicator_type_name;
    fields.caption = std::string(type.substr(0, blank));
    std::string_view code = type.substr(blank);
    while (!code.empty() && code.front() == ' ') code.remove_prefix(1);
    fields.code = std::string(code);
}
