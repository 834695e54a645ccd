#include "combination/line_sets.h"

#include <string_view>
#include <unordered_set>
#include <utility>

#include "combination/bet_list_file.h"
#include "combination/zh_bet_commands.h"
#include "combination/zh_capacity.h"
#include "combination/zh_desktop.h"
#include "combination/zh_model.h"
#include "core/store/combo_list.h"
#include "core/store/lottery_types.h"
#include "platform/checked_int.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/text_codec.h"
#include "shell/memo_lines.h"
#include "shell/text_numbers.h"

namespace {

char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

struct folded_hash {
    std::size_t operator()(std::string_view s) const {
        uint64_t h = 14695981039346656037ull;  // FNV-1a over the case-folded bytes
        for (const char c : s) h = (h ^ static_cast<unsigned char>(folded(c))) * 1099511628211ull;
        return static_cast<std::size_t>(h);
    }
};
struct folded_equal {
    bool operator()(std::string_view a, std::string_view b) const {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (folded(a[i]) != folded(b[i])) return false;
        return true;
    }
};
using line_set = std::unordered_set<std::string_view, folded_hash, folded_equal>;

line_set set_of(const std::vector<std::string>& lines) {
    line_set set;
    set.reserve(lines.size());
    for (const std::string& line : lines) set.insert(line);
    return set;
}

// Keeps the lines of r for which keep holds, in order.
template <class Keep>
void keep_lines(std::vector<std::string>& r, Keep&& keep) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < r.size(); ++i)
        if (keep(r[i])) {
            if (kept != i) r[kept] = std::move(r[i]);
            ++kept;
        }
    r.resize(kept);
}

// The k numbers of a result line; conversion_error or range_error for a line that does not read.
tcombo_row bet_of_line(const std::string& line, int k, bet_text_style style) {
    tcombo_row row{};
    for (int j = 0; j < k; ++j) {
        const std::size_t at = style == bet_text_style::lotto ? 3 * static_cast<std::size_t>(j) : static_cast<std::size_t>(j);
        const std::size_t width = style == bet_text_style::lotto ? 2 : 1;
        const std::string part = at < line.size() ? line.substr(at, width) : std::string();
        row.bytes[static_cast<std::size_t>(j)] = checked_byte(text_to_int(part));
    }
    return row;
}

}  // namespace

void combine_lines(std::vector<std::string>& r, const std::vector<std::string>& b, line_set_mode mode) {
    switch (mode) {
    case line_set_mode::intersection: {
        const line_set in_b = set_of(b);
        keep_lines(r, [&](const std::string& line) { return in_b.contains(line); });
        return;
    }
    case line_set_mode::difference: {
        const line_set in_b = set_of(b);
        keep_lines(r, [&](const std::string& line) { return !in_b.contains(line); });
        return;
    }
    case line_set_mode::union_of: {
        line_set in_r = set_of(r);  // views into r's lines: appended lines are viewed in b
        std::vector<const std::string*> added;
        for (const std::string& line : b)
            if (in_r.insert(line).second) added.push_back(&line);
        r.reserve(r.size() + added.size());
        for (const std::string* line : added) r.push_back(*line);
        return;
    }
    case line_set_mode::concatenation:
        r.insert(r.end(), b.begin(), b.end());
        return;
    }
}

std::vector<std::string> read_text_lines(const std::string& path) {
    return memo_lines(gbk_to_utf8(read_file_bytes(path)));
}

void line_set_state::modify(int selected, const std::string& file) {
    if (selected >= 0 && selected < static_cast<int>(files.size())) files[static_cast<std::size_t>(selected)] = file;
}

void line_set_state::remove(int selected) {
    if (selected >= 0 && selected < static_cast<int>(files.size())) files.erase(files.begin() + selected);
}

void line_set_state::move_up(int& selected) {
    if (selected < 1 || selected >= static_cast<int>(files.size())) return;
    std::swap(files[static_cast<std::size_t>(selected)], files[static_cast<std::size_t>(selected - 1)]);
    --selected;
}

void line_set_state::move_down(int& selected) {
    if (selected < 0 || selected + 1 >= static_cast<int>(files.size())) return;
    std::swap(files[static_cast<std::size_t>(selected)], files[static_cast<std::size_t>(selected + 1)]);
    ++selected;
}

void line_set_state::start() {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!file_exists(files[i])) {
            show_message("文件" + files[i] + "不存在！");
            return;
        }
        try {
            std::vector<std::string> b = read_text_lines(files[i]);
            if (i == 0)
                r = std::move(b);
            else
                combine_lines(r, b, mode);
        } catch (const orvanta_error&) {
            show_message(line_set_texts::read_error);
        }
    }
    result = std::move(r);
    count_label = line_set_texts::count_head + std::to_string(result.size());
}

line_set_state& jqys_state() {
    static line_set_state state;
    return state;
}

bool transfer_line_result(zh_model& window, const std::vector<std::string>& lines) {
    if (!bet_list_has_room(static_cast<int64_t>(lines.size()))) return false;
    const int k = work_main_count;
    const bet_text_style style = current_bet_style();
    std::vector<tcombo_row> bets;
    bets.reserve(lines.size());
    try {
        for (const std::string& line : lines) bets.push_back(bet_of_line(line, k, style));
    } catch (const orvanta_error& e) {
        show_message(e.what());
        return false;
    }
    if (!window.hand_over_bets(bets, true)) return false;
    zh_desktop().play_sound(bet_texts::chime);
    return true;
}
