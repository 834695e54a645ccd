/*
 * Turns two or three indicator codes into pattern formulas, evaluates them over the draws in
 * work_set and words the results for a table, a legend, a picker and a condition line. Codes
 * arrive as edit text or as combination lines, are cut out here, and are joined with a kind number
 * into a formula. The value such a formula yields is an index into pattern_labels, so table,
 * legend and picker must all read the same label list. Even kinds supply the table's columns, odd
 * kinds the group labels.
 */
#include "trend/pattern_series.h"

#include <algorithm>

#include "formula/compile_or_nil.h"
#include "formula/draw_values.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "store/draw_tables.h"
#include "store/indicators/shape_codes.h"
#include "store/lookup_routines.h"
#include "store/lottery_types.h"
#include "store/tdm_record.h"
#include "trend/extension_series.h"

std::string pattern_formula(const std::vector<std::string>& codes, bool three, int32_t kind) {
    const std::size_t n = three ? 3 : 2;
    std::string text = three ? "e_3zbxt(" : "e_2zbxt(";
    // A missing code still leaves its comma, so the kind keeps its argument position: the single
    // code z_num1 with kind 0 gives "e_2zbxt(z_num1,,0)".
    for (std::size_t i = 0; i < n; ++i) text += (i < codes.size() ? codes[i] : std::string{}) + ",";
    return text + std::to_string(kind) + ")";
}

std::span<const std::string_view> pattern_labels(int32_t kind, bool three) {
    if (kind < 0 || kind >= pattern_kind_count) return {};
    // The attributes in kind order skip "lwr": jo zh dx dzx 012l fgz lgc yy sj spj sxp.
    const int32_t attribute = kind / 2 < 10 ? kind / 2 : 11;
    // Kind 7 reads table 3 and, being odd, its group labels; kinds 18 and 19 read table 9, but 20
    // and 21 read table 11.
    const tattribute_labels& t = attribute_label_tables[static_cast<std::size_t>(attribute)];
    const bool group = kind % 2 == 1;
    if (three) return group ? t.counts3 : t.labels3;
    return group ? t.counts2 : t.labels2;
}

std::string pattern_legend(int32_t kind, bool three) {
    std::string text;
    const std::span<const std::string_view> labels = pattern_labels(kind, three);
    for (std::size_t v = 0; v < labels.size(); ++v)
        text += "      " + std::to_string(v) + "=  " + std::string(labels[v]);
    return text;
}

std::string indicator_edit_code(const std::string& edit_text) {
    const std::size_t blank = edit_text.find(' ');
    if (blank == std::string::npos) return edit_text;
    std::size_t b = blank;
    while (b < edit_text.size() && edit_text[b] == ' ') ++b;
    // "百位 z_num1" gives "z_num1"; text that ends in its blanks gives an empty code, since substr
    // accepts a start equal to the size.
    return edit_text.substr(b);
}

std::vector<std::string> combination_line_codes(const std::string& line) {
    const std::size_t blank = line.find(' ');
    std::vector<std::string> codes;
    if (blank == std::string::npos) return codes;
    std::string current;
    // The loop runs one step past the last character so that the end of the line closes the last
    // code just as a blank does; line[i] is not read on that step.
    for (std::size_t i = blank; i <= line.size(); ++i) {
        const bool end = i == line.size() || line[i] == ' ';
        if (!end) {
            current += line[i];
            continue;
        }
        if (!current.empty() && codes.size() < 10) codes.push_back(current);
        current.clear();
    }
    return codes;
}

namespace {

std::string two_digits(int32_t v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

// Field 0 holds the issue, so the main numbers start at field 1 and the extra ones follow
// directly: mains 5 and 12 with extra 7 give "05 12 -07 ".
std::string drawn_numbers_text(const tdm_record& row) {
    std::string text;
    for (int i = 1; i <= work_main_count; ++i) text += two_digits(row.fields[static_cast<std::size_t>(i)]) + " ";
    if (work_extra_count > 0) {
        text += "-";
        for (int i = 1; i <= work_extra_count; ++i)
            text += two_digits(row.fields[static_cast<std::size_t>(work_main_count + i)]) + " ";
    }
    return text;
}

}  // namespace

// Header and fixed_columns are set and old rows dropped before anything is compiled, so a refused
// indicator leaves an empty table with valid headings. Formulas are compiled once up front and
// then evaluated row by row.
bool build_pattern_table(const std::vector<std::string>& codes, bool three, int32_t start_issue, int32_t row_count,
                         pattern_table& out) {
    const int32_t indicators = three ? 3 : 2;
    out.fixed_columns = indicators + 2;
    out.header = {"期数", "开奖号码", "指标一", "指标二"};
    if (three) out.header.emplace_back("指标三");
    for (const char* h : pattern_table_headers) out.header.emplace_back(h);
    out.rows.clear();

    static constexpr std::array<const char*, 3> refused{"第一个公式有误", "第二个公式有误", "第三个公式有误"};
    std::vector<tnode_cell> indicator_trees;
    for (int32_t i = 0; i < indicators; ++i) {
        const std::string code = static_cast<std::size_t>(i) < codes.size() ? codes[static_cast<std::size_t>(i)] : "";
        tnode_cell tree = compile_or_nil_on_any_error(code);
        if (tree.is_nil()) {
            show_message(refused[static_cast<std::size_t>(i)]);
            return false;
        }
        indicator_trees.push_back(std::move(tree));
    }
    std::vector<tnode_cell> pattern_trees;
    // The step of 2 visits the single kinds only, so tree j belongs to kind 2j and to heading j of
    // pattern_table_headers; the three must stay in the same order. A pattern that fails to
    // compile is kept as nil, because leaving it out would shift the later columns.
    for (int32_t t = 0; t <= 20; t += 2)
        pattern_trees.push_back(compile_or_nil_on_any_error(pattern_formula(codes, three, t)));

    const t_s_dm& rows = work_set;
    int32_t first = 0;
    for (int32_t r = 1; r <= rows.record_count(); ++r)
        if (rows.row(r).fields[0] == start_issue) {
            first = r;
            break;
        }
    // Rows count from 1, so 0 means the start issue was not found; the table then starts at the
    // cursor's row, or at row 1 when the cursor stands before it.
    if (first == 0) first = std::max(1, work_set.rec_no());
    for (int32_t r = first; r <= rows.record_count() && static_cast<int32_t>(out.rows.size()) < row_count; ++r) {
        const tdm_record& rec = rows.row(r);
        std::vector<std::string> cells;
        cells.push_back(rec.fields[0] == forecast_issue ? "预测区" : format_ball_number(rec.fields[0]));
        cells.push_back(drawn_numbers_text(rec));
        for (const tnode_cell& tree : indicator_trees) cells.push_back(std::to_string(value_at(tree, work_set, r)));
        for (std::size_t j = 0; j < pattern_trees.size(); ++j) {
            std::string label;
            if (!pattern_trees[j].is_nil()) {
                const int32_t v = value_at(pattern_trees[j], work_set, r);
                const auto labels = pattern_labels(static_cast<int32_t>(j) * 2, three);
                // A value outside the label list leaves the cell blank, as a nil tree does, so
                // each row still has one cell per heading.
                if (v >= 0 && static_cast<std::size_t>(v) < labels.size()) label = labels[static_cast<std::size_t>(v)];
            }
            cells.push_back(label);
        }
        out.rows.push_back(std::move(cells));
    }
    return true;
}

// Compares whole characters, so the argument must be a single piece as label_characters cuts it; a
// complete label such as "奇偶" matches neither list and comes out blue.
pattern_char_colour pattern_colour_of(std::string_view character) {
    static constexpr std::array<std::string_view, 9> green{"邻", "复", "小", "温", "2", "偶", "升", "上", "阳"};
    static constexpr std::array<std::string_view, 8> red{"传", "中", "冷", "0", "奇", "合", "平", "阴"};
    if (std::find(green.begin(), green.end(), character) != green.end()) return pattern_char_colour::green;
    if (std::find(red.begin(), red.end(), character) != red.end()) return pattern_char_colour::red;
    return pattern_char_colour::blue;
}

std::vector<std::string> label_characters(std::string_view label) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < label.size();) {
        const auto lead = static_cast<unsigned char>(label[i]);
        // The lead byte tells the length of a UTF-8 character: "2" takes one byte and "奇" three. A
        // character cut off at the end is returned short, since substr stops at the end of the
        // label.
        const std::size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        out.emplace_back(label.substr(i, len));
        i += len;
    }
    return out;
}

std::vector<std::string> pattern_picker_items(int32_t kind, bool three) {
    std::vector<std::string> items;
    const std::span<const std::string_view> labels = pattern_labels(kind, three);
    for (std::size_t v = 0; v < labels.size(); ++v) items.push_back(std::to_string(v) + "=  " + std::string(labels[v]));
    return items;
}

// With tolerance and the values 0 and 2, the caption is followed by "  容错  取值: 0  2  ", trailing
// blanks included.
std::string pattern_condition_line(const std::string& caption, bool tolerance, const std::vector<int32_t>& values) {
    std::string line = caption;
    if (tolerance) line += "  容错";
    line += "  取值: ";
    for (const int32_t v : values) line += std::to_string(v) + "  ";
    return line;
}

// With two indicators fixed_columns is 4, so column 4 is kind 0, column 14 is kind 20 and column
// 15 gives nothing.
std::optional<int32_t> pattern_kind_of_column(int32_t column, int32_t fixed_columns) {
    if (column < fixed_columns || column > fixed_columns + 10) return std::nullopt;
    return 2 * (column - fixed_columns);
}

// Returns a reference to one object created on the first call, so a change made by one caller is
// seen by the others.
pattern_group_state& pattern_group() {
    static pattern_group_state state;
    return state;
}

std::array<std::string, 3> pattern_edits_of_line(const std::string& line) {
    const std::vector<std::string> codes = combination_line_codes(line);
    std::array<std::string, 3> edits;
    for (std::size_t i = 0; i < 3 && i < codes.size(); ++i) {
        std::string caption;
        std::string set_name;
        // An unknown code leaves its own slot empty and the later codes keep their places. The
        // joined text can be split again by indicator_edit_code as long as the caption holds no
        // blank.
        if (find_indicator_by_code(codes[i], caption, set_name)) edits[i] = caption + " " + codes[i];
    }
    return edits;
}
