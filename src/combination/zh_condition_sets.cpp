// The combination window's condition-set files: saving and loading a ".zh", the menu entries that
// use them, the restore ring and the batch filter.
#include <algorithm>

#include "combination/zh_condition_file.h"
#include "combination/zh_model.h"
#include "store/combination_helpers.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "platform/app_dir.h"
#include "platform/dialog_folder.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/text_codec.h"

namespace {

constexpr const char* batch_done_text = "批量过滤完毕";

// The group's accessor counts from 1. Each number is followed by a blank, including the last.
std::string numbers_text(const tgroup_cond& g, bool two_digits) {
    std::string out;
    for (int i = 1; i <= g.number_count; ++i)
        out += (two_digits ? format_ball_number(g.number(i)) : std::to_string(g.number(i))) + " ";
    return out;
}

std::string number_group_line(const tgroup_cond& g) {
    return "号码组:" + numbers_text(g, true) + "  命中个数" + values_text(g.hit_counts) +
           (g.tolerance == 1 ? "容错" : "");
}

// The game type changes only the wording: outside combination games the same list is shown as
// number groups, and the same-digit remark speaks of numbers instead of tails.
std::string tail_group_line(const tgroup_cond& g, bool combination_game) {
    std::string line = (combination_game ? "尾号组" : "号码组:") + numbers_text(g, false) + "  命中个数" +
                       values_text(g.hit_counts) + (g.tolerance == 1 ? "容错" : "");
    if (g.same_digit_once == 1) line += combination_game ? "(重复尾数不累加)" : "(重复号码不累加)";
    return line;
}

// Joins name, tolerance mark and values in that order; the name is chosen by the caller, which
// passes the formula when there is no caption.
std::string custom_line(const std::string& name, const tselfzbnode& e) {
    return name + (e.tolerance == 1 ? "  容错" : "") + "  取值：" + values_text(e.values);
}

// Looked up afresh on each call, so it follows the lottery type that is current at that moment.
bool combination_game() { return lottery_types[cur_lottery_type].lotto_style == 1; }

}  // namespace

// ---- Writing ----

void zh_model::savezhcond(const std::string& file) {
    // Both collecting calls have to come first: the regular list and the advanced conditions are
    // copied into the set further down, and would otherwise miss what was last ticked on the
    // panels. An error while writing is passed on to the caller.
    int32_t row = 0;
    std::string name;
    collectregularzb(row, name);  // a row without values is saved as it is
    collect_adv_conds();
    zh_condition_set set;
    set.has_general = true;
    const auto [low, high] = main_number_range();
    // The flags are stored by position, not by number: with low = 1, number 5 lands at position 4.
    // Loading puts position j back at max(0, main_min) + j, so low has to equal that first number
    // for a file to read back unchanged.
    for (int32_t n = low; n <= high; ++n) {
        set.optional.push_back(main_optional_flags_[static_cast<std::size_t>(n)] != 0);
        set.fixed.push_back(main_fixed_flags_[static_cast<std::size_t>(n)] != 0);
    }
    set.no_history = controls_.cb_nothistory;
    set.no_equal_steps = controls_.cb_notequaldist;
    set.no_special_runs = controls_.cb_specnext;
    set.tolerance_range = controls_.cb_rcnumlimit;
    set.tolerance_from = controls_.combo_rcnum_from;
    set.tolerance_to = controls_.combo_rcnum_to;
    // The condition lists count from 1 while the set's vectors count from 0; the order of the
    // entries is kept.
    for (int32_t i = 1; i <= regular_indicator_conds.count; ++i) set.regular.push_back(regular_indicator_conds[i]);
    for (int32_t i = 1; i <= custom_indicator_conds.count; ++i) set.custom.push_back(custom_indicator_conds[i]);
    for (int32_t i = 1; i <= number_group_conds.count; ++i) set.number_groups.push_back(number_group_conds[i]);
    for (int32_t i = 1; i <= tail_group_conds.count; ++i) set.tail_groups.push_back(tail_group_conds[i]);
    set.advanced = adv_conds_.conds;
    write_file_atomic(zh_file_name(file), utf8_to_gbk(zh_file_text(set)));
}

// ---- Reading ----

bool zh_model::loadzhcond(const std::string& file) {
    // Everything that can refuse the file, namely reading, parsing and the room check, happens
    // before apply_condition_set, which begins with a reset. A false return therefore leaves the
    // window's conditions as they were.
    std::string bytes;
    try {
        bytes = read_file_bytes(file);
    } catch (const io_error& e) {
        show_message(e.what());
        return false;
    }
    // Formulas are compiled by the filtering run, which names the condition whose formula fails.
    zh_read_limits limits;
    // The same lower bound is used when the flags are put back, so the reader's range check and
    // the later indexing agree.
    limits.main_min = std::max(0, main_min);
    limits.part_count = funcparts_.part_count();
    const zh_read_result read = read_zh_text(gbk_to_utf8(bytes), limits);
    if (!read.set) {
        show_message(zh_refused_text(read));
        return false;
    }
    // Regular rows the panel no longer has become custom conditions: they must fit that list too.
    const auto on_panel = [this](const std::string& formula) {
        // A regular entry is recognised by its formula alone, as its caption is not read back from
        // the file.
        return std::any_of(loadzb_rows_.rows.begin(), loadzb_rows_.rows.end(),
                           [&formula](const tloadzbinfo_data& r) { return r.formula == formula; });
    };
    const auto moved = std::count_if(read.set->regular.begin(), read.set->regular.end(),
                                     [&](const tselfzbnode& e) { return !on_panel(e.formula); });
    // A file with 8 custom entries and 3 regular ones that left the panel needs 11 places.
    // Checking the sum here lets apply_regular_to_panel append without testing for room.
    if (static_cast<int64_t>(read.set->custom.size()) + moved > tselfzb::capacity) {
        show_message("过滤条件文件中的自定义指标超过" + std::to_string(tselfzb::capacity) + "个，条件未载入。");
        return false;
    }
    apply_condition_set(*read.set);
    return true;
}

void zh_model::apply_condition_set(const zh_condition_set& set) {
    // The custom, number and tail lists are only appended to below, so they depend on this reset
    // to start empty. It also supplies the numbers and options when the file has no general line.
    resetallcond();
    if (set.has_general) {
        // The reader refused items beyond number 49.
        const auto first = static_cast<std::size_t>(std::max(0, main_min));
        // A set flag is stored as -1; the code here tests for non-zero, not for 1. With main_min =
        // 1, element 0 belongs to number 1.
        for (std::size_t j = 0; j < set.optional.size(); ++j)
            main_optional_flags_.at(first + j) = set.optional[j] ? -1 : 0;
        for (std::size_t j = 0; j < set.fixed.size(); ++j) main_fixed_flags_.at(first + j) = set.fixed[j] ? -1 : 0;
        controls_.cb_nothistory = set.no_history;
        controls_.cb_notequaldist = set.no_equal_steps;
        controls_.cb_specnext = set.no_special_runs;
        // Goes through the click handler instead of setting the control directly. The two limits
        // are assigned after it so that the loaded values are the ones that stand.
        cb_rcnumlimitClick(set.tolerance_range);
        controls_.combo_rcnum_from = set.tolerance_from;
        controls_.combo_rcnum_to = set.tolerance_to;
    }
    regular_indicator_conds.count = 0;
    for (const tselfzbnode& e : set.regular) regular_indicator_conds.append(e);
    for (const tselfzbnode& e : set.custom) custom_indicator_conds.append(e);
    for (const tgroup_cond& g : set.number_groups) number_group_conds.append(g);
    for (const tgroup_cond& g : set.tail_groups) tail_group_conds.append(g);
    adv_conds_.conds = set.advanced;

    // The memos show the numbers as loaded, for digit games too: their filtering runs use these
    // flags, and memos left as the reset made them would show numbers the set excludes.
    controls_.m_zqkxhm.clear();
    controls_.m_zqdm.clear();
    const auto [low, high] = main_number_range();
    for (int32_t n = low; n <= high; ++n) {
        if (main_optional_flags_[static_cast<std::size_t>(n)] != 0) controls_.m_zqkxhm += format_ball_number(n) + " ";
        if (main_fixed_flags_[static_cast<std::size_t>(n)] != 0) controls_.m_zqdm += format_ball_number(n) + " ";
    }
    const bool lotto = combination_game();
    // In other games the number groups are still in the condition list but get no display line.
    if (lotto) {
        for (const tgroup_cond& g : set.number_groups) lines(zh_list::number_groups).push_back(number_group_line(g));
    }
    for (const tgroup_cond& g : set.tail_groups) lines(zh_list::tail_groups).push_back(tail_group_line(g, lotto));
    for (const tselfzbnode& e : set.custom) {
        // A caption containing "E|" is shown as it stands, without tolerance mark or values added.
        if (e.caption.find("E|") != std::string::npos)
            lines(zh_list::custom).push_back(e.caption);
        else
            lines(zh_list::custom).push_back(custom_line(e.caption.empty() ? e.formula : e.caption, e));
    }
    // Has to follow the custom entries above: it appends the moved ones to both the custom list
    // and its display lines, so line and condition stay at the same position.
    apply_regular_to_panel();
    restore_adv_panel();
    // Sent last, so that whoever reacts to it finds lists, memos and panels already in their
    // loaded state.
    notify(zh_changed::conditions | zh_changed::controls);
}

// Ticks the panel row of each regular entry and copies its tolerance and values there. An entry
// whose formula is on no row is moved to the custom conditions. Rows without an entry are not
// unticked here; that has to be done beforehand.
void zh_model::apply_regular_to_panel() {
    std::string missing;
    for (int32_t i = 1; i <= regular_indicator_conds.count; ++i) {
        const tselfzbnode& e = regular_indicator_conds[i];
        const auto row = std::find_if(loadzb_rows_.rows.begin(), loadzb_rows_.rows.end(),
                                      [&e](const tloadzbinfo_data& r) { return r.formula == e.formula; });
        if (row != loadzb_rows_.rows.end()) {
            row->chosen = 1;
            row->tolerance = e.tolerance;
            row->values = e.values;
            continue;
        }
        tselfzbnode moved = e;
        // The formula serves as the caption, because a regular entry loaded from a file has none
        // of its own.
        moved.caption = e.formula;
        custom_indicator_conds.append(moved);  // room was checked before anything changed
        lines(zh_list::custom).push_back(custom_line(e.formula, e));
        // The number is the entry's position in the regular list. The names are gathered so that
        // one message covers all of them instead of one each.
        missing += "指标" + std::to_string(i) + ":" + e.formula + " ";
    }
    if (!missing.empty()) show_message(std::string(zh_regular_moved_head) + missing + zh_regular_moved_tail);
    drawloadzb();
}

// Clears all rows first, then fills those the conditions name, so a row ticked before the load
// does not stay ticked.
void zh_model::restore_adv_panel() {
    for (tfuncpart_data& p : funcparts_.parts) {
        p.selected = false;
        p.text.clear();
        p.formula.clear();
    }
    for (const tfuncpart_collect_data& a : adv_conds_.conds) {
        // The part index counts from 0. The reader has already refused rows the panel does not
        // have, so at() is not expected to throw for a loaded file.
        tfuncpart_data& p = funcparts_.parts.at(static_cast<std::size_t>(a.part_index));
        p.text = a.caption;
        p.formula = a.formula;
        p.tolerance = a.tolerance == 1;
        p.selected = true;
    }
}

// ---- The menu entries ----

bool zh_model::load_if_exists(const std::string& file, const char* missing_text) {
    // Tested first so that the user gets the message meant for this menu entry rather than a
    // general read error.
    if (!file_exists(file)) {
        show_message(missing_text);
        return false;
    }
    return loadzhcond(file);
}

void zh_model::N8Click() {
    const auto chosen = messages().choose_save_file(zh_save_title, zh_file_filter, dialog_folder());
    if (!chosen) return;
    note_chosen_file(*chosen);
    savezhcond(*chosen);
}

void zh_model::N10Click() {
    const auto chosen = messages().choose_open_file(zh_open_title, zh_file_filter, dialog_folder());
    if (!chosen) return;
    note_chosen_file(*chosen);
    loadzhcond(*chosen);
}

void zh_model::N14Click() {
    set_dialog_folder(app_path("save/"));
    load_if_exists(app_path(zh_standing_file), zh_standing_missing_text);
}

// Replaces the file that N14Click loads, without asking here.
void zh_model::N15Click() { savezhcond(app_path(zh_standing_file)); }

void zh_model::N17Click() { load_if_exists(app_path(zh_exit_file), zh_exit_missing_text); }

void zh_model::N18Click() {
    if (restore_ring_.is_empty()) {
        show_message(zh_ring_empty_text);
        return;
    }
    set_dialog_folder(app_dir());
    // The step is taken before the load, so repeated use goes further back each time. It also
    // counts when the slot's file turns out to be missing.
    restore_ring_.step_back();
    load_if_exists(tjlq::slot_file(restore_ring_.current), zh_ring_missing_text);
}

// The ring is told of the slot only after its file has been written. If the write fails, the ring
// does not record a set that was not stored.
void zh_model::remember_conditions() {
    const int32_t slot = restore_ring_.next_slot();
    try {
        savezhcond(tjlq::slot_file(slot));
    } catch (const io_error& e) {
        // The run goes on; only this set cannot be restored.
        show_message(e.what());
        return;
    }
    restore_ring_.saved(slot);
}

// Loads each file in turn and narrows the result: the first one found filters from scratch, the
// later ones filter on. Of three files with the first missing, the second starts afresh and the
// third continues from it. A refused file ends the batch without the closing message.
void zh_model::batch_filter(const std::vector<std::string>& files) {
    // The first file that exists starts from all candidates even when files before it are missing:
    // 继续过滤 there would narrow whatever bet list the window showed before the batch.
    bool first = true;
    for (const std::string& file : files) {
        if (!file_exists(file)) continue;
        // Filtering on with the conditions of the file before would give a wrong list.
        if (!loadzhcond(file)) return;
        if (first)
            b_filterClick();
        else
            b_contfilterClick();
        first = false;
    }
    show_message(batch_done_text);
}
