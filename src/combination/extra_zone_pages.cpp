/*
 * Carries out the commands of the two second-zone filter pages and the double-zone page. A filter
 * run reads the page's ticks, value sets and custom conditions and puts what passes into the
 * shared result list, which the double-zone page then pairs with the main-zone bets. A chosen
 * result can be written to the forecast row of work_set, and a later filter click first removes
 * that row instead of filtering. Runs and file loads build their outcome completely before they
 * replace what the page holds, so a refusal or an error leaves the earlier content in place.
 */
#include "combination/extra_zone_pages.h"

#include <algorithm>

#include "combination/condition_dialogs.h"
#include "combination/condition_lines.h"
#include "combination/condition_list_edits.h"
#include "combination/custom_conditions.h"
#include "combination/extra_zone_context.h"
#include "combination/prize_check.h"
#include "combination/zh_capacity.h"
#include "combination/subcond_file.h"
#include "combination/zh_bet_commands.h"
#include "combination/zh_desktop.h"
#include "platform/errors_shown.h"
#include "shell/desktop.h"
#include "combination/zh_model.h"
#include "store/draw_tables.h"
#include "store/formula_text.h"
#include "store/issue_row.h"
#include "store/lottery_types.h"
#include "store/row_restore.h"
#include "store/tdm_record.h"
#include "platform/app_dir.h"
#include "platform/checked_int.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/text_codec.h"
#include "shell/text_numbers.h"

namespace {

std::string save_folder() { return app_path("save"); }

// The extension is passed with its dot: ".lzh" ends the text in "(*.lzh)|*.lzh", the shown part
// before the bar and the pattern after it.
std::string condition_filter(const char* extension) {
    return extra_zone_label() + "过滤条件格式文件(*" + extension + ")|*" + extension;
}
std::string save_title() { return "保存" + extra_zone_label() + "过滤条件"; }
std::string open_title() { return "打开" + extra_zone_label() + "过滤条件存储文件"; }

// The forecast row, appended when there is none; its main fields 1..k when it is new or asked.
tdm_record& forecast_record(bool set_mains_always) {
    int32_t row = forecast_row();
    const bool fresh = row == 0;
    if (fresh) {
        // Appending makes the new row current, so its number is read before the cursor goes back;
        // the user's current row stays where it was.
        const t_s_dm::cursor_state cursor = work_set.save_cursor();
        work_set.append();
        row = work_set.rec_no();
        work_set.restore_cursor(cursor);
    }
    tdm_record& r = work_set.row(row);
    // The numbers 1..k stand in for main numbers when the caller supplies only the second zone. An
    // existing forecast row keeps its own main numbers unless the caller asks for the overwrite.
    if (fresh || set_mains_always)
        for (int p = 1; p <= work_main_count; ++p) r.fields[static_cast<std::size_t>(p)] = p;
    r.fields[0] = forecast_issue;
    return r;
}

// Any box other than blue leads to the second-zone page's list.
tselfzb& list_of(zh_list box) { return box == zh_list::blue ? blue_indicator_conds : extra_indicator_conds; }

// Entry i of the list, counted from 1, and line i - 1 of the box describe the same condition. The
// delete and modify commands find an entry by its line, so both are rebuilt together, and the
// change is announced once after both are filled.
void put_customs(zh_model& w, zh_list box, const std::vector<tselfzbnode>& customs) {
    tselfzb& list = list_of(box);
    list.count = 0;
    std::vector<std::string>& lines = w.lines(box);
    lines.clear();
    for (const tselfzbnode& e : customs) {
        list.append(e);
        lines.push_back(indicator_condition_line(e, custom_line_form::loaded));
    }
    w.notify(zh_changed::conditions);
}

// The set's values ticked in the value picker on the formula, over the working draws from their
// newest row; the set unchanged when the formula does not compile or the picker is cancelled.
void pick_values(value_list& set, const char* formula, const char* name) {
    // The request and the picker work with the newest row as the current one; the guard object
    // gives the earlier row back on the early returns too.
    const row_restore keep(work_set);
    work_set.last();
    const std::vector<int32_t> ticked(set.begin(), set.end());
    const auto request = values_request(formula, name, ticked, true);
    if (!request) return;
    const auto picked = ask<value_choice_request>(*request);
    if (picked) set.assign(picked->values);
}

// A run compiles its custom conditions before it looks for the forecast row: the message of the
// first one that does not compile, or nothing.
std::string compile_error_of(const tselfzb& list) {
    // The context refuses m below 1 with a range_error, so a type with no second-zone numbers is
    // compiled as if it had one.
    extra_zone_context at(work_set, candidate_issue, work_main_count, std::max(work_extra_count, 1));
    return at.compile(list).error;
}

// Row i holds the formula and the caption for value set i of blue_cond_values, so the two orders
// must stay the same.
constexpr const char* blue_set_formulas[5][2] = {{"f_num1%3", "蓝号除3余数"},
                                                 {"f_num1%4", "蓝号除4余数"},
                                                 {"f_num1%5", "蓝号除5余数"},
                                                 {"zf(f_num1)", "蓝号振幅"},
                                                 {"ylz(f_num1)", "蓝号遗漏"}};

// The caller has built the bytes before this runs, so an error while building them never reaches
// the file on disk.
void write_condition_file(const std::string& chosen, const char* extension, const std::string& bytes) {
    write_file_atomic(with_extension(chosen, extension), bytes);
}

}  // namespace

// Looked up at each call, so captions and file filters follow a change of the lottery type.
std::string extra_zone_label() { return lottery_types[cur_lottery_type].extra_label; }

// i runs 0..4, the rows of the formula table, although the value sets themselves go on to 29.
void pick_blue_values(int i) {
    const auto at = static_cast<std::size_t>(i);
    pick_values(blue_cond_values().at(at), blue_set_formulas[at][0], blue_set_formulas[at][1]);
}

// The set, the formula and the name share one index; at() throws for an index outside one of the
// tables before a picker opens.
void pick_extra_values(int i) {
    const auto at = static_cast<std::size_t>(i);
    pick_values(extra_cond_values().at(at), sub_condition_formulas.at(at), sub_condition_names.at(at));
}

void add_extra_condition(zh_model& w, zh_list box) {
    tselfzb& list = list_of(box);
    // Checked before the dialogs, so the user does not pick an indicator and its values for a list
    // that cannot take them. Cancelling either dialog later leaves the list as it was.
    if (list.full()) {
        show_message(custom_indicator_full_text());
        return;
    }
    indicator_pick_request pick{.choose_mode = 2};
    pick.caption = "指标选择(请选择只与" + extra_zone_label() + "相关的指标)";
    const auto indicator = zh_dialogs().indicator.run(pick);
    if (!indicator) return;
    const std::string formula = strip_spaces(indicator->code);
    const std::string name = trimmed(indicator->name);
    const row_restore keep(work_set);
    work_set.last();
    auto request = values_request(formula, name);
    if (!request) return;
    request->tolerance = false;
    const auto picked = ask<value_choice_request>(*request);
    if (!picked) return;
    tselfzbnode e;
    e.formula = formula;
    // An indicator without a name is listed under its formula, so the line is never blank.
    e.caption = name.empty() ? formula : name;
    e.tolerance = picked->tolerance ? 1 : 0;
    e.values.assign(picked->values);
    // The line must be made before the next call, which moves e away.
    const std::string line = indicator_condition_line(e, custom_line_form::tab);
    w.add_indicator_condition(box, std::move(e), line);
}

void delete_extra_condition(zh_model& w, zh_list box, int line) {
    tselfzb& list = list_of(box);
    if (line < 0 || line >= list.count) {
        show_message("请先在自定义指标列表框中选择一项要删除的条件");
        return;
    }
    remove_lines(list, {line});
    std::vector<std::string>& lines = w.lines(box);
    lines.clear();
    // Every remaining line is written anew from its entry, so lines still in the form a file load
    // gave them change to the tab form as well.
    for (int32_t i = 1; i <= list.count; ++i) lines.push_back(indicator_condition_line(list[i], custom_line_form::tab));
    w.notify(zh_changed::conditions);
}

// Button 0 adds and ignores the line, button 1 deletes, and any other number modifies.
void custom_list_action(zh_model& w, zh_list box, int button, int line) {
    if (button == 0)
        add_extra_condition(w, box);
    else if (button == 1)
        delete_extra_condition(w, box, line);
    else
        modify_extra_condition(w, box, line);
}

void modify_extra_condition(zh_model& w, zh_list box, int line) {
    tselfzb& list = list_of(box);
    if (line < 0 || line >= list.count) {
        show_message(custom_modify_unselected_text);
        return;
    }
    // A reference into the list: the entry is changed in place, but only after the picker was
    // confirmed. Its formula is not editable here; values, tolerance and caption are.
    tselfzbnode& e = list[line + 1];
    const std::vector<int32_t> stored(e.values.begin(), e.values.end());
    auto request = values_request(e.formula, e.caption, stored, true);  // on the current row, as it is
    if (!request) return;
    request->tolerance = e.tolerance == 1;
    const auto picked = ask<value_choice_request>(*request);
    if (!picked) return;
    e.values.assign(picked->values);
    e.tolerance = picked->tolerance ? 1 : 0;
    // Clearing the name in the picker brings back the formula as the caption.
    e.caption = picked->name.empty() ? e.formula : picked->name;
    w.lines(box).at(static_cast<std::size_t>(line)) = indicator_condition_line(e, custom_line_form::tab);
    w.notify(zh_changed::conditions);
}

// ---- The blue-number page ----

void blue_page_model::reset(zh_model& w) {
    // The ticks and the custom conditions go; the value sets and the result list are not cleared
    // here. The reset button adds the result list to this.
    state.untick_all(type_extra_max);
    blue_indicator_conds.count = 0;
    w.lines(zh_list::blue).clear();
    w.notify(zh_changed::conditions);
}

void blue_page_model::b_lhgl_resetClick(zh_model& w) {
    reset(w);
    // The list is shared, so after this the double-zone page has no second-zone results to match
    // either.
    extra_result_count() = 0;
    result_lines.clear();
}

void blue_page_model::b_bluefilterClick(zh_model& w) {
    guarded([&] {
        // With a forecast row present, the click only clears it and says so; the user has to click
        // again to filter. A custom condition that does not compile ends the click earlier, and
        // the forecast row then stays.
        if (forecast_row() != 0) {
            if (const std::string error = compile_error_of(blue_indicator_conds); !error.empty()) {
                show_message(error);
                return;
            }
            clear_forecast(w);  // the bet list's 清除预测区, which tells the chart pages
            show_message(blue_texts::forecast_cleared);
            return;
        }
        const blue_run_outcome out =
            run_blue_filter(state, blue_cond_values(), blue_indicator_conds, work_set, work_main_count, type_extra_max);
        if (!out.error.empty()) {
            show_message(out.error);
            return;
        }
        // Reached only after a successful run, so a refused one keeps the previous results and
        // their lines.
        extra_result_count() = 0;
        result_lines.clear();
        for (const uint8_t n : out.passing) {
            append_extra_result(n);
            // n_lhgl_1Click later converts this text back to the number, so the line must remain
            // readable as an integer once trimmed.
            result_lines.push_back(blue_run_line(n));
        }
        result_label = blue_result_label(extra_result_count());
    });
}

// Rebuilds the lines from the shared list after an edit, showing the first number of each row.
// They then hold the plain number and no longer the form a run gave them.
void blue_page_model::show_results() {
    result_lines.clear();
    for (int32_t r = 1; r <= extra_result_count(); ++r) result_lines.push_back(std::to_string(extra_result(r)[0]));
}

void blue_page_model::b_spec_addClick(const std::string& number) {
    guarded([&] {
        // Text that is not a number throws here, before the list is touched.
        const uint8_t n = checked_byte(text_to_int(trimmed(number)));
        if (!append_extra_result(n)) {
            show_message(blue_texts::list_full);
            return;
        }
        show_results();
    });
}

void blue_page_model::b_spec_deleteClick(int line) {
    if (line < 0 || line >= extra_result_count()) {
        show_message(blue_texts::choose_to_delete);
        return;
    }
    remove_extra_result(line + 1);
    show_results();
}

void blue_page_model::n_lhgl_1Click(int line) {
    // The bound is the count of shown lines, not of results, because the number is taken from the
    // shown text.
    if (line < 0 || line >= static_cast<int>(result_lines.size())) {
        show_message(blue_texts::choose_a_number);
        return;
    }
    guarded([&] {
        const int32_t n = text_to_int(trimmed(result_lines[static_cast<std::size_t>(line)]));
        // The text is converted first, so a bad line does not leave a new forecast row behind.
        // Passing true resets the main fields to 1..k even in an existing row.
        tdm_record& r = forecast_record(true);
        // Field 0 is the issue and fields 1..k the main numbers; with five main numbers the
        // second-zone number goes to field 6.
        r.fields[static_cast<std::size_t>(work_main_count + 1)] = n;
    });
}

void blue_page_model::n_lhgl_2Click() { delete_forecast_row(); }

void blue_page_model::b_lhgl_savecondClick() {
    const auto chosen = messages().choose_save_file(save_title(), condition_filter(".lzh"), save_folder());
    // Cancelling the dialog yields no path, and nothing is written.
    if (chosen) save_to(*chosen);
}

void blue_page_model::b_lhgl_loadcondClick(zh_model& w) {
    const auto chosen = messages().choose_open_file(open_title(), condition_filter(".lzh"), save_folder());
    if (chosen) load_from(w, *chosen);
}

void blue_page_model::save_to(const std::string& chosen) {
    guarded([&] { write_condition_file(chosen, ".lzh", lzh_bytes(state, blue_cond_values(), blue_indicator_conds)); });
}

void blue_page_model::load_from(zh_model& w, const std::string& path) {
    guarded([&] {
        // The reader is handed an unticked copy to start from, so the page itself is unchanged if
        // reading throws.
        blue_page_state reset_state = state;
        reset_state.untick_all(type_extra_max);
        // The whole file is read and checked before the page changes.
        const blue_file_content read = read_lzh(read_file_bytes(path), reset_state, type_extra_max, path);
        // Must come before the assignment of the state, since it would untick what was just
        // loaded. It also empties the result list, whose rows came from the conditions being
        // replaced.
        b_lhgl_resetClick(w);
        state = read.page;
        // A set the file did not supply keeps the values the page already had.
        for (std::size_t i = 0; i < read.sets.size(); ++i)
            if (read.set_loaded[i]) blue_cond_values()[i] = read.sets[i];
        put_customs(w, zh_list::blue, read.customs);
    });
}

// ---- The second-zone page ----

void sub_page_model::reset(zh_model& w) {
    // Goes further than the blue page's reset: the optional and fixed numbers and the value sets
    // are cleared too. The result list stays.
    w.reset_extra_numbers();
    state.reset();
    for (value_list& v : extra_cond_values()) v.clear();
    extra_indicator_conds.count = 0;
    w.lines(zh_list::extra).clear();
    w.notify(zh_changed::conditions);
}

void sub_page_model::b_fqgl_startClick(zh_model& w) {
    guarded([&] {
        // The same two-step click as on the blue page: the conditions are compiled, then the
        // forecast row is removed, and filtering waits for the next click.
        if (forecast_row() != 0) {
            if (const std::string error = compile_error_of(extra_indicator_conds); !error.empty()) {
                show_message(error);
                return;
            }
            show_message(sub_texts::forecast_cleared);
            blue_page().n_lhgl_2Click();
            return;
        }
        const sub_run_outcome out =
            run_second_zone_filter(state, w.extra_optional_flags(), w.extra_fixed_flags(), extra_cond_values(),
                                   extra_indicator_conds, work_set, work_main_count, work_extra_count, type_extra_max);
        if (!out.error.empty()) {
            show_message(out.error);
            return;
        }
        // The old pairs are dropped only now that the run has succeeded; the caption and the label
        // are both made from the new count.
        extra_result_count() = 0;
        for (const textra_result& p : out.pairs) append_extra_result(p[0], p[1]);
        window_caption = sub_run_caption(extra_result_count());
        showsubzhpage();
    });
}

void sub_page_model::showsubzhpage() { result_label = bet_count_label(extra_result_count()); }

void sub_page_model::n_fqgl_addzhClick(const std::string& text) {
    guarded([&] {
        const std::vector<int32_t> n = split_entry_numbers(text, 2);
        // Both numbers are converted before the append, so an error in the second does not store
        // half a pair.
        if (!append_extra_result(checked_byte(n[0]), checked_byte(n[1]))) show_message(blue_texts::list_full);
        showsubzhpage();
    });
}

void sub_page_model::n_fqgl_deletzhClick(int32_t row) {
    if (row < 1 || row > extra_result_count()) {
        show_message(bet_texts::choose_to_delete);
        return;
    }
    remove_extra_result(row);
    showsubzhpage();
}

void sub_page_model::n_fqgl_modifyzhClick(int32_t row, const std::string& text) {
    if (row < 1 || row > extra_result_count()) {
        show_message(bet_texts::choose_to_modify);
        return;
    }
    guarded([&] {
        const std::vector<int32_t> n = split_entry_numbers(text, 2);
        // The new pair is complete before it is assigned, so a failed conversion keeps the old
        // row.
        extra_result_list()[static_cast<std::size_t>(row - 1)] = {checked_byte(n[0]), checked_byte(n[1])};
        showsubzhpage();
    });
}

void sub_page_model::n_fqgl_addycqClick(int32_t row) {
    if (extra_result_count() < 1) {
        show_message(blue_texts::choose_a_number);
        return;
    }
    // With results present but no valid selection, the first pair is taken.
    if (row < 1 || row > extra_result_count()) row = 1;
    const textra_result& pair = extra_result(row);
    // Passing false keeps the main numbers of an existing forecast row, so only the issue and the
    // second zone change. With six main numbers the pair goes to fields 7 and 8.
    tdm_record& r = forecast_record(false);
    r.fields[static_cast<std::size_t>(work_main_count + 1)] = pair[0];
    r.fields[static_cast<std::size_t>(work_main_count + 2)] = pair[1];
}

void sub_page_model::n_fqgl_savezhClick() {
    const auto chosen = messages().choose_save_file("保存副区组号结果", bet_texts::file_filter, working_folder());
    if (chosen) save_pairs_to(*chosen);
}

void sub_page_model::n_fqgl_loadzhClick() {
    const auto chosen =
        messages().choose_open_file(" 打开副区组号结果存储文件", bet_texts::file_filter, working_folder());
    if (chosen) load_pairs_from(*chosen);
}

void sub_page_model::save_pairs_to(const std::string& chosen) {
    guarded([&] {
        // Only the counted rows are passed on, not the whole array, whose rest may hold leftovers.
        write_file_atomic(with_extension(chosen, ".txt"),
                          pair_file_text({extra_result_list().data(), static_cast<std::size_t>(extra_result_count())},
                                         work_extra_count));
    });
}

void sub_page_model::load_pairs_from(const std::string& path) {
    guarded([&] {
        // Reading comes before the count is zeroed, so a file that fails to read leaves the
        // current pairs. A file that is too long is still loaded up to the capacity, and the
        // message follows once the rows are in place.
        const pair_file_content read = read_pair_file_text(read_file_bytes(path));
        extra_result_count() = 0;
        for (const textra_result& p : read.pairs) append_extra_result(p[0], p[1]);
        showsubzhpage();
        if (read.truncated)
            show_message("组号文件超过" + std::to_string(extra_result_capacity) + "组，只载入了前" +
                         std::to_string(extra_result_capacity) + "组");
    });
}

void sub_page_model::b_savefqClick(const zh_model& w) {
    const auto chosen = messages().choose_save_file(save_title(), condition_filter(".fzh"), save_folder());
    if (chosen) save_to(w, *chosen);
}

void sub_page_model::b_loadfqClick(zh_model& w) {
    const auto chosen = messages().choose_open_file(open_title(), condition_filter(".fzh"), save_folder());
    if (chosen) load_from(w, *chosen);
}

void sub_page_model::save_to(const zh_model& w, const std::string& chosen) {
    guarded([&] {
        write_condition_file(chosen, ".fzh",
                             fzh_bytes(state, w.extra_optional_flags(), w.extra_fixed_flags(), extra_cond_values(),
                                       extra_indicator_conds, type_extra_min, type_extra_max));
    });
}

void sub_page_model::load_from(zh_model& w, const std::string& path) {
    guarded([&] {
        sub_page_state reset_state = state;
        reset_state.reset();
        const sub_file_content read =
            read_fzh(read_file_bytes(path), reset_state, type_extra_min, type_extra_max, path);
        // After the file was read and before anything is copied in, as it would clear the numbers,
        // ticks and value sets again.
        reset(w);
        state = read.page;
        // Loaded as they are, more fixed numbers than a pair holds too (a run refuses them).
        w.extra_optional_flags() = read.optional;
        w.extra_fixed_flags() = read.fixed;
        // The two memo texts are made from the loaded flags, so the controls show the same numbers
        // a run will use.
        w.controls().m_fqkxhm = number_memo(flagged_numbers(read.optional, type_extra_max));
        w.controls().m_fqdm = number_memo(flagged_numbers(read.fixed, type_extra_max));
        // The reset has emptied the sets, so one the file did not supply stays empty.
        for (std::size_t i = 0; i < read.sets.size(); ++i)
            if (read.set_loaded[i]) extra_cond_values()[i] = read.sets[i];
        put_customs(w, zh_list::extra, read.customs);
        // put_customs announces only the conditions; the changed memos need their own notice.
        w.notify(zh_changed::controls);
    });
}

// ---- The double-zone page ----

std::vector<std::string> double_zone_model::headers() const {
    const tcpstyle& t = lottery_types[cur_lottery_type];
    return double_zone_headers(work_main_count, work_extra_count, t.main_label, t.extra_label);
}

std::vector<std::string> double_zone_model::cells(int32_t row) const {
    std::vector<std::string> out;
    // Column 0 is the row's ordinal, then come the k + m numbers and the prize level: six main
    // numbers and one second-zone number make columns 0..8.
    for (int c = 0; c <= work_main_count + work_extra_count + 1; ++c) out.push_back(cell(row, c));
    return out;
}

std::string double_zone_model::cell(int32_t row, int column) const {
    // row counts from 1. Row 0 turns into a huge index, for which at() throws. The level sits
    // behind the numbers, so k + m can be at most 9 in the ten-byte row.
    const tdouble_zone_row& r = rows.at(static_cast<std::size_t>(row - 1));
    const int n = work_main_count + work_extra_count;
    if (column == 0) return "第" + std::to_string(row) + "条";
    if (column <= n) return format_ball_number(r.numbers[static_cast<std::size_t>(column - 1)]);
    return prize_level_text(r.numbers[static_cast<std::size_t>(n)]);
}

void double_zone_model::showsqzhpage() {
    // Called after each change of the rows: the prize column is hidden because the levels belong
    // to an earlier check.
    prize_column = false;
    count_label = bet_count_label(static_cast<int32_t>(rows.size()));
}

void double_zone_model::b_kszhClick() {
    guarded([&] {
        match_outcome out =
            match_double_zone(style, combo_list, combo_count, work_main_count,
                              {extra_result_list().data(), static_cast<std::size_t>(extra_result_count())},
                              work_extra_count, extra_zone_label(), random);
        if (!out.error.empty()) {
            show_message(out.error);
            return;
        }
        // An outcome with an error never gets here, so the rows on the page survive a refusal.
        rows = std::move(out.rows);
        showsqzhpage();
    });
}

void double_zone_model::b_zh_jxhmClick() {
    guarded([&] {
        // The count stays text up to this call, which applies the default for an empty one. The
        // main numbers are bounded by main_max, the second zone by type_extra_max.
        match_outcome out =
            random_double_zone_bets(random_count, work_main_count, work_extra_count, main_max, type_extra_max, random);
        if (!out.error.empty()) {
            show_message(out.error);
            return;
        }
        rows = std::move(out.rows);
        showsqzhpage();
    });
}

void double_zone_model::b_zh_printClick(const std::string& separator, const std::string& zone_separator) {
    guarded([&] {
        // The file name is fixed, so each printout replaces the last one; it has to be written
        // before the desktop is asked to show it.
        const std::string path = print_folder() + "/temppadnote.txt";
        write_file_atomic(path, utf8_to_gbk(double_zone_print_text(rows, work_main_count, work_extra_count, separator,
                                                                   zone_separator)));
        desktop().show_text_file("打印", path);
    });
}

void double_zone_model::MenuItem1Click(int32_t row) {
    if (row < 1 || row > static_cast<int32_t>(rows.size())) {
        show_message(bet_texts::choose_a_bet);
        return;
    }
    const tdouble_zone_row& d = rows[static_cast<std::size_t>(row - 1)];
    tdm_record& r = forecast_record(false);
    // Number j goes to field j + 1, behind the issue in field 0. The loop ends before index k + m,
    // so the prize level is not taken for a number.
    for (int j = 0; j < work_main_count + work_extra_count; ++j)
        r.fields[static_cast<std::size_t>(j + 1)] = d.numbers[static_cast<std::size_t>(j)];
}

void double_zone_model::MenuItem2Click() { delete_forecast_row(); }

void double_zone_model::MenuItem4Click() {
    const auto chosen = messages().choose_save_file(bet_texts::save_title, bet_texts::file_filter, working_folder());
    if (chosen) save_to(*chosen);
}

void double_zone_model::MenuItem5Click() {
    const auto chosen = messages().choose_open_file(bet_texts::load_title, bet_texts::file_filter, working_folder());
    if (chosen) load_from(*chosen);
}

void double_zone_model::save_to(const std::string& chosen) {
    guarded([&] {
        // Only the k + m numbers are written; the prize levels do not go into the file.
        write_file_atomic(with_extension(chosen, ".txt"), double_zone_text(rows, work_main_count + work_extra_count));
    });
}

void double_zone_model::load_from(const std::string& path) {
    guarded([&] {
        double_zone_file_content read =
            read_double_zone_text(read_file_bytes(path), work_main_count + work_extra_count);
        // Reached only when the whole text was converted, so a bad token leaves the current rows.
        // A cut-off at the capacity is reported after the rows are shown.
        rows = std::move(read.rows);
        showsqzhpage();
        if (read.truncated)
            show_message("组号文件超过" + std::to_string(double_zone_capacity) + "注，只载入了前" +
                         std::to_string(double_zone_capacity) + "注");
    });
}

void double_zone_model::MenuItem7Click(const std::string& main_text, const std::string& extra_text) {
    guarded([&] {
        // Converted before the capacity check, so wrong text is reported as such even when the
        // list is full.
        const tdouble_zone_row r = double_zone_row_of(main_text, extra_text, work_main_count, work_extra_count);
        if (rows.size() >= static_cast<std::size_t>(double_zone_capacity)) {
            show_message(double_zone_texts::too_many);
            return;
        }
        rows.push_back(r);
        showsqzhpage();
    });
}

void double_zone_model::MenuItem8Click(int32_t row) {
    if (row < 1 || row > static_cast<int32_t>(rows.size())) {
        show_message(bet_texts::choose_to_delete);
        return;
    }
    rows.erase(rows.begin() + (row - 1));  // later rows move up with their levels
    showsqzhpage();
}

void double_zone_model::MenuItem9Click(int32_t row, const std::string& main_text, const std::string& extra_text) {
    if (row < 1 || row > static_cast<int32_t>(rows.size())) {
        show_message(bet_texts::choose_to_modify);
        return;
    }
    // Where the type has a second zone, an empty field gets its own message here and does not
    // reach the number conversion.
    if (lottery_types[cur_lottery_type].has_extra == 1 && trimmed(extra_text).empty()) {
        show_message(extra_zone_label() + "不能为空");
        return;
    }
    guarded([&] {
        tdouble_zone_row r = double_zone_row_of(main_text, extra_text, work_main_count, work_extra_count);
        const auto level_at = static_cast<std::size_t>(work_main_count + work_extra_count);
        // The row built from the texts has no level of its own, so the old one is carried over;
        // with k = 5 and m = 2 it is at index 7.
        r.numbers[level_at] = rows[static_cast<std::size_t>(row - 1)].numbers[level_at];
        rows[static_cast<std::size_t>(row - 1)] = r;
        showsqzhpage();
    });
}

void double_zone_model::Button14Click(const std::string& main_text, const std::string& extra_text) {
    guarded([&] {
        const int k = work_main_count, m = work_extra_count;
        // Both zones' drawn numbers are converted before the check sets levels in the rows, so a
        // typing error leaves the earlier levels alone.
        const std::vector<int32_t> mains = split_entry_numbers(main_text, k);
        const std::vector<int32_t> extras =
            m >= 2 ? split_entry_numbers(extra_text, m) : std::vector<int32_t>{text_to_int(trimmed(extra_text))};
        const prize_counters c = check_double_zone_prizes(rows, k, m, mains, extras);
        showsqzhpage();
        // Must follow showsqzhpage, which turns the column off.
        prize_column = true;
        reward_memo = prize_count_line(c);
    });
}

// ---- 对奖 of the bet list ----

namespace {
std::string zone_text(const tdm_record& r, int from, int count) {
    // The range is half open: from 6 with a count of 2 reads fields 6 and 7.
    return entry_text(r.fields.begin() + from, r.fields.begin() + from + count);
}
}  // namespace

void n_zqrewardClick(zh_model& w, const std::string& issue_text) {
    const int32_t issue = text_to_int(trimmed(issue_text));
    int32_t row = first_row_of_issue(work_set, issue);
    // An issue that is not in the draws falls back to the current row. If that is no valid row
    // either, drawn stays empty and the check still runs.
    if (row == 0) row = work_set.rec_no();
    std::vector<int32_t> drawn;
    if (row >= 1 && row <= work_set.record_count())
        for (int p = 1; p <= work_main_count; ++p)
            drawn.push_back(work_set.row(row).fields[static_cast<std::size_t>(p)]);
    w.set_show_hit_column(1);
    run_long_job("正在对奖中，请稍候...", [&](job_control&) {
        // The smaller of the two counts keeps the check within the rows the list really has.
        check_bet_hits(combo_list, std::min(combo_count, combo_list.rows()), work_main_count, drawn);
    });
    w.showzhpage();
}

// Looks up the drawn numbers for an issue and returns nothing, without a message, when the text is
// too short, is not a number or names an unknown issue.
std::optional<drawn_texts> drawn_numbers_of(const std::string& issue_text) {
    const std::string text = trimmed(issue_text);
    // Six characters, such as "123456", end here without a search in the draws.
    if (text.size() < 7) return std::nullopt;
    int32_t issue = 0;
    try {
        issue = text_to_int(text);
    } catch (const conversion_error&) {
        return std::nullopt;
    }
    const int32_t row = first_row_of_issue(work_set, issue);
    if (row == 0) return std::nullopt;
    const tdm_record& r = work_set.row(row);
    return drawn_texts{zone_text(r, 1, work_main_count), zone_text(r, work_main_count + 1, work_extra_count)};
}

// The three pages are single objects made at first use, so their state lasts as long as the
// program and one page can call another, as the second-zone page does to delete the forecast row.
blue_page_model& blue_page() {
    static blue_page_model page;
    return page;
}
sub_page_model& sub_page() {
    static sub_page_model page;
    return page;
}
double_zone_model& double_zone_page() {
    static double_zone_model page;
    return page;
}
