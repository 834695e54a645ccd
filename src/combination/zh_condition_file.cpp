/*
 * Turns a set of filter conditions into the text of a condition file and reads such text back. The
 * text has six sections, each opened by a head line from zh_section_heads, with one entry per line
 * and backslashes between the fields. Fields are known by position only, so each line writer and
 * its reader must change together. Reading is all or nothing: the helpers throw line_error for a
 * bad line, and read_zh_text turns it into a line number and a reason while the caller's set stays
 * unfilled.
 */
#include "combination/zh_condition_file.h"

#include <span>

#include "platform/delimited_text.h"
#include "platform/errors.h"
#include "platform/text_lines.h"
#include "shell/text_numbers.h"

namespace {

constexpr int32_t max_regular = 2000;
constexpr int32_t max_custom = 2000;
constexpr int32_t max_advanced = tfuncpart::capacity;
constexpr int32_t highest_flag = 49;  // the flag arrays hold the numbers 0..49

enum class section : int { general, regular, custom, number_groups, tail_groups, advanced };

// ---- Writing ----

bool needs_quotes(const std::string& s) {
    if (!s.empty() && s.front() == '"') return true;
    for (const char c : s) {
        // The cast keeps the bytes of Chinese text above 32; as signed chars they would be
        // negative and pass for control characters.
        if (static_cast<unsigned char>(c) <= 32 || c == '\\') return true;
    }
    return false;
}

std::string quoted_text_field(const std::string& s) {
    if (!needs_quotes(s)) return s;
    std::string out = "\"";
    // Inner quote marks are doubled: the text a "b" is written as "a ""b""".
    for (const char c : s) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

std::string joined(std::span<const int32_t> values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        out += std::to_string(values[i]);
    }
    return out;
}

// Writes no numbers, only flags by position; flags_of takes the first one as the number main_min.
std::string flags_text(const std::vector<bool>& flags) {
    std::string out;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (i > 0) out += ',';
        out += flags[i] ? '1' : '0';
    }
    return out;
}

std::string flag(bool on) { return on ? "1" : "0"; }

std::string without_blanks(const std::string& s) {
    std::string out;
    for (const char c : s)
        if (c != ' ') out += c;
    return out;
}

// The caption is passed apart from the entry because the custom section writes it without its
// blanks.
std::string indicator_line(const std::string& caption, const tselfzbnode& e) {
    return quoted_text_field(caption) + "\\" + quoted_text_field(e.formula) + "\\" + joined(e.values.values()) + "\\" +
           flag(e.tolerance == 1);
}

std::string group_line(const tgroup_cond& g) {
    // Only the first number_count places of the array are in use, so the rest must not be written.
    std::vector<int32_t> numbers(g.numbers.begin(), g.numbers.begin() + g.number_count);
    return joined(numbers) + "\\" + joined(g.hit_counts.values()) + "\\" + std::to_string(g.same_digit_once) + "\\" +
           flag(g.tolerance == 1);
}

// ---- Reading ----

struct line_error {
    std::string text;
};

int32_t whole_number(const std::string& item) {
    try {
        return text_to_int(item);
    } catch (const conversion_error& e) {
        // Rethrown as line_error because read_zh_text catches no other type; a conversion_error
        // would leave it uncaught and without a line number.
        throw line_error{e.what()};
    }
}

int32_t number_in(const std::string& item, int32_t low, int32_t high) {
    const int32_t v = whole_number(item);
    if (v < low || v > high) throw line_error{"数值" + item + "超出范围"};
    return v;
}

std::vector<std::string> fields(std::string_view line, std::size_t needed) {
    std::vector<std::string> f = delimited_split(line, '\\');
    // Only too few fields are refused. Extra ones are ignored, which lets the general line end
    // with a backslash.
    if (f.size() < needed) throw line_error{"字段不足"};
    return f;
}

value_list values_of(const std::string& field) {
    const std::vector<std::string> items = delimited_split(field, ',');
    // Checked before the first push_back, so the list is not filled beyond its maximum.
    if (static_cast<int32_t>(items.size()) > value_list::max_values)
        throw line_error{"取值超过" + std::to_string(value_list::max_values) + "个"};
    value_list out;
    for (const std::string& item : items) out.push_back(whole_number(item));
    return out;
}

std::vector<bool> flags_of(const std::string& field, int32_t main_min) {
    std::vector<bool> out;
    for (const std::string& item : delimited_split(field, ',')) {
        // Tests the number that the next flag would stand for. With main_min 1, 49 flags are
        // accepted and the 50th is refused, since 1 + 49 = 50.
        if (main_min + static_cast<int32_t>(out.size()) > highest_flag) throw line_error{"号码超出范围"};
        // A whole number other than 1 means off; an item that is no whole number refuses the line.
        out.push_back(whole_number(item) == 1);
    }
    return out;
}

void read_general(std::string_view line, zh_condition_set& set, int32_t main_min) {
    const std::vector<std::string> f = fields(line, 3);
    const std::vector<std::string> boxes = delimited_split(f[2], ',');
    // Six items are needed: four ticks, then the two tolerance bounds.
    if (boxes.size() < 6) throw line_error{"字段不足"};
    set.has_general = true;
    set.optional = flags_of(f[0], main_min);
    set.fixed = flags_of(f[1], main_min);
    set.no_history = boxes[0] == "1";
    set.no_equal_steps = boxes[1] == "1";
    set.no_special_runs = boxes[2] == "1";
    set.tolerance_range = boxes[3] == "1";
    // Called only for the check: the bounds are kept as text, but one that is no whole number
    // refuses the line.
    whole_number(boxes[4]);
    whole_number(boxes[5]);
    set.tolerance_from = boxes[4];
    set.tolerance_to = boxes[5];
}

tselfzbnode read_indicator(std::string_view line) {
    const std::vector<std::string> f = fields(line, 4);
    tselfzbnode e;
    e.caption = f[0];
    e.formula = f[1];
    e.values = values_of(f[2]);
    e.tolerance = f[3] == "1" ? 1 : 0;
    return e;
}

tgroup_cond read_group(std::string_view line) {
    const std::vector<std::string> f = fields(line, 4);
    tgroup_cond g;
    const std::vector<std::string> numbers = delimited_split(f[0], ',');
    // Must come before the loop below, which writes to the array with no check of its own.
    if (static_cast<int>(numbers.size()) > tgroup_cond::max_numbers)
        throw line_error{"号码超过" + std::to_string(tgroup_cond::max_numbers) + "个"};
    for (const std::string& n : numbers) g.numbers[g.number_count++] = static_cast<uint8_t>(number_in(n, 0, 255));
    g.hit_counts = values_of(f[1]);
    g.same_digit_once = static_cast<uint8_t>(number_in(f[2], 0, 255));
    g.tolerance = f[3] == "1" ? 1 : 0;
    return g;
}

tfuncpart_collect_data read_advanced(std::string_view line, const zh_read_limits& limits) {
    const std::vector<std::string> f = fields(line, 4);
    tfuncpart_collect_data a;
    a.caption = f[0];
    a.formula = f[1];
    a.part_index = whole_number(f[2]);
    // Valid indexes run from 0 to part_count - 1; the caller supplies the count through the
    // limits.
    if (a.part_index < 0 || a.part_index >= limits.part_count) throw line_error{"高级条件" + f[2] + "不存在"};
    a.tolerance = f[3] == "1" ? 1 : 0;
    return a;
}

template <class List, class Entry>
void add_within(List& list, Entry e, int32_t capacity) {
    // The entry has already been read at this point, so a malformed line beyond the capacity
    // reports its own error rather than the full list.
    if (static_cast<int32_t>(list.size()) >= capacity) throw line_error{"条件超过" + std::to_string(capacity) + "个"};
    list.push_back(std::move(e));
}

}  // namespace

// All six heads are written, even over empty lists, and in the order of the section enum.
std::string zh_file_text(const zh_condition_set& set) {
    std::string out;
    const auto line = [&out](const std::string& l) { out += l + "\r\n"; };
    line(zh_section_heads[0]);
    line(flags_text(set.optional) + "\\" + flags_text(set.fixed) + "\\" + flag(set.no_history) + "," +
         flag(set.no_equal_steps) + "," + flag(set.no_special_runs) + "," + flag(set.tolerance_range) + "," +
         set.tolerance_from + "," + set.tolerance_to + "\\");
    line(zh_section_heads[1]);
    for (const tselfzbnode& e : set.regular) line(indicator_line(e.caption, e));
    line(zh_section_heads[2]);
    for (const tselfzbnode& e : set.custom) line(indicator_line(without_blanks(e.caption), e));
    line(zh_section_heads[3]);
    for (const tgroup_cond& g : set.number_groups) line(group_line(g));
    line(zh_section_heads[4]);
    for (const tgroup_cond& g : set.tail_groups) line(group_line(g));
    line(zh_section_heads[5]);
    for (const tfuncpart_collect_data& a : set.advanced)
        line(quoted_text_field(a.caption) + "\\" + quoted_text_field(a.formula) + "\\" + std::to_string(a.part_index) +
             "\\" + flag(a.tolerance == 1));
    return out;
}

zh_read_result read_zh_text(std::string_view text, const zh_read_limits& limits) {
    zh_read_result r;
    zh_condition_set set;
    // Lines before any head are read as the general section.
    section current = section::general;
    int32_t line_no = 0;
    try {
        for (const std::string& whole_line : split_lines(text, line_breaks::lf)) {
            const std::string_view line = whole_line;
            // Counted before empty lines are skipped, so the number in an error message matches
            // the line in the file.
            ++line_no;
            if (line.empty()) continue;
            bool head = false;
            // The index of the matching head becomes the section, so zh_section_heads and the
            // section enum must keep the same order.
            for (std::size_t s = 0; s < zh_section_heads.size(); ++s) {
                if (line != zh_section_heads[s]) continue;
                // A head met again starts its list afresh, as the entry counter restarts.
                current = static_cast<section>(s);
                head = true;
                switch (current) {
                // Nothing to clear here: the next general line overwrites the fields it sets.
                case section::general: break;
                case section::regular: set.regular.clear(); break;
                case section::custom: set.custom.clear(); break;
                case section::number_groups: set.number_groups.clear(); break;
                case section::tail_groups: set.tail_groups.clear(); break;
                case section::advanced: set.advanced.clear(); break;
                }
            }
            if (head) continue;
            switch (current) {
            case section::general: read_general(line, set, limits.main_min); break;
            case section::regular: add_within(set.regular, read_indicator(line), max_regular); break;
            case section::custom: add_within(set.custom, read_indicator(line), max_custom); break;
            case section::number_groups:
                add_within(set.number_groups, read_group(line), tnumber_group_list::capacity);
                break;
            case section::tail_groups: add_within(set.tail_groups, read_group(line), ttail_group_list::capacity); break;
            case section::advanced: add_within(set.advanced, read_advanced(line, limits), max_advanced); break;
            }
        }
    } catch (const line_error& e) {
        // The half-filled set is a local and is dropped here, so r carries only the error.
        r.error_line = line_no;
        r.error = e.text;
        return r;
    }
    // Reached only when every line was accepted.
    r.set = std::move(set);
    return r;
}

std::string zh_refused_text(const zh_read_result& r) {
    return "过滤条件文件第" + std::to_string(r.error_line) + "行有误（" + r.error + "），条件未载入。";
}

// "plan" becomes "plan.zh", while "plan.zh" is kept as it is.
std::string zh_file_name(const std::string& chosen) {
    return chosen.find(".zh") == std::string::npos ? chosen + ".zh" : chosen;
}
