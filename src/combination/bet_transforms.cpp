/*
 * Rewrites the global bet list (combo_list with combo_count) in place, and reads or writes the
 * typed lines that say which bets to remove. The two removals turn their lines into a lookup
 * first, then pass the list once through keep_bets, which closes the gaps. The two digit
 * conversions mark each wanted result in a table of codes and rebuild the list from it, which
 * sorts and removes repeats in one go. Mapping back replaces numbers through a row of
 * transform_map_set. The n_ handlers check their input, call these operations with work_main_count
 * and then redraw the window.
 */
#include "combination/bet_transforms.h"

#include <algorithm>
#include <unordered_set>

#include "combination/zh_bet_commands.h"
#include "shell/desktop.h"
#include "store/combo_list.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/tdm_record.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/text_codec.h"
#include "platform/text_lines.h"
#include "shell/memo_lines.h"
#include "shell/text_numbers.h"
#include "shell/startup_objects.h"

namespace {

// Works byte by byte, which is fine for UTF-8 text: the bytes of a Chinese character are all above
// the ASCII digits.
std::string digits_of(const std::string& line) {
    std::string digits;
    for (const char c : line)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

// The first k numbers of a bet as one key.
uint64_t key_of(const uint8_t* numbers, int k) {
    // One byte per number, so up to seven numbers fit in 56 bits and two keys are equal exactly
    // when the same numbers stand in the same order. For k = 2 the bet 01 02 gives 1 * 256 + 2 =
    // 258.
    uint64_t key = 0;
    for (int j = 0; j < k; ++j) key = key << 8 | numbers[j];
    return key;
}

// Keeps the bets for which keep(row) holds, in their order; returns how many went.
template <class Keep>
int32_t keep_bets(Keep&& keep) {
    // The smaller of the two counts keeps the loop inside the stored rows.
    const int32_t count = std::min(combo_count, combo_list.rows());
    tcombo_row* rows = combo_list.data();
    int32_t kept = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (!keep(rows[i])) continue;
        // kept never runs ahead of i, so this overwrites only rows already tested. Rows after the
        // new combo_count keep old content and no longer belong to the list.
        rows[kept++] = rows[i];
    }
    const int32_t removed = count - kept;
    combo_count = kept;
    return removed;
}

// The gate for the code table: a digit above 9 would give a code outside it, and the limit k <= 7
// holds it to ten million entries. An empty list passes.
bool digits_only(int k) {
    if (k < 1 || k > 7) return false;
    const int32_t count = std::min(combo_count, combo_list.rows());
    const tcombo_row* rows = combo_list.data();
    for (int32_t i = 0; i < count; ++i)
        for (int j = 0; j < k; ++j)
            if (rows[i].bytes[static_cast<std::size_t>(j)] > 9) return false;
    return true;
}

int32_t code_of(const uint8_t* digits, int k) {
    // Reads the digits as one decimal number, so 0 0 7 becomes 7. With digits 0..9 the result lies
    // below power_of_ten(k) and can index the flags.
    int32_t code = 0;
    for (int j = 0; j < k; ++j) code = code * 10 + digits[j];
    return code;
}

// Rebuilds the list from the flagged codes, ascending, each as its k digits with leading zeros.
void rebuild_from_codes(const std::vector<uint8_t>& flags, int k) {
    int32_t n = 0;
    // Flags are 0 or 1, so their sum is the number of rows to make room for.
    for (const uint8_t f : flags) n += f;
    combo_list.ensure_rows(n);
    tcombo_row* rows = combo_list.data();
    int32_t r = 0;
    for (int32_t code = 0; code < static_cast<int32_t>(flags.size()); ++code) {
        if (!flags[static_cast<std::size_t>(code)]) continue;
        tcombo_row row;
        int32_t rest = code;
        // Peels digits off from the right, which restores leading zeros: code 7 with k = 3 becomes
        // 0 0 7.
        for (int j = k - 1; j >= 0; --j) {
            row.bytes[static_cast<std::size_t>(j)] = static_cast<uint8_t>(rest % 10);
            rest /= 10;
        }
        rows[r++] = row;
    }
    combo_count = n;
}

// The first k digits sorted ascending (insertion sort: at most seven of them).
void sort_digits(std::array<uint8_t, 7>& d, int k) {
    for (int i = 1; i < k; ++i)
        for (int j = i; j > 0 && d[static_cast<std::size_t>(j - 1)] > d[static_cast<std::size_t>(j)]; --j)
            std::swap(d[static_cast<std::size_t>(j - 1)], d[static_cast<std::size_t>(j)]);
}

int32_t power_of_ten(int k) {
    int32_t p = 1;
    for (int j = 0; j < k; ++j) p *= 10;
    return p;
}

// Flags the code of each bet's digits as `each` hands them out, then rebuilds the list.
template <class Each>
void convert_digits(int k, Each&& each) {
    // One flag per possible code, 1000 for k = 3. Bets that lead to the same digits set the same
    // flag, so repeats vanish without a search.
    std::vector<uint8_t> flags(static_cast<std::size_t>(power_of_ten(k)), 0);
    const int32_t count = std::min(combo_count, combo_list.rows());
    const tcombo_row* rows = combo_list.data();
    for (int32_t i = 0; i < count; ++i) {
        std::array<uint8_t, 7> digits{};
        std::copy_n(rows[i].bytes.begin(), k, digits.begin());
        each(digits,
             [&](const std::array<uint8_t, 7>& d) { flags[static_cast<std::size_t>(code_of(d.data(), k))] = 1; });
    }
    // Must come after the loop: it overwrites the rows the loop reads, and orderings can need more
    // rows than there were bets.
    rebuild_from_codes(flags, k);
}

bool convert_with_wait(zh_model& window, int k, bool orderings) {
    // Tested before the job starts, so the results of the two conversions can be ignored inside
    // it. The style test also refuses lotto types whose bets happen to hold nothing above 9.
    if (current_bet_style() != bet_text_style::digits || !digits_only(k)) {
        show_message(transform_texts::digits_only);
        return false;
    }
    run_long_job(transform_texts::converting, [&](job_control&) {
        if (orderings)
            bets_to_orderings(k);
        else
            bets_to_sorted(k);
    });
    refresh_bets(window);
    return true;
}

}  // namespace

std::string bad_bet_line_text(std::size_t line) { return "第" + std::to_string(line) + "行号码组有误，请正确填入"; }

removal_bets read_removal_lines(const std::vector<std::string>& lines, int k) {
    removal_bets out;
    // A bet_numbers has seven places, so a larger k must not reach the loop.
    const int numbers = std::clamp(k, 0, 7);
    for (std::size_t t = 0; t < lines.size(); ++t) {
        const std::string digits = digits_of(lines[t]);
        if (digits.empty()) continue;
        bet_numbers bet{};
        for (int j = 0; j < numbers; ++j) {
            const std::size_t at = 2 * static_cast<std::size_t>(j);
            // Only a number without any digit is an error; a single last digit still counts as
            // one. With k = 3, "01023" reads as 1, 2, 3, while "0102" is refused. Digits after the
            // first 2k are ignored.
            if (at >= digits.size()) {
                // Bets from earlier lines are dropped too, so a caller gets either the full set or
                // an error. The line number counts skipped lines as well, matching what the user
                // sees in the memo.
                out.bets.clear();
                out.error = bad_bet_line_text(t + 1);
                return out;
            }
            const std::string part = digits.substr(at, 2);
            bet[static_cast<std::size_t>(j)] = static_cast<uint8_t>(std::stoi(part));
        }
        out.bets.push_back(bet);
    }
    return out;
}

std::vector<std::string> digit_lines(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        std::string digits = digits_of(line);
        if (!digits.empty()) out.push_back(std::move(digits));
    }
    return out;
}

std::vector<std::string> read_removal_file(const std::string& path) {
    // The file is GBK, the same encoding save_removal_file writes, so a saved list loads again.
    std::vector<std::string> lines = read_gbk_lines(path, line_breaks::any);
    for (std::string& line : lines) line = trimmed(line);
    return lines;
}

std::string save_removal_file(const std::string& chosen, const std::vector<std::string>& lines) {
    const std::string name = with_extension(chosen, ".txt");
    std::string text;
    for (const std::string& line : lines) text += trimmed(line) + "\r\n";
    write_file_atomic(name, utf8_to_gbk(text));
    return name;
}

std::string removal_hint_line(int k) {
    std::string example;
    for (int j = 1; j <= k; ++j) example += (j > 1 ? " " : "") + format_ball_number(j);
    return "号码组格式如：" + example + "，当输完一条组号，可按回车键换行输入下一条组号。";
}

int32_t remove_equal_bets(const std::vector<bet_numbers>& bets, int k) {
    std::unordered_set<uint64_t> remove;
    remove.reserve(bets.size());
    // Both sides build their keys with the same k. Order matters: a typed 02 01 does not remove
    // the bet 01 02.
    for (const bet_numbers& b : bets) remove.insert(key_of(b.data(), k));
    return keep_bets([&](const tcombo_row& row) { return !remove.contains(key_of(row.bytes.data(), k)); });
}

int32_t remove_compound_neighbours(const std::vector<std::string>& compounds, int k) {
    // For each compound the first position (from 1) of each number's decimal text, 0 for none.
    std::vector<std::array<int32_t, 256>> first_at;
    // The positions are worked out once per compound, so testing a bet needs table lookups and no
    // text search. Lines with nothing but blanks give no table.
    for (const std::string& raw : compounds) {
        std::string line;
        for (const char c : raw)
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') line += c;
        if (line.empty()) continue;
        std::array<int32_t, 256> at{};
        for (int n = 0; n < 256; ++n) {
            const auto p = line.find(std::to_string(n));
            at[static_cast<std::size_t>(n)] = p == std::string::npos ? 0 : static_cast<int32_t>(p) + 1;
        }
        first_at.push_back(at);
    }
    return keep_bets([&](const tcombo_row& row) {
        // A repeated number would distort the span below: in the compound 13579 the bet 3 3 7 has
        // positions 2, 2, 4 and would pass for three neighbours.
        for (int a = 0; a < k; ++a)
            for (int b = a + 1; b < k; ++b)
                if (row.bytes[static_cast<std::size_t>(a)] == row.bytes[static_cast<std::size_t>(b)]) return true;
        for (const auto& at : first_at) {
            int32_t lo = INT32_MAX;
            int32_t hi = 0;
            bool all_present = true;
            for (int j = 0; j < k; ++j) {
                const int32_t p = at[row.bytes[static_cast<std::size_t>(j)]];
                if (p == 0) {
                    all_present = false;
                    break;
                }
                lo = std::min(lo, p);
                hi = std::max(hi, p);
            }
            // In the compound 13579 with k = 3, the bet 3 5 7 has positions 2, 3, 4, so 4 - 2 = 2
            // and it goes; 1 5 9 spans 5 - 1 = 4 and stays. The order of numbers within the bet
            // plays no part.
            if (all_present && hi - lo == k - 1) return false;
        }
        return true;
    });
}

bool bets_to_sorted(int k) {
    if (!digits_only(k)) return false;
    // The digits arrive by value, so sorting them leaves the list alone. 3 1 2 and 2 3 1 both flag
    // 123 and end as one bet.
    convert_digits(k, [k](std::array<uint8_t, 7> d, auto&& flag) {
        sort_digits(d, k);
        flag(d);
    });
    return true;
}

bool bets_to_orderings(int k) {
    if (!digits_only(k)) return false;
    convert_digits(k, [k](std::array<uint8_t, 7> d, auto&& flag) {
        // next_permutation stops after the highest ordering, so it has to start from the lowest or
        // the earlier ones would be missed. It also skips equal orderings: 1 1 2 gives 112, 121
        // and 211.
        sort_digits(d, k);
        do flag(d);
        while (std::next_permutation(d.begin(), d.begin() + k));
    });
    return true;
}

int32_t transform_map_row(const std::string& combo_text, int32_t item_index) {
    const int32_t rows = transform_map_set.record_count();
    if (combo_text == transform_texts::not_yet_drawn || item_index <= 0) return rows;
    return item_index <= rows ? item_index : 0;
}

void map_bets_back(int32_t map_row, int k) {
    // Row 0, transform_map_row's answer for no such row, ends here with the list unchanged.
    if (map_row < 1 || map_row > transform_map_set.record_count()) return;
    const tdm_record& map = transform_map_set.row(map_row);
    const int32_t count = std::min(combo_count, combo_list.rows());
    tcombo_row* rows = combo_list.data();
    for (int32_t i = 0; i < count; ++i) {
        std::array<int32_t, 7> mapped{};
        for (int j = 0; j < k; ++j) {
            const int n = rows[i].bytes[static_cast<std::size_t>(j)];
            mapped[static_cast<std::size_t>(j)] =
                n >= 1 && n < tdm_field_count ? map.fields[static_cast<std::size_t>(n)] : n;
        }
        // Mapping can upset the order: if field 3 holds 17 and field 8 holds 5, the bet 3 8
        // becomes 17 5 and is stored as 5 17.
        std::stable_sort(mapped.begin(), mapped.begin() + k);
        for (int j = 0; j < k; ++j)
            rows[i].bytes[static_cast<std::size_t>(j)] = static_cast<uint8_t>(mapped[static_cast<std::size_t>(j)]);
    }
}

bool n_zq_lczh(zh_model& window, const std::vector<std::string>& memo_lines) {
    const removal_bets read = read_removal_lines(memo_lines, work_main_count);
    if (!read.error.empty()) {
        show_message(read.error);
        return false;
    }
    // Reached only when every line was read, so a refused memo removes nothing.
    remove_equal_bets(read.bets, work_main_count);
    window.set_show_hit_column(0);
    refresh_bets(window);
    return true;
}

void n_lcfslh(zh_model& window, const std::vector<std::string>& memo_lines) {
    remove_compound_neighbours(memo_lines, work_main_count);
    window.set_show_hit_column(0);
    refresh_bets(window);
}

void n_dtoz(zh_model& window) { convert_with_wait(window, work_main_count, false); }

void n_ztod(zh_model& window) { convert_with_wait(window, work_main_count, true); }

void n_returntoysjg(zh_model& window) {
    // With index 0 the bets already hold original numbers, and mapping them would change them into
    // others.
    if (data_transform_index == 0) {
        show_message(transform_texts::already_original);
        return;
    }
    const zh_controls& c = window.controls();
    const auto found = std::find(c.cb_glqh_items.begin(), c.cb_glqh_items.end(), c.cb_glqh_text);
    // The index counts from 0 and is -1 when the text is not among the items; transform_map_row
    // then takes the last row.
    const int32_t index = found == c.cb_glqh_items.end() ? -1 : static_cast<int32_t>(found - c.cb_glqh_items.begin());
    map_bets_back(transform_map_row(c.cb_glqh_text, index), work_main_count);
    // Mapping leaves combo_count as it was, so the page is redrawn and the chime played without
    // going through refresh_bets.
    window.showzhpage();
    desktop().play_sound(bet_texts::chime);
}
