/*
 * Translates number-group and tail-group conditions to and from one-line text, and applies the
 * notepad editor's bulk edits to such lines. Loading runs through read_group_lines to
 * read_group_line, which throws on a bad line; the list is touched after the whole text has been
 * read, so a failure leaves it as it was. Saving goes the other way through group_file_line. The
 * editor functions change a vector of strings in place, and write_back_groups carries them into
 * number_group_conds. The shared state is the global condition lists, whose entries count from 1,
 * whereas lines and hit counts count from 0.
 */
#include "combination/group_text_files.h"

#include <algorithm>

#include "combination/zh_capacity.h"
#include "combination/zh_desktop.h"
#include "platform/app_dir.h"
#include "platform/text_lines.h"
#include "store/lottery_types.h"
#include "store/number_lists.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/text_codec.h"
#include "shell/text_numbers.h"

namespace {

constexpr const char* tolerance_mark = "容";
constexpr const char* once_mark = "不";

std::string trimmed_right(const std::string& s) {
    // The cast matters where char is signed: the bytes of Chinese text are 0x80 and above, would
    // compare as negative, hence as less than a space, and would be trimmed away.
    std::size_t end = s.size();
    while (end > 0 && static_cast<unsigned char>(s[end - 1]) <= ' ') --end;
    return s.substr(0, end);
}

std::string trimmed_left(const std::string& s) {
    std::size_t begin = 0;
    while (begin < s.size() && static_cast<unsigned char>(s[begin]) <= ' ') ++begin;
    return s.substr(begin);
}

// Cuts the line before the mark; whether it was there.
bool cut_at(std::string& line, const char* mark) {
    // Whatever follows the mark goes with it: "03=1 容错 x" becomes "03=1".
    const auto at = line.find(mark);
    if (at == std::string::npos) return false;
    line = trimmed_right(line.substr(0, at));
    return true;
}

// The first ":", else the first "=".
std::size_t separator_position(const std::string& line) {
    // A colon wins even when "=" stands earlier: "1=2:3" is parted into "1=2" and "3". With
    // neither, the result is npos, which callers must test before cutting.
    const auto colon = line.find(':');
    return colon != std::string::npos ? colon : line.find('=');
}

std::string line_text(int line_number) { return "第" + std::to_string(line_number) + "行"; }

std::string no_separator_text(int line_number) { return line_text(line_number) + "没有=或:作为分隔符"; }

tseqlist number_list(const std::string& text, int line_number) {
    tseqlist list;
    // A parser error is rethrown as a conversion_error that names the line, so the message shown
    // points at the place to correct.
    try {
        parse_number_list(text, list);
    } catch (const orvanta_error&) {
        throw conversion_error(line_text(line_number) + "的数值超过2001个");
    }
    return list;
}

std::string joined(const tgroup_cond& g, group_kind kind) {
    std::string text;
    for (int i = 1; i <= g.number_count; ++i) {
        if (i > 1) text += ' ';
        text += kind == group_kind::number_group ? format_ball_number(g.number(i)) : std::to_string(g.number(i));
    }
    return text;
}

std::vector<std::string> lines_of_list(const tnumber_group_list& list) {
    std::vector<std::string> lines;
    for (int32_t i = 1; i <= list.count; ++i) lines.push_back(group_file_line(list[i], group_kind::number_group));
    return lines;
}

}  // namespace

std::string group_file_line(const tgroup_cond& g, group_kind kind) {
    std::string line = joined(g, kind) + "=";
    for (int32_t i = 0; i < g.hit_count_count(); ++i) {
        if (i > 0) line += ' ';
        line += std::to_string(g.hit_counts[i]);
    }
    // This flag has to be written ahead of 容错: the reader cuts at 容 first and drops what follows,
    // so the other order would lose the flag on loading.
    if (kind == group_kind::tail_group && g.same_digit_once == 1) line += " 不计相同";
    if (g.tolerance == 1) line += " 容错";
    return line;
}

std::optional<tgroup_cond> read_group_line(const std::string& raw, group_kind kind, int line_number) {
    std::string line = trimmed(raw);
    if (line.empty()) return std::nullopt;
    tgroup_cond g;
    // The cuts undo the written form from its end: "1 3=2 不计相同 容错" shrinks to "1 3=2 不计相同" and
    // then to "1 3=2". Both words must be gone before the hit counts are parsed as numbers.
    g.tolerance = cut_at(line, tolerance_mark) ? 1 : 0;
    if (kind == group_kind::tail_group) g.same_digit_once = cut_at(line, once_mark) ? 1 : 0;
    const std::size_t sep = separator_position(line);
    if (sep == std::string::npos) throw conversion_error(no_separator_text(line_number));
    const tseqlist numbers = number_list(line.substr(0, sep), line_number);
    const tseqlist hits = number_list(line.substr(sep + 1), line_number);
    // Tested before the loop below, which would otherwise write past the slots of the entry; it
    // also ensures that the count fits the narrowing cast to number_count.
    if (numbers.count() > tgroup_cond::max_numbers)
        throw conversion_error(line_text(line_number) + "的号码超过" + std::to_string(tgroup_cond::max_numbers) + "个");
    for (int32_t i = 1; i <= numbers.count(); ++i) {
        // Must precede the narrowing cast, which would turn 256 into 0 and 259 into 3.
        if (numbers.get(i) > 255) throw conversion_error(line_text(line_number) + "的号码超出范围");
        g.number(i) = static_cast<uint8_t>(numbers.get(i));
    }
    g.number_count = static_cast<uint8_t>(numbers.count());
    for (int32_t i = 1; i <= hits.count(); ++i) g.hit_counts.push_back(hits.get(i));
    return g;
}

std::vector<tgroup_cond> read_group_lines(const std::vector<std::string>& lines, group_kind kind) {
    std::vector<tgroup_cond> read;
    const int32_t capacity = kind == group_kind::number_group ? number_group_capacity : tail_group_capacity;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto g = read_group_line(lines[i], kind, static_cast<int>(i) + 1);
        if (!g) continue;
        if (static_cast<int32_t>(read.size()) >= capacity)
            throw range_error(kind == group_kind::number_group ? number_group_full_text() : tail_group_full_text());
        read.push_back(std::move(*g));
    }
    return read;
}

std::string group_file_name(const std::string& chosen, const std::string& first, const std::string& second) {
    // The search covers the whole chosen string, not just its ending. With .chs and .txt, "a.txt"
    // stays and "a" becomes "a.chs".
    const bool has = chosen.find(first) != std::string::npos || chosen.find(second) != std::string::npos;
    return has ? chosen : chosen + first;
}

void save_notepad_file(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    write_file_atomic(path, utf8_to_gbk(text));
}

std::vector<std::string> read_notepad_file(const std::string& path) { return read_gbk_lines(path, line_breaks::any); }

void save_group_file(const std::string& path, group_kind kind) {
    std::vector<std::string> lines;
    auto write = [&](const auto& list) {
        for (int32_t i = 1; i <= list.count; ++i) lines.push_back(group_file_line(list[i], kind));
    };
    if (kind == group_kind::number_group)
        write(number_group_conds);
    else
        write(tail_group_conds);
    save_notepad_file(path, lines);
}

bool load_group_file(const std::string& path, group_kind kind, bool replace) {
    std::vector<tgroup_cond> read;
    try {
        read = read_group_lines(read_notepad_file(path), kind);
    } catch (const orvanta_error& e) {
        show_message(e.what());
        return false;
    }
    auto apply = [&](auto& list) {
        // When appending, the entries already held count too: if the capacity were 100, 60 held
        // and 50 read would be refused, while replacing would accept the 50. The test comes before
        // the count is reset, so a refusal loses nothing, and the 64-bit sum cannot overflow.
        if (static_cast<int64_t>(replace ? 0 : list.count) + static_cast<int64_t>(read.size()) > list.capacity) {
            show_message(kind == group_kind::number_group ? number_group_full_text() : tail_group_full_text());
            return false;
        }
        if (replace) list.count = 0;
        for (tgroup_cond& g : read) list.append(std::move(g));
        return true;
    };
    return kind == group_kind::number_group ? apply(number_group_conds) : apply(tail_group_conds);
}

std::vector<std::string> notepad_lines_of_groups() { return lines_of_list(number_group_conds); }

void remove_empty_lines(std::vector<std::string>& lines) {
    std::erase_if(lines, [](const std::string& line) { return trimmed(line).empty(); });
}

std::optional<std::string> swap_sides(std::vector<std::string>& lines) {
    // Empty lines go first, so the number in the message counts the lines that remain.
    remove_empty_lines(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t sep = separator_position(line);
        if (sep == std::string::npos) return no_separator_text(static_cast<int>(i) + 1);
        // The new text is complete before it is assigned, so reading through the reference to the
        // same element is sound. "03 17=0 1" becomes "0 1=03 17", with the separator kept as
        // typed.
        lines[i] = trimmed_left(line.substr(sep + 1)) + line[sep] + trimmed_right(line.substr(0, sep));
    }
    return std::nullopt;
}

void drop_tolerance(std::vector<std::string>& lines) {
    // The result of cut_at is not needed: a line without the mark stays as it is.
    for (std::string& line : lines) cut_at(line, tolerance_mark);
}

void add_tolerance(std::vector<std::string>& lines) {
    // Looking for the mark first keeps a second run from adding the word twice.
    for (std::string& line : lines)
        if (line.find(tolerance_mark) == std::string::npos) line += " 容错";
}

void unify_hit_counts(std::vector<std::string>& lines, const std::string& count) {
    const std::string t = trimmed(count);
    remove_empty_lines(lines);
    for (std::string& line : lines) {
        const std::size_t sep = separator_position(line);
        // Taking sep + 1 characters keeps the separator. With the count "2", "03 17=0 1 容错"
        // becomes "03 17=2", and "03 17", which has no separator, gets "=" and ends up the same.
        line = sep == std::string::npos ? line + "=" + t : trimmed_right(line.substr(0, sep + 1)) + t;
    }
}

std::optional<std::string> write_back_groups(std::vector<std::string>& lines) {
    // Done before reading, so the line number in a message matches the lines the caller gets back;
    // the removal stays even when reading fails.
    remove_empty_lines(lines);
    std::vector<tgroup_cond> read;
    try {
        read = read_group_lines(lines, group_kind::number_group);
    } catch (const orvanta_error& e) {
        return std::string(e.what());
    }
    // Reached only once all lines have been read. The entries are moved into the temporary list
    // and then appended from it one by one, so number_group_conds is not emptied for a text that
    // fails.
    number_group_conds_tmp.count = 0;
    for (tgroup_cond& g : read) number_group_conds_tmp.append(std::move(g));
    number_group_conds.count = 0;
    for (int32_t i = 1; i <= number_group_conds_tmp.count; ++i) number_group_conds.append(number_group_conds_tmp[i]);
    return std::nullopt;
}

void save_group_list(group_kind kind) {
    const bool numbers = kind == group_kind::number_group;
    const std::string filter = numbers ? group_file_texts::chs_filter : group_file_texts::whs_filter;
    const auto chosen = messages().choose_save_file(group_file_texts::save_title, filter, app_dir());
    if (!chosen) return;
    try {
        save_group_file(group_file_name(*chosen, numbers ? ".chs" : ".whs", ".txt"), kind);
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}

bool load_group_list(group_kind kind, bool lotto_style) {
    const bool numbers = kind == group_kind::number_group;
    // The word affects only the texts shown; the extension follows the kind, so tail groups look
    // for whs files under either word.
    const std::string word = numbers || !lotto_style ? "出号" : "尾号";
    const std::string filter = word + "设置条件格式(*." + (numbers ? "chs" : "whs") + ")|*." +
                               (numbers ? "chs" : "whs") + "| 记事本格式(*.txt)|*.txt";
    const auto chosen = messages().choose_open_file("载入" + word + "设置", filter, working_folder());
    if (!chosen) return false;
    // Asked after a file has been chosen, so cancelling the chooser ends without this question.
    const bool replace = ask_yes_no(group_file_texts::replace_or_append, group_file_texts::choose);
    return load_group_file(*chosen, kind, replace);
}
