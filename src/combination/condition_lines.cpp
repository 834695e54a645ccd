/*
 * Builds the display text of stored conditions from their captions, numbers, values and flags, and
 * keeps no state between calls. Two local helpers write lists with the separator behind each item,
 * and the line builders join those lists with the head, label and suffix that the requested form
 * asks for. A custom entry goes through custom_list_line first, which shows a group by its bare
 * caption and hands the rest to indicator_condition_line.
 */
#include "combination/condition_lines.h"

#include "store/lottery_types.h"

namespace {

// The separator follows the last value too: 1 and 2 with one blank give "1 2 ", and an empty list
// gives an empty text.
std::string each(const value_list& values, std::string_view after) {
    std::string out;
    for (const int32_t v : values) (out += std::to_string(v)) += after;
    return out;
}

std::string numbers_of(const tgroup_cond& g, bool two_digits, std::string_view after) {
    std::string out;
    for (int i = 1; i <= g.number_count; ++i) {
        const int32_t n = g.number(i);
        (out += two_digits ? format_ball_number(n) : std::to_string(n)) += after;
    }
    return out;
}

}  // namespace

bool is_group_caption(std::string_view caption) { return caption.find("E|") != std::string_view::npos; }
bool is_group_formula(std::string_view formula) { return formula.starts_with("combine_cond"); }

std::string indicator_condition_line(const tselfzbnode& e, custom_line_form form) {
    // These three forms take the caption as it stands, even when it is empty, without the formula
    // in its place.
    if (form == custom_line_form::exported || form == custom_line_form::exported_second_zone ||
        form == custom_line_form::picked) {
        std::string line = e.caption;
        if (e.tolerance == 1) line += "  容错";
        return line + "  取值: " + each(e.values, form == custom_line_form::exported ? " " : "  ");
    }
    // The || binds tighter than ?:, so added takes the caption in any case, while the other forms
    // that get here take the formula when the caption is empty.
    std::string line = form == custom_line_form::added || !e.caption.empty() ? e.caption : e.formula;
    if (e.tolerance == 1)
        line += form == custom_line_form::modified || form == custom_line_form::loaded ? "  容错" : " 容错";
    line += form == custom_line_form::loaded ? "  取值：" : " 取值: ";
    return line + each(e.values, " ");
}

std::string custom_list_line(const tselfzbnode& e, custom_line_form form) {
    return is_group_caption(e.caption) ? e.caption : indicator_condition_line(e, form);
}

std::string group_member_line(const tselfzbnode& member) {
    return member.caption + " 取值: " + each(member.values, " ");
}

std::string number_group_line(const tgroup_cond& g, number_line_form form) {
    std::string line;
    if (form == number_line_form::loaded) {
        line = "号码组:" + numbers_of(g, true, " ") + "  命中个数" + each(g.hit_counts, " ");
    } else {
        const std::string_view after = form == number_line_form::entry_point ? "  " : " ";
        line = "号码组: " + numbers_of(g, true, after) + ";命中个数: " + each(g.hit_counts, after);
    }
    // No blank is written first, because each hit count already brought its own.
    if (g.tolerance == 1) line += "容错";
    return line;
}

std::string tail_group_line(const tgroup_cond& g, tail_line_form form, bool lotto_style) {
    std::string head = "尾号组: ";
    std::string suffix = "(重复号码不累加)";
    std::string_view counts = ";命中个数: ";
    switch (form) {
    case tail_line_form::tab: break;
    case tail_line_form::entry_point: suffix = "(相同尾数仅计算一次)"; break;
    case tail_line_form::reloaded:
        if (lotto_style)
            suffix = "(重复尾数不累加)";
        else
            head = "号码组: ";
        break;
    // Only lotto style replaces the suffix here; otherwise the one set before the switch stands.
    case tail_line_form::loaded:
        head = lotto_style ? "尾号组" : "号码组:";
        if (lotto_style) suffix = "(重复尾数不累加)";
        counts = "  命中个数";
        break;
    }
    std::string line = head + numbers_of(g, false, " ") + std::string(counts) + each(g.hit_counts, " ");
    if (g.tolerance == 1) line += "容错";
    if (g.same_digit_once == 1) line += suffix;
    return line;
}

std::string forecast_numbers_memo(std::span<const int32_t> numbers) {
    std::string text;
    for (const int32_t n : numbers) text += std::to_string(n) + "  ";
    return text;
}

std::string list_line_hint(int line, int count) {
    return "当前行:" + std::to_string(line + 1) + " 总行数:" + std::to_string(count);
}

std::string custom_list_line_hint(const std::string& text, int line, int count) {
    return text + '\r' + list_line_hint(line, count);
}
