/*
 * Converts a condition group between its three forms: members with settings, a single list entry,
 * and the text of a group file. An entry nests the members in its formula and their captions in
 * its caption, and reading it back splits both texts and pairs the pieces by position. The writers
 * and readers therefore depend on the same layout of brackets, braces and commas. Reading an entry
 * passes over what it cannot use, while reading a file raises a conversion_error that names the
 * line.
 */
#include "combination/condition_group.h"

#include <charconv>

#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "platform/text_lines.h"
#include "shell/text_numbers.h"

namespace {

constexpr std::string_view group_head = "combine_cond(";

// The text split at the commas outside round brackets.
std::vector<std::string> top_level_parts(std::string_view text) {
    std::vector<std::string> parts;
    std::string part;
    int depth = 0;
    for (const char c : text) {
        // The depth keeps a nested call whole: "in(f(a,b),1),0,2" splits into "in(f(a,b),1)", "0"
        // and "2".
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == ',' && depth == 0) {
            parts.push_back(std::move(part));
            part.clear();
            continue;
        }
        part += c;
    }
    // The last part is added even when empty, so the result has at least one element; read_member
    // relies on that when it takes the front.
    parts.push_back(std::move(part));
    return parts;
}

// The text between the bracket that opens at `open` and the one that closes it (or the end).
std::string_view bracket_content(std::string_view text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        // The depth drops only at a closing bracket, and the one that brings it to 0 matches
        // `open`: "in(f(x),3)" with open = 2 gives "f(x),3".
        if (text[i] == ')' && --depth == 0) return text.substr(open + 1, i - open - 1);
    }
    return text.substr(open + 1);
}

// A stored value; text that is no whole number is passed over, as a stored group is read without
// a message.
void add_value(value_list& values, std::string_view text) {
    int32_t v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be consumed, so "3x" is dropped, as is a number too large for 32 bits.
    // Values beyond max_values are dropped too.
    if (error == std::errc() && end == text.data() + text.size() && values.size() < value_list::max_values)
        values.push_back(v);
}

tselfzbnode read_member(const std::string& part) {
    tselfzbnode m;
    // A member without the "in(" wrapper is taken whole as a formula with no values.
    if (!part.starts_with("in(")) {
        m.formula = part;
        return m;
    }
    // Position 2 is the bracket of "in(". From "in(f(a,b),1,3)" the first argument "f(a,b)" is the
    // formula, and 1 and 3 are its values.
    const std::vector<std::string> args = top_level_parts(bracket_content(part, 2));
    m.formula = args.front();
    for (std::size_t i = 1; i < args.size(); ++i) add_value(m.values, args[i]);
    return m;
}

// The member captions: the parts of the caption's "{...}" split at the commas outside "[...]",
// each without its first and last character.
std::vector<std::string> member_captions(const std::string& caption, std::size_t from) {
    std::vector<std::string> captions;
    const std::size_t open = caption.find('{', from);
    if (open == std::string::npos) return captions;
    int brackets = 0;
    // Starts at 1 because the opening brace is already behind the scan; braces inside a member
    // caption then balance out before the list ends.
    int braces = 1;
    std::string part;
    const auto close_part = [&] {
        // Cuts off the "[" and "]" around the caption. A part too short to have both still adds an
        // empty caption, so later captions keep their positions.
        captions.push_back(part.size() >= 2 ? part.substr(1, part.size() - 2) : std::string());
        part.clear();
    };
    for (std::size_t i = open + 1; i < caption.size(); ++i) {
        const char c = caption[i];
        if (c == '[') ++brackets;
        if (c == ']') --brackets;
        if (c == '{') ++braces;
        if (c == '}' && --braces == 0) {
            close_part();
            return captions;
        }
        // A comma inside square brackets belongs to a caption: "{[a,b],[c]}" gives "a,b" and "c".
        if (c == ',' && brackets == 0) {
            close_part();
            continue;
        }
        part += c;
    }
    // Reached only when the closing brace is absent; the text gathered so far still counts as the
    // last caption.
    close_part();
    return captions;
}

std::string strip_trailing_blanks(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// Where the name begins and whether the group removes: right after "E|from-to," when "K-" or "D-"
// stands there; otherwise behind the first "D-", else the first "K-".
struct kind_and_name {
    bool retain = true;
    std::size_t name_at = std::string::npos;
};
kind_and_name find_kind(const std::string& caption) {
    if (caption.starts_with("E|")) {
        const std::size_t comma = caption.find(',');
        // Both characters of the mark must exist behind the comma. In "E|1-3,K-D-x{" the comma is
        // at 5 and the name starts at 8, so the "D-" inside the name is not taken for the mark.
        if (comma != std::string::npos && caption.size() >= comma + 3) {
            const std::string_view kind = std::string_view(caption).substr(comma + 1, 2);
            if (kind == "K-" || kind == "D-") return {kind == "K-", comma + 3};
        }
    }
    if (const std::size_t d = caption.find("D-"); d != std::string::npos) return {false, d + 2};
    if (const std::size_t k = caption.find("K-"); k != std::string::npos) return {true, k + 2};
    // With no mark the group counts as retaining and name_at stays npos, which tells
    // read_group_entry that there is no name to read.
    return {};
}

std::string values_joined(const value_list& values) {
    std::string out;
    for (const int32_t v : values) {
        if (!out.empty()) out += ',';
        out += std::to_string(v);
    }
    return out;
}

std::vector<std::string> split(std::string_view text, char at) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Runs one step past the end so that the last piece is closed as well: "a,,b" gives three
    // parts and an empty text gives one empty part.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == at) {
            parts.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

}  // namespace

std::vector<tselfzbnode> members_of(const tselfzb& list) {
    std::vector<tselfzbnode> members;
    members.reserve(static_cast<std::size_t>(list.count));
    // The list counts from 1, the vector from 0.
    for (int32_t i = 1; i <= list.count; ++i) members.push_back(list[i]);
    return members;
}

std::string member_condition_text(const tselfzbnode& member) {
    std::string text = "in(" + member.formula;
    // Formula "f" with values 1 and 3 becomes "in(f,1,3)"; without values it is "in(f)".
    // read_member takes apart the same form.
    for (const int32_t v : member.values) (text += ',') += std::to_string(v);
    return text + ")";
}

std::string group_formula(const std::vector<tselfzbnode>& members, const std::string& from, const std::string& to) {
    std::string formula(group_head);
    // Each member brings its own trailing comma, so the range can follow directly:
    // "combine_cond(in(f,1,3),in(g,2),0,1)" for the range 0 to 1.
    for (const tselfzbnode& m : members) (formula += member_condition_text(m)) += ',';
    return formula + trimmed(from) + "," + trimmed(to) + ")";
}

std::string group_caption(const std::vector<tselfzbnode>& members, const group_settings& s) {
    // find_kind expects the mark right behind the first comma, and member_captions expects each
    // caption in square brackets within the braces; changing this layout means changing both
    // readers.
    std::string caption = "E|" + s.from + "-" + s.to + "," + (s.retain ? "K-" : "D-") + s.name + "{";
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i > 0) caption += ',';
        caption += "[" + members[i].caption + "]";
    }
    caption += "}";
    if (s.total_tolerance) caption += ",容错";
    return caption;
}

tselfzbnode group_entry(const std::vector<tselfzbnode>& members, const group_settings& s) {
    tselfzbnode e;
    e.formula = group_formula(members, s.from, s.to);
    // The formula text is the same for retaining and removing groups; the accepted value, 1 or 0,
    // makes the difference.
    e.values = {s.retain ? 1 : 0};
    e.caption = group_caption(members, s);
    e.tolerance = s.total_tolerance ? 1 : 0;
    return e;
}

group_read read_group_entry(const tselfzbnode& entry) {
    group_read read;
    const std::string_view formula = entry.formula;
    const std::size_t open = formula.find('(');
    std::vector<std::string> parts =
        open == std::string_view::npos ? std::vector<std::string>{} : top_level_parts(bracket_content(formula, open));
    // The last two arguments are the range.
    if (parts.size() >= 2) {
        // The range is taken from the back, upper end first, which leaves just the members in
        // parts. With fewer than two arguments the settings keep their defaults.
        read.settings.to = parts.back();
        parts.pop_back();
        read.settings.from = parts.back();
        parts.pop_back();
    }
    for (const std::string& part : parts) read.members.push_back(read_member(part));

    const kind_and_name kind = find_kind(entry.caption);
    if (!read.members.empty()) {
        const std::vector<std::string> captions =
            member_captions(entry.caption, kind.name_at == std::string::npos ? 0 : kind.name_at);
        // Captions are matched by position; a member beyond the last caption shows its formula
        // instead.
        for (std::size_t i = 0; i < read.members.size(); ++i)
            read.members[i].caption = i < captions.size() ? captions[i] : read.members[i].formula;
    }
    if (kind.name_at != std::string::npos) {
        // The name ends at the brace that opens the member list, or at the end of the caption when
        // there is none.
        const std::size_t end = entry.caption.find('{', kind.name_at);
        const std::size_t length = end == std::string::npos ? std::string::npos : end - kind.name_at;
        read.settings.name = strip_trailing_blanks(entry.caption.substr(kind.name_at, length));
    }
    // Whether the group retains is read from the caption's mark; the entry's values are not
    // consulted.
    read.settings.retain = kind.retain;
    read.settings.total_tolerance = entry.tolerance == 1;
    return read;
}

std::string member_names(const std::vector<tselfzbnode>& members) {
    std::string names;
    for (const tselfzbnode& m : members) names += "[" + m.caption + "],";
    // Removes the comma after the last name; with no members there is nothing to remove, and
    // pop_back on an empty string is undefined.
    if (!names.empty()) names.pop_back();
    return names;
}

std::string error_count_formula(const std::vector<tselfzbnode>& members) {
    std::string formula = "combine_count(";
    for (const tselfzbnode& m : members) (formula += member_condition_text(m)) += ',';
    // The two zeros fill the places where group_formula writes the range.
    return formula + "0,0)";
}

std::string error_count_caption(const std::vector<tselfzbnode>& members) {
    return member_names(members) + " 共" + std::to_string(members.size()) + "个条件的容错助手(即错误个数))";
}

std::string history_caption(const std::vector<tselfzbnode>& members, const std::string& from, const std::string& to) {
    return member_names(members) + " " + trimmed(from) + "<=组内容错<=" + trimmed(to) +
           " 历史对错(0代表错误,1代表正确)";
}

std::string fz_file_text(const group_file& g) {
    const group_settings& s = g.settings;
    std::string text;
    // Five lines of settings come first, in the order read_fz_text takes them by index.
    for (const std::string& line :
         {s.name, std::string(s.total_tolerance ? "1" : "0"), std::string(s.retain ? "1" : "0"), s.from, s.to})
        text += line + "\r\n";
    for (std::size_t i = 0; i < g.members.size(); ++i) {
        const tselfzbnode& m = g.members[i];
        // A member without a display line still gets an empty one, since the reader counts on two
        // lines per member.
        text += (i < g.lines.size() ? g.lines[i] : std::string()) + "\r\n";
        text += m.caption + "\\" + m.formula + "\\" + values_joined(m.values) + "\r\n";
    }
    return text;
}

group_file read_fz_text(std::string_view text) {
    const std::vector<std::string> lines = split_lines(text, line_breaks::lf);
    const auto line_at = [&lines](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
    const auto refuse = [](std::size_t line, const std::string& why) {
        return conversion_error("条件分组文件第" + std::to_string(line + 1) + "行：" + why);
    };
    const auto whole_number = [&](std::size_t i) {
        // The conversion serves only as a check; the line is returned as text, just as it stood. A
        // failure is raised again with the line number in front.
        try {
            tmycompiler::to_integer(trimmed(line_at(i)));
        } catch (const conversion_error& e) {
            throw refuse(i, e.what());
        }
        return line_at(i);
    };

    group_file g;
    g.settings.name = line_at(0);
    g.settings.total_tolerance = line_at(1) == "1";
    g.settings.retain = line_at(2) == "1";
    g.settings.from = whole_number(3);
    g.settings.to = whole_number(4);
    for (std::size_t i = 5; i < lines.size(); i += 2) {
        if (i + 1 >= lines.size()) throw refuse(i + 1, "缺少条件的内容行");
        const std::vector<std::string> parts = split(lines[i + 1], '\\');
        if (parts.size() < 3) throw refuse(i + 1, "不是“名称\\公式\\取值”的形式");
        tselfzbnode m;
        m.caption = parts[0];
        m.formula = parts[1];
        // Splitting an empty text would give one empty value to convert, so a member without
        // values skips the loop.
        if (!parts[2].empty()) {
            for (const std::string& v : split(parts[2], ',')) {
                if (m.values.size() == value_list::max_values) throw refuse(i + 1, "取值超过2001个");
                try {
                    m.values.push_back(tmycompiler::to_integer(v));
                } catch (const conversion_error& e) {
                    throw refuse(i + 1, e.what());
                }
            }
        }
        if (g.members.size() == static_cast<std::size_t>(tselfzb::capacity)) throw refuse(i, "条件超过2000个");
        // Both lists grow together, after the checks on this pair, so a line and its member share
        // an index.
        g.lines.push_back(lines[i]);
        g.members.push_back(std::move(m));
    }
    return g;
}

std::string fz_file_name(const std::string& chosen) {
    // "set1" becomes "set1.fz", while "set1.fz" stays as it is and does not get a second ending.
    return chosen.find(".fz") == std::string::npos ? chosen + ".fz" : chosen;
}
