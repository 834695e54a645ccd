/*
 * Carries out the menu operations on the bet list held in the globals combo_list and combo_count,
 * and on the forecast row kept in work_set. A grid row is first turned into a bet number counted
 * from 1 by bet_of_grid_row, where 0 means no usable choice and ends in a message. Typed text and
 * loaded files are converted into local values before the list is touched, so a failed conversion
 * leaves it as it was. Saving, copying and printing share current_bet_format and write no more
 * rows than combo_list has.
 */
#include "combination/zh_bet_commands.h"

#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "combination/zh_capacity.h"
#include "combination/zh_desktop.h"
#include "platform/errors_shown.h"
#include "shell/desktop.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/settings.h"
#include "store/tdm_record.h"
#include "platform/checked_int.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "shell/text_numbers.h"

namespace {

// The k numbers of the editor's text: the part before each "-", the rest for the last.
std::array<uint8_t, tcombo_row::size> parse_bet(const std::string& text, int k) {
    // Bytes past the first k stay 0; with k = 3 the text "01-07-12" gives 1, 7, 12.
    std::array<uint8_t, tcombo_row::size> bytes{};
    std::string rest = text;
    for (int j = 0; j < k; ++j) {
        std::string part;
        if (j < k - 1) {
            const auto dash = rest.find('-');
            part = dash == std::string::npos ? std::string() : rest.substr(0, dash);
            rest = dash == std::string::npos ? rest : rest.substr(dash + 1);
        } else {
            // The last number takes the whole remainder, so a surplus "-" reaches the conversion
            // instead of being dropped silently.
            part = rest;
        }
        bytes[static_cast<std::size_t>(j)] = checked_byte(text_to_int(trimmed(part)));
    }
    return bytes;
}

bool large_text_confirmed() {
    // Exactly 2,000,000 bets still pass without a question.
    if (combo_count <= large_text_bets) return true;
    return ask_yes_no("投注结果共有" + std::to_string(combo_count) +
                      "注，生成它的文本要占用很多内存和时间，是否继续？");
}

}  // namespace

int32_t forecast_row() {
    // Searched from the end because forecast_record appends the row there; if several rows carried
    // the issue, the last would be found.
    for (int32_t r = work_set.record_count(); r >= 1; --r)
        if (work_set.row(r).fields[0] == forecast_issue) return r;
    return 0;
}

tdm_record& forecast_record() {
    int32_t row = forecast_row();
    if (row == 0) {
        work_set.append();  // a clean row at the end
        row = work_set.rec_no();
    }
    return work_set.row(row);
}

void delete_forecast_row() {
    const int32_t row = forecast_row();
    if (row == 0) return;
    const t_s_dm::cursor_state cursor = work_set.save_cursor();
    // The delete works at the cursor, so the cursor has to stand on the forecast row first.
    work_set.set_rec_no(row);
    work_set.delete_row(false);
    t_s_dm::cursor_state back = cursor;
    // One record fewer can leave the saved row past the end: with 100 records and the cursor on
    // row 100, it goes back to row 99.
    back.row = std::min(cursor.row, work_set.record_count());
    work_set.restore_cursor(back);
}

history_snapshot history_for_plan_job() {
    delete_forecast_row();
    return work_set_snapshot();
}

std::string print_folder() {
    // The static runs this once per process. A failure is kept as an empty string, so later calls
    // throw as well instead of trying again.
    static const std::string folder = [] {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "orvanta-print-XXXXXX").string();
        if (ec) pattern = "/tmp/orvanta-print-XXXXXX";
        // mkdtemp replaces the X's inside pattern itself, so pattern holds the real folder name
        // once the call succeeds.
        return ::mkdtemp(pattern.data()) ? pattern : std::string();
    }();
    if (folder.empty()) throw io_error("无法建立打印文件的文件夹");
    return folder;
}

// For k = 3 the result is "!99-99-99;1;_".
std::string bet_entry_mask(int k) {
    std::string mask = "!";
    for (int j = 0; j < k; ++j) mask += j + 1 < k ? "99-" : "99";
    return mask + ";1;_";
}

std::string bet_entry_text(const tcombo_row& row, int k) {
    std::string text;
    for (int j = 0; j < k; ++j) {
        if (j > 0) text += '-';
        text += format_ball_number(row.bytes[static_cast<std::size_t>(j)]);
    }
    return text;
}

// Returns a new value per call, so copy_bets and print_bets can change a field of theirs without
// affecting other output.
bet_text_format current_bet_format() {
    bet_text_format f;
    f.style = current_bet_style();
    f.k = work_main_count;
    f.per_line = bets_per_line();
    return f;
}

// Call this after combo_count has its new value, since the label is built from it here.
void refresh_bets(zh_model& window) {
    window.controls().l_zhgl_tzresult = "投注结果：共" + std::to_string(combo_count) + "注";
    window.showzhpage();
    desktop().play_sound(bet_texts::chime);
}

// ---- File, clipboard, printout ----

void save_bets(zh_model& window) {
    const auto chosen = messages().choose_save_file(bet_texts::save_title, bet_texts::file_filter, working_folder());
    if (chosen) save_bets_to(window, *chosen);
}

void save_bets_to(zh_model&, const std::string& chosen) {
    guarded([&] {
        const std::string name = bet_file_name(chosen);
        const bet_text_format format = current_bet_format();
        // Held to the rows the list really has, so a larger combo_count cannot make the job read
        // past them.
        const int32_t count = std::min(combo_count, combo_list.rows());
        run_long_job(bet_texts::saving, [&](job_control& control) {
            control.set_total(count);
            save_bet_file(name, combo_list, count, format, &control);
        });
    });
}

void load_bets(zh_model& window) {
    const auto chosen = messages().choose_open_file(bet_texts::load_title, bet_texts::file_filter, working_folder());
    if (chosen) load_bets_from(window, *chosen);
}

void load_bets_from(zh_model& window, const std::string& path) {
    guarded([&] {
        std::optional<bet_file_content> read;
        // Style and number count are taken before the job starts, so one setting applies to the
        // whole file.
        const bet_text_style style = current_bet_style();
        const int k = work_main_count;
        const bool completed = run_long_job(
            bet_texts::loading, [&](job_control& control) { read = read_bet_file(path, k, style, &control); });
        // The rows were read into a local, so stopping here keeps the current list and its count
        // together.
        if (!completed || !read) return;
        combo_list = std::move(read->rows);
        combo_count = read->count;
        window.bets_handed_over();  // loaded, no hit column, the label, page 1, 继续过滤
        desktop().play_sound(bet_texts::chime);
    });
}

void copy_bets(zh_model&) {
    if (!large_text_confirmed()) return;
    bet_text_format f = current_bet_format();
    // Only the clipboard text switches this off; files and printouts keep the value from
    // current_bet_format.
    f.end_short_line = false;
    desktop().to_clipboard(bet_text(combo_list, std::min(combo_count, combo_list.rows()), f));
}

std::string separator_of(const std::string& choice) {
    if (choice == "无") return "";
    if (choice == "空格") return " ";
    return choice;
}

void print_bets(zh_model&, const std::string& separator) {
    guarded([&] {
        if (!large_text_confirmed()) return;
        bet_text_format f = current_bet_format();
        f.separator = separator;
        const std::string path = print_folder() + "/temppadnote.txt";
        save_bet_file(path, combo_list, std::min(combo_count, combo_list.rows()), f);
        desktop().show_text_file("打印组号", path);
    });
}

void set_bets_per_line(const std::string& text) {
    guarded([&] {
        const int32_t v = text_to_int(trimmed(text));
        // Thrown before the assignment, so a refused value leaves the previous setting in force.
        if (v < 1) throw range_error("每排注数必须大于0");
        cpdatainfo.i_zh_count_per_row = v;
    });
}

// ---- The forecast area ----

int32_t bet_of_grid_row(const zh_model& window, int32_t grid_row) {
    if (grid_row < 1) return 0;
    // On page 3, grid row 5 is bet 2 * 10000 + 5 = 20005. The product is formed in 64 bits, and
    // the range check comes before the cast back.
    const int64_t bet = (static_cast<int64_t>(window.cur_page()) - 1) * bets_per_page + grid_row;
    return bet >= 1 && bet <= combo_count && bet <= combo_list.rows() ? static_cast<int32_t>(bet) : 0;
}

bool forecast_row_present() { return forecast_row() != 0; }

void add_to_forecast(zh_model& window, int32_t grid_row) {
    const int32_t bet = bet_of_grid_row(window, grid_row);
    if (bet == 0) {
        show_message(bet_texts::choose_a_bet);
        return;
    }
    std::vector<int32_t> numbers;
    for (int p = 1; p <= work_main_count; ++p)
        numbers.push_back(combo_list[bet].bytes[static_cast<std::size_t>(p - 1)]);
    write_forecast_row(numbers);
    // write_forecast_row does not tell the chart pages, so it is done here, once the row is
    // complete.
    zh_desktop().chart_pages_draws_changed();
}

void write_forecast_row(const std::vector<int32_t>& numbers) {
    const int k = static_cast<int>(numbers.size());
    // Saved before forecast_record is called, because that may append a row and leave the cursor
    // on it.
    const t_s_dm::cursor_state cursor = work_set.save_cursor();
    tdm_record& r = forecast_record();
    for (int p = 1; p <= k; ++p) r.fields[static_cast<std::size_t>(p)] = numbers[static_cast<std::size_t>(p - 1)];
    // With six numbers, fields 1 to 6 hold them, field 7 holds 1 and field 8 holds 2; field 0 is
    // the issue by which forecast_row finds the row again.
    r.fields[static_cast<std::size_t>(k + 1)] = 1;
    r.fields[static_cast<std::size_t>(k + 2)] = 2;
    r.fields[0] = forecast_issue;
    work_set.restore_cursor(cursor);  // not posted: the working draws change in memory only
}

void clear_forecast(zh_model&) {
    // The chart pages are told of a change only when there is a row to delete.
    if (forecast_row() == 0) return;
    delete_forecast_row();
    zh_desktop().chart_pages_draws_changed();
}

// ---- One bet ----

void add_bet(zh_model& window, const std::string& text) {
    guarded([&] {
        const auto bytes = parse_bet(text, work_main_count);  // all converted before the list changes
        if (!bet_list_has_room(static_cast<int64_t>(combo_count) + 1)) return;
        // The row must exist before it is written, and combo_count rises only once the bet is in
        // it.
        combo_list.ensure_rows(static_cast<int64_t>(combo_count) + 1);
        combo_list[combo_count + 1].bytes = bytes;
        ++combo_count;
        refresh_bets(window);
    });
}

void delete_bet(zh_model& window, int32_t grid_row) {
    const int32_t bet = bet_of_grid_row(window, grid_row);
    if (bet == 0) {
        show_message(bet_texts::choose_to_delete);
        return;
    }
    tcombo_row* rows = combo_list.data();
    // The pointer counts from 0 and bet from 1, so rows + bet is the bet after the deleted one.
    // Deleting bet 2 of 5 moves the elements 2..4 to 1..3.
    std::move(rows + bet, rows + combo_count, rows + bet - 1);  // every later bet moves up with its hit count
    --combo_count;
    refresh_bets(window);
}

void modify_bet(zh_model& window, int32_t grid_row, const std::string& text) {
    const int32_t bet = bet_of_grid_row(window, grid_row);
    if (bet == 0) {
        show_message(bet_texts::choose_to_modify);
        return;
    }
    guarded([&] {
        const int k = work_main_count;
        // Converted before the row is touched, so text that is refused leaves the bet unchanged.
        const auto bytes = parse_bet(text, k);
        tcombo_row& row = combo_list[bet];
        std::copy_n(bytes.begin(), k, row.bytes.begin());  // the hit count stays
        // The number of bets is the same, so the count label needs no update and refresh_bets is
        // not used.
        window.showzhpage();
        desktop().play_sound(bet_texts::chime);
    });
}
