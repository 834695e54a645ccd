/*
 * Keeps a builder's list of condition lines in step with their sub-formulas, which are paired by
 * index in s_, while selected_ and label_ follow that list. Opening replaces the list from the
 * hand-over; a click passes the line's text to the kind's load_line; add and replace meet in
 * put_line, which runs check before build_line. Text is UTF-8 in memory and GBK in the settings
 * files. The free functions at the end cut lines into pieces and build the argument lists that the
 * kinds put into their formulas.
 */
#include "combination/adv_builder.h"

#include <charconv>
#include <filesystem>

#include "platform/dialog_folder.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/text_codec.h"
#include "platform/text_lines.h"

namespace {

constexpr const char* bet_file_filter = "投注结果文件(*.txt)|*.txt";

// A file chooser's answer; the chosen file's folder is where the next one opens.
std::optional<std::string> noted(std::optional<std::string> chosen) {
    if (chosen) note_chosen_file(*chosen);
    return chosen;
}

std::vector<std::string> text_file_lines(const std::string& file) { return read_gbk_lines(file, line_breaks::any); }

}  // namespace

void adv_builder::show(const adv_condition& handed_in) {
    s_ = parse_adv_condition(handed_in, s_);
    // An index from the previous showing would point into a list that has just been replaced.
    selected_ = -1;
    reset_controls();
}

void adv_builder::set_label(int32_t number) { label_ = std::to_string(number) + "/" + std::to_string(s_.lines.size()); }

void adv_builder::click_line(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(s_.lines.size())) return;
    selected_ = index;
    load_line(s_.lines[static_cast<std::size_t>(index)]);
    set_label(index + 1);
}

bool adv_builder::put_line(bool replacing) {
    // The selection is tested before the kind's own checks, so a replace without a target reports
    // that first and build_line is not reached.
    if (replacing && (selected_ < 0 || s_.lines.empty())) {
        show_message(std::string(adv_replace_unselected_text));
        return false;
    }
    if (!check(replacing)) return false;
    adv_line line = build_line();
    if (!replacing) {
        append_line(std::move(line));
        return true;
    }
    const auto at = static_cast<std::size_t>(selected_);
    s_.lines[at] = std::move(line.text);
    // close() empties the sub-formulas but leaves the lines, so the slots are brought back to one
    // per line before one is indexed.
    s_.line_formulas.resize(s_.lines.size());
    s_.line_formulas[at] = std::move(line.formula);
    set_label(selected_ + 1);
    return true;
}

void adv_builder::append_line(adv_line line) {
    s_.lines.push_back(std::move(line.text));
    // The new line is already in the list, so this resize creates its slot, and back() is that
    // slot even if earlier ones were missing.
    s_.line_formulas.resize(s_.lines.size());
    s_.line_formulas.back() = std::move(line.formula);
    set_label(static_cast<int32_t>(s_.lines.size()));
}

void adv_builder::delete_line() {
    if (selected_ < 0 || s_.lines.empty()) return;
    const int32_t k = selected_;
    s_.lines.erase(s_.lines.begin() + k);
    // After close() there may be no slot for this line, and erasing past the end would be
    // undefined.
    if (static_cast<std::size_t>(k) < s_.line_formulas.size()) s_.line_formulas.erase(s_.line_formulas.begin() + k);
    const auto remaining = static_cast<int32_t>(s_.lines.size());
    // The line that took the deleted one's place, unless it was the last but one; then the one before.
    selected_ = remaining == 0 ? -1 : (remaining > k + 1 ? k : k - 1);
    // Loads the newly selected line into the value controls, replacing what was entered there.
    if (selected_ >= 0) click_line(selected_);
    // Needed when nothing is selected, since click_line is then skipped: -1 + 1 puts 0 in front of
    // the slash, as in "0/0".
    set_label(selected_ + 1);
}

void adv_builder::clear_lines() {
    s_.lines.clear();
    s_.line_formulas.clear();
    selected_ = -1;
    label_ = "0/0";
}

void adv_builder::save_file() const {
    // The save proposes the kind's name as the file name.
    const auto chosen = noted(messages().choose_save_file(std::string(fsf_save_title), std::string(fsf_filter),
                                                          (std::filesystem::path(dialog_folder()) / kind_).string()));
    if (chosen) save_to(*chosen);
}

void adv_builder::save_to(const std::string& chosen) const {
    write_file_atomic(fsf_file_name(chosen), utf8_to_gbk(fsf_text(s_)));
}

void adv_builder::load_file() {
    const auto chosen =
        noted(messages().choose_open_file(std::string(fsf_open_title), std::string(fsf_filter), dialog_folder()));
    if (chosen) load_from(*chosen);
}

bool adv_builder::load_from(const std::string& file) {
    std::optional<adv_settings> read = parse_fsf(gbk_to_utf8(read_file_bytes(file)));
    if (!read) {
        show_message(fsf_damaged_text(file));
        return false;
    }
    s_ = std::move(*read);
    // The old index belonged to the list that was just replaced.
    selected_ = -1;
    return true;
}

std::optional<series_analysis_request> adv_builder::filter_assistant_request() const {
    if (assistant_needs_line() && (selected_ < 0 || s_.lines.empty())) {
        show_message(std::string(adv_assistant_unselected_text));
        return std::nullopt;
    }
    series_analysis_request r = assistant();
    r.formula_text = r.formula;
    // The export of the series as a condition is not offered for the assistant's series.
    r.filter_export_enabled = false;
    return r;
}

void adv_builder::filter_assistant() const {
    if (const auto request = filter_assistant_request()) ask<series_analysis_request>(*request);
}

// ---- Helpers of the kinds ----

std::string keep_head(bool retain) { return retain ? "K-" : "D-"; }

std::string keep_formula(std::string formula, bool retain) { return retain ? formula : formula + "=0"; }

// Only the first character decides: an empty line, or one with another head, counts as 保留.
bool line_retains(const std::string& line) { return line.empty() || line.front() != 'D'; }

std::string line_body(const std::string& line) {
    // The head is two bytes and the closing ";" one, hence size - 3: "K-01,2,3:1;" gives
    // "01,2,3:1". Shorter text would make the subtraction wrap.
    return line.size() < 3 ? std::string() : line.substr(2, line.size() - 3);
}

// Gives one piece more than there are separators: "1,,2" yields "1", "" and "2". Empty text yields
// one empty piece, so callers can read the first piece without a test.
std::vector<std::string> split_text(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    while (true) {
        const std::size_t end = text.find(separator, from);
        pieces.emplace_back(text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
        if (end == std::string_view::npos) return pieces;
        from = end + 1;
    }
}

std::string digits_in(std::string_view text) {
    std::string out;
    // Walking the digits instead of the text sorts them and drops repeats: "5305" gives "035".
    for (char d = '0'; d <= '9'; ++d)
        if (text.find(d) != std::string_view::npos) out += d;
    return out;
}

// The leading comma lets the result follow an expression directly: "035" gives ",0,3,5", which
// extends "in(z_num1" to "in(z_num1,0,3,5". Empty text adds nothing.
std::string comma_each(const std::string& text) {
    std::string out;
    for (const std::string& c : characters_of(text)) out += "," + c;
    return out;
}

std::vector<std::string> characters_of(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t len = utf8_sequence_length(static_cast<unsigned char>(text[at]));
        // substr stops at the end of the text, so a sequence cut short there yields the bytes that
        // are left and the loop ends.
        out.push_back(text.substr(at, len));
        at += len;
    }
    return out;
}

void tick_counts(check_items& counts, const std::string& text) {
    counts.untick_all();
    for (const std::string& piece : split_text(text, ',')) {
        std::size_t i = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), i);
        // The number serves as the item's index and must fill the whole piece: with four items,
        // "0,2" ticks the first and third, while "4", "1x" and an empty piece are skipped.
        if (!piece.empty() && error == std::errc() && end == piece.data() + piece.size() && i < counts.size())
            counts.tick(i, true);
    }
}

std::string count_list(const check_items& counts) {
    std::string out;
    for (const std::size_t i : counts.ticked_indexes()) out += "," + counts.text(i);
    return out;
}

std::optional<std::vector<std::string>> bet_file_for_import(const check_items& counts) {
    if (!counts.any_ticked()) {
        show_message("导入文件前请先选择好匹配个数!");
        return std::nullopt;
    }
    const auto chosen =
        noted(messages().choose_open_file(std::string(fsf_open_title), bet_file_filter, dialog_folder()));
    if (!chosen) return std::nullopt;
    return text_file_lines(*chosen);
}
