/*
 * Turns a plan's bet texts into memo lines and back, and carries those lines to the clipboard, a
 * file or the print folder. plan_bet_lines and read_plan_bets are opposite directions of one
 * layout and need the same digit_game flag: read with the wrong one, the bets of a line merge or
 * the numbers of a bet come apart. Saving and printing both take their text from
 * plan_bet_file_text, so the same lines give the same content in either place.
 */
#include "prediction/search_plan_bet_list.h"

#include <algorithm>
#include <unordered_set>

#include "combination/bet_list_file.h"
#include "combination/zh_bet_commands.h"
#include "platform/files.h"
#include "shell/memo_lines.h"
#include "store/settings.h"

namespace {

bool plan_is_digit(char c) { return c >= '0' && c <= '9'; }

std::string plan_line_without_trailing_blanks(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

std::vector<std::string> plan_bet_lines(const std::vector<std::string>& bets, bool digit_game, int32_t per_row) {
    std::vector<std::string> lines;
    if (digit_game) {
        // At least 1, because i % n below would otherwise divide by zero, and a negative value
        // cast to size_t would become a huge row length.
        const std::size_t n = static_cast<std::size_t>(std::max<int32_t>(1, per_row));
        std::string line;
        for (std::size_t i = 0; i < bets.size(); ++i) {
            // With n = 5 and 12 bets the breaks fall before i = 5 and i = 10, giving lines of 5, 5
            // and 2; i != 0 prevents an empty first line.
            if (i != 0 && i % n == 0) {
                lines.push_back(plan_line_without_trailing_blanks(line));
                line.clear();
            }
            line += bets[i];
            line += ' ';
        }
        line = plan_line_without_trailing_blanks(line);
        // An empty bet list gives no line at all.
        if (!line.empty()) lines.push_back(line);
        return lines;
    }
    for (const std::string& bet : bets) {
        if (bet.empty()) continue;
        std::string line;
        // "010203" becomes "01 02 03"; the step of 2 relies on two digits a number.
        for (std::size_t i = 0; i < bet.size(); i += 2) {
            if (i != 0) line += ' ';
            line += bet.substr(i, 2);
        }
        lines.push_back(line);
    }
    return lines;
}

std::string plan_bet_count_text(std::size_t count) { return "计划组号：" + std::to_string(count) + "注"; }

std::vector<std::string> read_plan_bets(const std::vector<std::string>& lines, bool digit_game) {
    std::vector<std::string> bets;
    for (const std::string& line : lines) {
        std::string run;
        for (const char c : line) {
            if (plan_is_digit(c)) {
                // In lotto games blanks do not end the run, so "01 02 03" comes back as "010203";
                // in digit games "123 456" gives two bets.
                run += c;
            } else if (digit_game && !run.empty()) {
                bets.push_back(run);
                run.clear();
            }
        }
        if (!run.empty()) bets.push_back(run);
    }
    return bets;
}

std::vector<std::string> plan_bets_without(const std::vector<std::string>& bets,
                                           const std::vector<std::string>& removed) {
    // Whole texts are compared, so "123" does not remove "0123", while every repeat of a removed
    // bet goes.
    const std::unordered_set<std::string> gone(removed.begin(), removed.end());
    std::vector<std::string> kept;
    for (const std::string& bet : bets)
        if (!gone.contains(bet)) kept.push_back(bet);
    return kept;
}

std::string plan_bet_clipboard_text(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i != 0) text += "\r\n";
        text += lines[i];
    }
    return text;
}

std::string plan_bet_file_text(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

int32_t plan_bets_per_row() {
    const int32_t n = cpdatainfo.i_zhgl_zh_count_per_row;
    return n < 1 ? 5 : n;
}

bool plan_digit_game() { return current_bet_style() == bet_text_style::digits; }

std::string save_plan_bet_file(const std::string& chosen, const std::vector<std::string>& lines) {
    const std::string path = bet_file_name(chosen);
    write_file_atomic(path, plan_bet_file_text(lines));
    return path;
}

std::vector<std::string> load_plan_bet_file(const std::string& path) { return memo_lines(read_file_bytes(path)); }

std::string write_plan_bet_printout(const std::vector<std::string>& lines) {
    const std::string path = print_folder() + "/temppadnote.txt";
    write_file_atomic(path, plan_bet_file_text(lines));
    return path;
}
