/*
 * Converts a builder's settings to and from two outer forms: the caption and formula exchanged
 * with the panel, and the text of a settings file. build_adv_condition and parse_adv_condition are
 * the two directions of the first, fsf_text and parse_fsf of the second. Lines and sub-formulas
 * are matched purely by position, so a missing sub-formula is written as an empty one instead of
 * being left out.
 */
#include "combination/adv_condition.h"

#include <charconv>

#include "shell/memo_lines.h"

namespace {

constexpr std::string_view head_mark = "E|";
constexpr std::string_view formula_head = "combine_cond(";

// The cast matters where char is signed: the bytes of a Chinese character would be negative there,
// count as below 33 and be trimmed away.
bool below_33(char c) { return static_cast<unsigned char>(c) < 33; }

}  // namespace

std::string trim_controls(std::string_view text) {
    while (!text.empty() && below_33(text.front())) text.remove_prefix(1);
    while (!text.empty() && below_33(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// With the box ticked, range 0 to 1 and the single line "K-a;" whose sub-formula is f, the caption
// is "E|0-1,K-a;" and the formula "combine_cond(f,0,1)".
adv_condition build_adv_condition(const adv_settings& s) {
    if (s.lines.empty()) return {};
    const std::string from = trim_controls(s.rc_from);
    const std::string to = trim_controls(s.rc_to);
    adv_condition c;
    if (s.rc) c.caption = std::string(head_mark) + from + "-" + to + ",";
    for (const std::string& line : s.lines) c.caption += line;
    c.formula = formula_head;
    for (std::size_t i = 0; i < s.lines.size(); ++i)
        c.formula += (i < s.line_formulas.size() ? s.line_formulas[i] : std::string()) + ",";
    // With the box off, the range 0,0 lets no line fail, whatever the edits contain.
    c.formula += s.rc ? from + "," + to + ")" : std::string("0,0)");
    return c;
}

adv_settings parse_adv_condition(const adv_condition& c, const adv_settings& range_kept) {
    adv_settings s;
    s.rc_from = range_kept.rc_from;
    s.rc_to = range_kept.rc_to;
    std::string_view rest = c.caption;
    if (const std::size_t p = rest.find(head_mark); p != std::string_view::npos) {
        // The range runs from the mark to the first comma after it; the lines follow that comma.
        const std::size_t q = rest.find(',', p + head_mark.size());
        const std::string_view range = rest.substr(
            p + head_mark.size(), q == std::string_view::npos ? std::string_view::npos : q - p - head_mark.size());
        // "0-1" splits into 0 and 1. Without a dash the whole text is the start and the end is
        // cleared; a second dash cuts off what follows it.
        const std::size_t dash = range.find('-');
        s.rc_from = std::string(range.substr(0, dash));
        if (dash != std::string_view::npos) {
            const std::string_view after = range.substr(dash + 1);
            s.rc_to = std::string(after.substr(0, after.find('-')));
        } else {
            s.rc_to.clear();
        }
        s.rc = true;
        // Without a comma after the mark everything was taken as range, so no lines remain.
        rest = q == std::string_view::npos ? std::string_view() : rest.substr(q + 1);
    }
    std::size_t from = 0;
    while (from < rest.size()) {
        std::size_t end = rest.find(';', from);
        if (end == std::string_view::npos) end = rest.size();
        // Empty pieces are skipped, so ";;" adds no line. The ";" is put back on each piece,
        // including a last one that lacked it.
        if (end > from) s.lines.push_back(std::string(rest.substr(from, end - from)) + ";");
        from = end + 1;
    }
    // Done before the formula is read, so the early return below still leaves one slot per line.
    s.line_formulas.assign(s.lines.size(), std::string());

    // The members lie between "combine_cond(" and the second comma from the end (the range follows).
    const std::string_view f = c.formula;
    const std::size_t last = f.rfind(',');
    // The test for 0 keeps last - 1 from wrapping round to the largest position.
    const std::size_t second =
        last == std::string_view::npos || last == 0 ? std::string_view::npos : f.rfind(',', last - 1);
    if (second == std::string_view::npos || second < formula_head.size()) return s;
    // The comma at second is included because it closes the last member:
    // "combine_cond(in(a,1),in(b,2),0,1)" gives "in(a,1),in(b,2),".
    const std::string_view members = f.substr(formula_head.size(), second + 1 - formula_head.size());
    std::size_t slot = 0;
    int depth = 0;
    std::string member;
    for (const char ch : members) {
        // Only a comma outside all brackets ends a member; the one within "in(a,1)" stays part of
        // it. An empty member still uses up its slot, which keeps later ones aligned.
        if (ch == ',' && depth == 0) {
            if (slot < s.line_formulas.size()) s.line_formulas[slot] = member;
            ++slot;
            member.clear();
            continue;
        }
        if (ch == '(') ++depth;
        if (ch == ')') --depth;
        member += ch;
    }
    return s;
}

std::string fsf_file_name(const std::string& chosen) {
    // Only the name counts: a folder called "x.fsf" must not stop the extension.
    const std::size_t slash = chosen.find_last_of('/');
    const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
    return chosen.find(".fsf", name) == std::string::npos ? chosen + ".fsf" : chosen;
}

// A list of n lines takes 1 + 2n + 3 rows; parse_fsf finds each value by that fixed position.
std::string fsf_text(const adv_settings& s) {
    std::string text = std::to_string(s.lines.size()) + "\r\n";
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
        text += s.lines[i] + "\r\n";
        text += (i < s.line_formulas.size() ? s.line_formulas[i] : std::string()) + "\r\n";
    }
    text += std::string(s.rc ? "1" : "0") + "\r\n";
    text += s.rc_from + "\r\n";
    text += s.rc_to + "\r\n";
    return text;
}

std::optional<adv_settings> parse_fsf(std::string_view text) {
    const std::vector<std::string> lines = memo_lines(std::string(text));
    if (lines.empty()) return std::nullopt;
    const std::string count_text = trim_controls(lines[0]);
    std::size_t n = 0;
    const auto [end, error] = std::from_chars(count_text.data(), count_text.data() + count_text.size(), n);
    // The number must fill the whole row, so "2x" is refused.
    if (count_text.empty() || error != std::errc() || end != count_text.data() + count_text.size()) return std::nullopt;
    // Every line the count announces must be there, so the reader never goes past the file.
    if (n > (lines.size() - 1) / 2 || lines.size() - 1 - 2 * n < 3) return std::nullopt;
    adv_settings s;
    for (std::size_t i = 0; i < n; ++i) {
        s.lines.push_back(lines[1 + 2 * i]);
        s.line_formulas.push_back(lines[2 + 2 * i]);
    }
    s.rc = trim_controls(lines[1 + 2 * n]) == "1";
    s.rc_from = lines[2 + 2 * n];
    s.rc_to = lines[3 + 2 * n];
    return s;
}

std::string fsf_damaged_text(const std::string& file) { return "文件“" + file + "”不是有效的过滤设置文件"; }
