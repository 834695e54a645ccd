/*
 * Turns the bytes of a draw file into checked draws, then merges them into a table or replaces its
 * rows with them. Parsing touches no table and reports the first bad line in its result, so
 * apply_draw_import can decide by mode whether the good lines before it count. The layout comes
 * from the globals of the current lottery type, which must be set before a file import. Rows are
 * sorted by issue before key searches and again after appending, and only
 * import_draw_file_and_post posts base_set.
 */
#include "shell/draw_import.h"

#include <algorithm>
#include <charconv>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "platform/files.h"
#include "platform/text_codec.h"

namespace {

// '\n' is absent because lines are already cut there; '\r' is included so the CR of a CRLF end
// never sticks to the last number.
bool is_blank_in_line(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The tokens are views into the line, so they are valid only while the file's text lives.
std::vector<std::string_view> split_tokens(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && is_blank_in_line(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !is_blank_in_line(line[i])) ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// An optional sign and decimal digits that fit 32 bits.
bool read_int(std::string_view token, int32_t& value) {
    // std::from_chars accepts a minus sign but no plus, so the plus is removed first. Requiring
    // ptr == end refuses "12a", and a value beyond 32 bits comes back as an error code.
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    if (token.empty()) return false;
    const char* end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, value);
    return ec == std::errc() && ptr == end;
}

std::string shown_token(std::string_view token) { return "“" + gbk_cut(gbk_to_utf8(token.substr(0, 40)), 30) + "”"; }

std::string range_text(int low, int high) { return "（" + std::to_string(low) + "-" + std::to_string(high) + "）"; }

}  // namespace

// Looks for each number among those before it, so the result is the number whose second occurrence
// comes first: 3 5 5 3 gives 5. The end is clipped to the vector's size, so a short list is not
// overrun. As 0 means no repeat, a repeated 0 cannot be told apart from none.
int32_t repeated_main_number(const std::vector<int32_t>& numbers, int main_count) {
    const auto end =
        numbers.begin() + std::min<std::ptrdiff_t>(main_count, static_cast<std::ptrdiff_t>(numbers.size()));
    for (auto it = numbers.begin(); it != end; ++it) {
        if (std::find(numbers.begin(), it, *it) != it) return *it;
    }
    return 0;
}

std::string repeated_main_number_text(const std::string& main_label, int32_t number) {
    return main_label + format_ball_number(number) + "重复：同一期的" + main_label + "不能相同";
}

draw_line_layout current_draw_line_layout(bool extra_in_file) {
    const tcpstyle& type = lottery_types.at(cur_lottery_type);
    draw_line_layout l;
    l.main_count = type_main_count;
    l.extra_count = type_extra_count;
    l.extra_in_file = extra_in_file;
    l.main_low = type.main_min;
    l.main_high = type.main_max;
    l.extra_low = type.extra_min;
    l.extra_high = type.extra_max;
    l.distinct_main = type.lotto_style == 1;
    l.main_label = type.main_label;
    return l;
}

draw_parse_result parse_draw_text(std::string_view text, const draw_line_layout& layout) {
    draw_parse_result result;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark of an editor
    // With 6 main numbers and 1 extra number this is 7 when the extra is in the file and 6 when it
    // is not.
    const int wanted = layout.main_count + (layout.extra_in_file ? layout.extra_count : 0);
    int line_no = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t nl = text.find('\n', pos);
        const std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        // A last line without a newline ends at text.size(), which also ends the loop.
        pos = nl == std::string_view::npos ? text.size() : nl + 1;
        ++line_no;
        const auto tokens = split_tokens(line);
        // Blank lines are skipped after line_no has counted them, so a reported line number
        // matches what an editor shows.
        if (tokens.empty()) continue;
        // Returns a copy of the result so far, so the draws of the earlier good lines travel with
        // the error.
        const auto fail = [&](std::string what) {
            result.error_line = line_no;
            result.error = std::move(what);
            return result;
        };
        parsed_draw_line draw;
        if (!read_int(tokens[0], draw.issue)) return fail(shown_token(tokens[0]) + "不是有效的整数");
        // Stops without an error, so the lines after it are never checked.
        if (draw.issue == 0) break;  // the end of the draws
        if (draw.issue < 0) return fail("期号" + shown_token(tokens[0]) + "不正确");
        // The issue is not counted, hence the minus 1. This check also makes the token index k + 1
        // below valid.
        if (static_cast<int>(tokens.size()) - 1 < wanted) return fail("号码不足" + std::to_string(wanted) + "个");
        // One more than wanted leaves room for the extra number that may be appended after the
        // checks.
        draw.numbers.reserve(static_cast<std::size_t>(wanted) + 1);
        for (int k = 0; k < wanted; ++k) {
            const std::string_view token = tokens[static_cast<std::size_t>(k) + 1];
            int32_t n = 0;
            if (!read_int(token, n)) return fail(shown_token(token) + "不是有效的整数");
            const bool main = k < layout.main_count;
            const int low = main ? layout.main_low : layout.extra_low;
            const int high = main ? layout.main_high : layout.extra_high;
            if (n < low || n > high) return fail("号码" + std::to_string(n) + "超出范围" + range_text(low, high));
            draw.numbers.push_back(n);
        }
        if (layout.distinct_main) {
            if (const int32_t n = repeated_main_number(draw.numbers, layout.main_count))
                return fail(repeated_main_number_text(layout.main_label, n));
        }
        if (!layout.extra_in_file && layout.extra_count > 0) draw.numbers.push_back(1);
        result.draws.push_back(std::move(draw));
    }
    return result;
}

// Sorts through plain pointers, which relies on the rows lying next to each other in memory. Fewer
// than two rows return early, so row(1) is not asked of an empty table.
void sort_rows_by_issue(t_s_dm& table) {
    const int32_t n = table.record_count();
    if (n < 2) return;
    tdm_record* begin = &table.row(1);
    tdm_record* end = begin + n;
    const auto by_issue = [](const tdm_record& a, const tdm_record& b) { return a.fields[0] < b.fields[0]; };
    if (!std::is_sorted(begin, end, by_issue)) std::stable_sort(begin, end, by_issue);
}

namespace {

// The key search moves the table's current row and changes its state, so both are noted first and
// put back afterwards, including a return to editing. The rows must be sorted by issue beforehand.
bool table_holds_issue(t_s_dm& table, int32_t issue) {
    const int32_t own = table.rec_no();
    const auto state = table.state();
    table.set_key();
    table.set_field(0, issue);
    const bool found = table.goto_key();
    table.set_rec_no(own);
    if (state == t_s_dm::state_edit) table.edit();
    return found;
}

// The numbers go into fields 1 onwards, in file order, after the issue in field 0. The row lands
// at the end of the table, so the caller has to sort again.
void append_draw(t_s_dm& table, const parsed_draw_line& d) {
    table.append();
    table.set_field(0, d.issue);
    for (std::size_t k = 0; k < d.numbers.size(); ++k) table.set_field(static_cast<int>(k) + 1, d.numbers[k]);
}

}  // namespace

draw_import_result apply_draw_import(t_s_dm& table, const draw_parse_result& parsed, import_mode mode) {
    draw_import_result r;
    const std::string where = "第" + std::to_string(parsed.error_line) + "行：" + parsed.error;
    if (!parsed.ok()) {
        r.complete = false;
        // Returns before the table is cleared, so a bad line costs a replacing import none of the
        // old rows.
        if (mode == import_mode::replace) {
            r.error = "导入失败，" + where + "。原有数据未作改动。";
            return r;
        }
    }
    if (mode == import_mode::replace && parsed.draws.empty()) {
        // An empty file, or one that ends before its first draw, would replace the history by nothing.
        r.complete = false;
        r.error = no_draw_read_text;
        return r;
    }
    if (mode == import_mode::replace) {
        // Reached only with a complete parse that holds at least one draw. Issues are not compared
        // here: a file that repeats an issue gives two rows.
        table.clear(false);
        for (const auto& d : parsed.draws) append_draw(table, d);
        r.added = static_cast<int>(parsed.draws.size());
    } else {
        // Stored issues are found by key search on the sorted table; issues added by this import
        // are remembered so that a file repeating a line adds it once.
        sort_rows_by_issue(table);
        // Kept in ascending order by inserting at upper_bound, which the binary searches need.
        // With 101 stored and a file of 101, 103, 102, 103, it ends as {102, 103} and skipped is
        // 2.
        std::vector<int32_t> added;
        for (const auto& d : parsed.draws) {
            if (table_holds_issue(table, d.issue) || std::binary_search(added.begin(), added.end(), d.issue)) {
                ++r.skipped;
                continue;
            }
            added.insert(std::upper_bound(added.begin(), added.end(), d.issue), d.issue);
        }
        // A second pass appends, so the key searches above saw only the stored rows.
        std::vector<int32_t> taken;
        for (const auto& d : parsed.draws) {
            if (!std::binary_search(added.begin(), added.end(), d.issue)) continue;
            // Of several lines with the same new issue the first is appended; the later ones were
            // already counted as skipped in the first pass.
            if (std::binary_search(taken.begin(), taken.end(), d.issue)) continue;
            taken.insert(std::upper_bound(taken.begin(), taken.end(), d.issue), d.issue);
            append_draw(table, d);
            ++r.added;
        }
    }
    sort_rows_by_issue(table);
    if (table.record_count() > 0) table.last();
    if (!parsed.ok()) {
        // Said after the count is known: the lines before the bad one may add nothing.
        r.error = "导入中止，" + where + "。" +
                  (r.added > 0 ? "此前的" + std::to_string(r.added) + "期已导入。" : std::string("没有导入任何数据。"));
    }
    return r;
}

// The file is read before anything else, so a read error leaves base_set as it was.
draw_import_result import_draw_file(const std::string& path, import_mode mode, bool extra_in_file) {
    const std::string bytes = read_file_bytes(path);
    const draw_line_layout layout = current_draw_line_layout(extra_in_file);
    return apply_draw_import(base_set, parse_draw_text(bytes, layout), mode);
}

draw_import_result import_draw_file_and_post(const std::string& path, import_mode mode, bool extra_in_file) {
    draw_import_result r = import_draw_file(path, mode, extra_in_file);
    // An append stopped by a bad line still posts the draws it added; one that added nothing, or a
    // refused replacement, does not post.
    if (r.added > 0 || (mode == import_mode::replace && r.complete)) base_set.post();
    return r;
}
