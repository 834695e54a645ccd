/*
 * Builds the order in which numbers fill the matrix cells, either plain, shuffled or ranked from
 * past draws, and turns matrices into GBK text files and back. The parser starts from a base order
 * and overwrites it from the front with the file's values, so a short file still yields a full
 * order. Bad matrix text comes back as a message in the result. The ranking depends on which work
 * set is active when it runs.
 */
#include "trend/hns_matrix.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <utility>

#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "platform/text_lines.h"
#include "store/draw_tables.h"

std::string hns_size_limit_text() { return "行乘列不能大于" + std::to_string(hns_max_cells); }

// Each factor is held to 1..100 before the product is taken, so the multiplication reaches at most
// 10,000 and cannot overflow; 20 x 5 passes, 21 x 5 gives 105 and fails.
bool hns_size_fits(int32_t columns, int32_t rows) {
    return columns >= 1 && rows >= 1 && columns <= hns_max_cells && rows <= hns_max_cells &&
           columns * rows <= hns_max_cells;
}

// Outside tail mode entry 0 is 1 and entry 97 is 98, and from entry 98 on the value is 99; in tail
// mode entry k is k.
number_order hns_plain_order(bool tail) {
    number_order order{};
    // A cell holds 0..98, or 99 for none (what a matrix file can hold): the hundredth cell, which
    // would hold 100, a number no lottery draws, stays empty, so a full 10 x 10 matrix reads back.
    for (int32_t k = 0; k < number_order_size; ++k)
        order[static_cast<std::size_t>(k)] = std::min(tail ? k : k + 1, hns_empty_cell);
    return order;
}

number_order hns_random_order(std::mt19937& engine, int32_t cells, bool tail) {
    number_order order = hns_plain_order(tail);
    // The distribution below needs an upper bound of at least 0, so a count below 1 leaves the
    // plain order.
    if (cells < 1) return order;
    if (cells > hns_max_cells) cells = hns_max_cells;
    std::uniform_int_distribution<int32_t> pick(0, cells - 1);
    for (int32_t k = 0; k < cells; ++k)
        std::swap(order[static_cast<std::size_t>(k)], order[static_cast<std::size_t>(pick(engine))]);
    return order;
}

number_order hns_ranked_order(const hns_dynamic_order& how, bool for_next_draw) {
    number_order order{};
    const auto rank = [&] {
        if (how.by_frequency)
            rank_by_frequency(order, number_order_size - 1, how.descending, how.draws, how.tail);
        else
            rank_by_omission(order, number_order_size - 1, how.descending, how.tail);
    };
    if (!for_next_draw) {
        rank();
        return order;
    }
    // The draw to come: ranked on a copy with an empty row after the last, so the working set and
    // its cursor stay untouched.
    t_s_dm with_next = active_work_set();
    with_next.last();
    // The ranking looks at the rows before the current one, so the empty row has to follow the
    // last real draw for that draw to count.
    with_next.append();
    const scoped_work_set on_copy(with_next);
    rank();
    return order;
}

namespace {

// The whole word must be a number: "12a", an empty word and an overflowing value all fail. A minus
// sign is accepted, so callers check the range, and out may already be changed when the result is
// false.
bool hns_parse_int(const std::string& word, int32_t& out) {
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

std::string hns_trimmed(std::string s) {
    const auto not_space = [](char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; };
    while (!s.empty() && !not_space(s.back())) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && !not_space(s[i])) ++i;
    return s.substr(i);
}

}  // namespace

hns_file_read parse_hns_file(const std::string& text, const number_order& base) {
    static const std::string bad_file = "矩阵文件格式有误，无法载入";
    hns_file_read result;
    // The name on the first line, then numbers apart by any blanks and line ends.
    const std::vector<std::string> lines = split_lines(text, line_breaks::lf);
    const std::string name = lines.empty() ? std::string() : lines[0];
    std::string numbers;
    // The line end put back keeps the last number of one line from running into the first of the
    // next.
    for (std::size_t i = 1; i < lines.size(); ++i) numbers += lines[i] + "\n";
    std::istringstream rest(numbers);
    std::string word;
    int32_t columns = 0, rows = 0;
    if (!(rest >> word) || !hns_parse_int(word, columns) || !(rest >> word) || !hns_parse_int(word, rows)) {
        result.error = bad_file;
        return result;
    }
    if (!hns_size_fits(columns, rows)) {
        result.error = hns_size_limit_text() + "，且行数和列数至少为1";
        return result;
    }
    hns_matrix m;
    m.name = name;
    m.columns = columns;
    m.rows = rows;
    m.order = base;
    int32_t k = 0;
    // The count is tested before a word is taken, so whatever follows the hundredth value is
    // neither read nor checked. The limit is not columns x rows: a 2 x 2 file with six values
    // stores all six.
    while (k < hns_max_cells && rest >> word) {
        int32_t v = 0;
        if (!hns_parse_int(word, v)) {
            result.error = bad_file;
            return result;
        }
        if (v < 0 || v > hns_empty_cell) {
            result.error = "矩阵中的号码必须在0到99之间";
            return result;
        }
        m.order[static_cast<std::size_t>(k++)] = v;
    }
    result.matrix = std::move(m);
    return result;
}

hns_file_read read_hns_file(const std::string& path, const number_order& base) {
    std::string bytes;
    try {
        bytes = read_file_bytes(path);
    } catch (const io_error&) {
        hns_file_read r;
        r.error = "无法读取矩阵文件：" + path;
        return r;
    }
    return parse_hns_file(gbk_to_utf8(bytes), base);
}

std::string hns_file_text(const std::string& name, const std::string& columns_text, const std::string& rows_text,
                          const std::vector<std::string>& row_lines) {
    std::string text = name + "\r\n" + columns_text + "\r\n" + rows_text + "\r\n";
    for (const std::string& line : row_lines) text += line + "\r\n";
    return text;
}

// The size lines come from the two texts but the cells from m, so the texts must state m's own
// size for the file to read back the same.
std::string hns_plain_file_text(const hns_matrix& m, const std::string& columns_text, const std::string& rows_text) {
    std::vector<std::string> lines;
    for (int32_t r = 0; r < m.rows; ++r) {
        std::string line;
        for (int32_t c = 0; c < m.columns; ++c) line += std::to_string(m.at(r * m.columns + c)) + " ";
        lines.push_back(std::move(line));
    }
    return hns_file_text(m.name, columns_text, rows_text, lines);
}

void write_hns_file(const std::string& path, const std::string& text) { write_file_atomic(path, utf8_to_gbk(text)); }

std::string hns_cell_text_two_digits(const std::string& text) {
    const std::string t = hns_trimmed(text);
    // Tested before the length rules, which count bytes: this character takes three in UTF-8 and
    // would be cut to its last two.
    if (t == "空") return "99";
    if (t.size() == 1) return "0" + t;
    if (t.size() > 2) return t.substr(t.size() - 2);
    return t;
}

// "105" becomes "05" and gives 5; "-5" parses but is refused as negative, and a blank text is
// refused too.
std::optional<int32_t> hns_cell_text_value(const std::string& text) {
    int32_t v = 0;
    if (!hns_parse_int(hns_cell_text_two_digits(text), v) || v < 0 || v > hns_empty_cell) return std::nullopt;
    return v;
}

std::string hns_sort_file_name() { return app_path("save/hnssort.txt"); }

std::string hns_builtin_file_name(int32_t slot) { return app_path("save/inthns" + std::to_string(slot) + ".jz"); }

std::vector<std::string> hns_default_sort_names() {
    std::vector<std::string> names{hns_plain_order_name};
    for (int i = 1; i <= 10; ++i) names.push_back("内置行列式" + std::to_string(i));
    return names;
}

namespace {
void write_hns_sort_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    make_folders(app_path("save"));
    write_file_atomic(hns_sort_file_name(), utf8_to_gbk(text));
}
}  // namespace

std::vector<std::string> load_hns_sort_names() {
    // A first call creates the file; an existing one is read as it stands, whatever its number of
    // lines.
    if (!file_exists(hns_sort_file_name())) write_hns_sort_lines(hns_default_sort_names());
    return read_gbk_lines(hns_sort_file_name(), line_breaks::any);
}

void save_hns_sort_names(const std::vector<std::string>& slot_names) {
    // The plain name is put in front here, so slot_names must come without it, or the file would
    // hold it twice.
    std::vector<std::string> lines{hns_plain_order_name};
    lines.insert(lines.end(), slot_names.begin(), slot_names.end());
    write_hns_sort_lines(lines);
}
