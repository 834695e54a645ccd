#include "combination/line_sets.h"

#include <string_view>
#include <utility>

#include "combination/bet_list_file.h"
#include "combination/bet_transforms.h"
#include "combination/zh_bet_commands.h"
#include "combination/zh_capacity.h"
#include "shell/desktop.h"
#include "combination/zh_model.h"
#include "store/combo_list.h"
#include "store/lottery_types.h"
#include "platform/checked_int.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/text_lines.h"
#include "shell/text_numbers.h"

namespace {

char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

uint64_t folded_hash(std::string_view s) {
    uint64_t h = 14695981039346656037ull;  // FNV-1a over the case-folded bytes
    for (const char c : s) h = (h ^ static_cast<unsigned char>(folded(c))) * 1099511628211ull;
    return h ^ (h >> 29);
}

bool folded_equal(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (folded(a[i]) != folded(b[i])) return false;
    return true;
}

// A set of lines of one or two string lists (`first`, then `second`), kept as their numbers in one
// flat table of 8-byte slots (the line's number + 1 and 32 bits of its hash), so a million lines
// cost no allocation each and a probe mostly stays in the table. The lists must not change while
// the set is used.
class line_set {
public:
    line_set(const std::vector<std::string>& first, const std::vector<std::string>* second, std::size_t expected)
        : first_(first), second_(second) {
        std::size_t n = 16;
        while (n < expected * 2) n *= 2;
        slots_.resize(n);
    }
    // Adds line `number` (from 0, the second list's lines numbered after the first's); true when no
    // equal line was in the set.
    bool insert(std::size_t number) {
        const std::string& line = line_of(number);
        const uint64_t h = folded_hash(line);
        slot& s = slots_[find(line, h)];
        if (s.number != 0) return false;
        s = {static_cast<uint32_t>(number + 1), static_cast<uint32_t>(h >> 32)};
        return true;
    }
    bool contains(std::string_view line) const { return slots_[find(line, folded_hash(line))].number != 0; }

private:
    struct slot {
        uint32_t number = 0;  // 0: empty
        uint32_t tag = 0;     // the hash's upper half
    };
    const std::string& line_of(std::size_t number) const {
        return number < first_.size() ? first_[number] : (*second_)[number - first_.size()];
    }
    // The slot holding an equal line, or the empty slot where it would go.
    std::size_t find(std::string_view line, uint64_t h) const {
        const std::size_t mask = slots_.size() - 1;
        const auto tag = static_cast<uint32_t>(h >> 32);
        for (std::size_t i = static_cast<std::size_t>(h) & mask;; i = (i + 1) & mask) {
            const slot& s = slots_[i];
            if (s.number == 0 || (s.tag == tag && folded_equal(line_of(s.number - 1), line))) return i;
        }
    }
    const std::vector<std::string>& first_;
    const std::vector<std::string>* second_;
    std::vector<slot> slots_;
};

line_set set_of(const std::vector<std::string>& lines) {
    line_set set(lines, nullptr, lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) set.insert(i);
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
        const std::size_t at =
            style == bet_text_style::lotto ? 3 * static_cast<std::size_t>(j) : static_cast<std::size_t>(j);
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
        // R grows as lines are added: a line of b is looked for among r's and b's lines added before.
        line_set in_r(r, &b, r.size() + b.size());
        for (std::size_t i = 0; i < r.size(); ++i) in_r.insert(i);
        std::vector<std::size_t> added;
        for (std::size_t i = 0; i < b.size(); ++i)
            if (in_r.insert(r.size() + i)) added.push_back(i);
        r.reserve(r.size() + added.size());
        for (const std::size_t i : added) r.push_back(b[i]);
        return;
    }
    case line_set_mode::concatenation: r.insert(r.end(), b.begin(), b.end()); return;
    }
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
            std::vector<std::string> b = read_gbk_lines(files[i], line_breaks::any);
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
    for (std::size_t t = 0; t < lines.size(); ++t) {
        try {
            bets.push_back(bet_of_line(lines[t], k, style));
        } catch (const orvanta_error&) {
            show_message(bad_bet_line_text(t + 1));
            return false;
        }
    }
    if (!window.hand_over_bets(bets, true)) return false;
    desktop().play_sound(bet_texts::chime);
    return true;
}
