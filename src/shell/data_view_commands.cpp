#include "shell/data_view_commands.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "store/combo_list.h"
#include "store/condition_records.h"
#include "store/indicator_sets.h"
#include "store/lottery_types.h"
#include "store/settings.h"
#include "store/work_set_rebuild.h"
#include "store/store_registry.h"
#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/typed_events.h"
#include "shell/dialog_requests.h"
#include "shell/desktop.h"
#include "shell/messages_ids.h"
#include "shell/page_request.h"
#include "shell/profile_archive.h"
#include "shell/shell_events.h"
#include "shell/program_sequence.h"
#include "shell/program_stores.h"
#include "shell/startup_objects.h"
#include "shell/store_edit_guard.h"
#include "shell/text_numbers.h"
#include "shell/wait_box.h"

namespace {

tcpdatainfotype& current_entry() { return cpdatainfo.types.at(cur_lottery_type); }

void run_step(program_step step) { registered_steps().run(step.name); }

void save_store(program_stores& stores, store_id id) { stores.save(id); }
void load_store(program_stores& stores, store_id id) { stores.load(id); }

// The stores and steps with a key for the sequence, and the command's own entries, in key order.
void run_sequence(data_view_host& host, int sequence_keys::*key,
                  const std::function<void(program_stores&, store_id)>& store_work,
                  std::vector<sequence_item> own = {}) {
    for (const sequence_item& item :
         program_sequence(key, host.stores(), registered_steps(), store_work, std::move(own)))
        item.work();
}

// The files named after the working counts, written before the counts change. The click sound
// stands where the play-way command always played it.
void save_shape_files(data_view_host& host, bool with_sound) {
    std::vector<sequence_item> own;
    if (with_sound) own.push_back({25, "sound", [&host] { host.play_click_sound(); }});
    run_sequence(host, &sequence_keys::shape_save, save_store, std::move(own));
}

// The new shape's files (alarms, system indicator sets, charts, search plans, prediction schemes):
// those stay in memory whether or not their pages are open, and the close writes them to the files
// of the new shape and type, which the old ones would overwrite.
void load_shape_files(data_view_host& host) { run_sequence(host, &sequence_keys::shape_load, load_store); }

// playway_changing() tells the draw-video page that a play-way change runs; it ends with the command.
class playway_change {
public:
    playway_change() { playway_changing() = 1; }
    ~playway_change() { playway_changing() = 0; }
    playway_change(const playway_change&) = delete;
    playway_change& operator=(const playway_change&) = delete;
};

// Positions the chosen type's draws have: a play way naming more would read empty fields.
void fit_playway_to_type() {
    tcpdatainfotype& e = current_entry();
    const int fields = type_main_count + type_extra_count;
    bool fits = true;
    for (const char c : e.str_playway_site) {
        if (c >= '0' && c <= '9' && c - '0' > fields) fits = false;
    }
    if (fits) return;
    const std::string site = original_playway_site(type_main_count, type_extra_count);
    show_message("彩种“" + lottery_types[cur_lottery_type].name + "”没有玩法位置（" + e.str_playway_site +
                 "）所指的号码，已改为原始玩法（" + site + "）。");
    e.str_playway_name = original_playway_name;
    e.str_playway_site = site;
    e.playway_set = true;
}

bool same_type(const tcpstyle& a, const tcpstyle& b) {
    return a.name == b.name && a.main_count == b.main_count && a.main_min == b.main_min && a.main_max == b.main_max &&
           a.extra_count == b.extra_count && a.extra_min == b.extra_min && a.extra_max == b.extra_max &&
           a.has_extra == b.has_extra && a.lotto_style == b.lotto_style;
}

std::string profile_name(std::string chosen) {
    if (chosen.find(".sst") == std::string::npos) chosen += ".sst";
    return chosen;
}

void transfer_single_tickets(data_view_host& host, const recommendation_result& r) {
    ask(combination_clear_bets_request{});
    combo_count = 0;
    const int count = std::min<int>(static_cast<int>(r.tickets.size()), 1000);
    const int numbers = std::min(work_main_count, static_cast<int>(r.tickets.empty() ? 0 : r.tickets[0].size()));
    combo_list.ensure_rows(count);
    for (int i = 0; i < count; ++i) {
        tcombo_row& row = combo_list[++combo_count];
        row = tcombo_row{};
        for (int j = 0; j < numbers; ++j)
            row.set(j, r.tickets[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
    }
    ask(combination_bets_written_request{});
    show_message(transfer_single_text);
}

void transfer_compound(data_view_host& host, const recommendation_result& r) {
    // The count is read and checked before the list grows, so a bad text leaves no empty group.
    const int32_t k = text_to_int(trimmed(r.compound_count_text));
    if (k < 0 || k > tgroup_cond::max_numbers)
        throw range_error("推荐号码个数超出范围：" + trimmed(r.compound_count_text));
    if (number_group_conds.count >= tnumber_group_list::capacity)
        throw range_error("号码组条件已满（" + std::to_string(tnumber_group_list::capacity) + "个）");
    tgroup_cond& g = number_group_conds[number_group_conds.count + 1];
    g = tgroup_cond{};
    std::vector<int> numbers;
    for (int i = 0; i < k; ++i) {
        g.numbers[static_cast<std::size_t>(i)] = r.compound_numbers[static_cast<std::size_t>(i)];
        numbers.push_back(g.numbers[static_cast<std::size_t>(i)]);
    }
    g.number_count = static_cast<uint8_t>(k);
    g.hit_counts = {work_main_count};
    ++number_group_conds.count;
    ask(combination_group_appended_request{group_condition_line(numbers, {work_main_count})});
    show_message(transfer_compound_text);
}

}  // namespace

void run_playway_command(data_view_host& host) {
    // The dialog writes its list whenever it closes: a list that never loaded would replace the
    // user's file.
    if (!may_edit_store(store_id::playway_list)) return;
    const playway_change changing;
    {
        const wait_scope wait(wait_text_saving_settings);
        save_shape_files(host, true);
    }
    const std::optional<playway_result> chosen = host.choose_playway({current_entry().str_playway_site});
    if (!chosen) return;
    const wait_scope wait(wait_text_configuring);
    data_transform_index = 0;
    current_entry().str_playway_name = chosen->name;
    current_entry().str_playway_site = trimmed(chosen->site);
    current_entry().playway_set = true;
    rebuild_view_and_context();
    load_shape_files(host);
    host.send_to_pages(msg_lottery_changed);
    host.send_to_pages(msg_draws_changed);
    host.send_to_pages(msg_settings_loaded);
    ask(combination_reset_request{});
    host.show_data_view_status();
}

void run_draw_order_command(data_view_host& host) {
    const std::optional<draw_order_result> chosen = host.choose_draw_order({current_entry().b_permstyle});
    if (!chosen) return;
    const wait_scope wait(wait_text_configuring);
    current_entry().b_permstyle = chosen->permstyle == 0 ? 0 : 1;
    rebuild_view_and_context();
    host.show_data_view_status();
    host.send_to_pages(msg_lottery_changed);
    host.send_to_pages(msg_draws_changed);
}

void run_interval_command(data_view_host& host) {
    // data_transform_index is what the transformation window's selector shows; unlike the selector
    // it also goes back to 0 when the quick update restores the original draws.
    if (data_transform_index != 0) {
        show_message(interval_refused_text);
        return;
    }
    // The indicator analysis window is modal here, so it cannot be open behind this command.
    host.play_click_sound();
    const tcpdatainfotype& e = current_entry();
    ask<interval_view_request>({e.b_jgcl_style, e.i_jgcl_qs, e.i_jgcl_offset, e.b_jgcl_qwh});
    const wait_scope wait(wait_text_configuring);
    prepare_context();  // the view ran the one rebuild when it stored a choice; readied either way
    host.send_to_pages(msg_draws_changed);
    host.show_data_view_status();
}

void run_transform_command(data_view_host& host) {
    host.play_click_sound();
    tcpdatainfotype& e = current_entry();
    e.b_jgcl_style = 0;
    e.i_jgcl_qs = 0;
    e.i_jgcl_offset = 0;
    rebuild_view_and_context();
    ask<transform_request>({});
    prepare_context();  // on the transformed draws
    host.show_data_view_status();
    const wait_scope wait(wait_text_configuring);
    host.send_to_pages(msg_draws_changed);
}

void run_profile_save_command(data_view_host& host) {
    run_sequence(host, &sequence_keys::profile_save, save_store);
    const std::optional<std::string> chosen =
        messages().choose_save_file(profile_save_title, profile_filter, app_dir());
    if (!chosen || chosen->empty()) return;
    const std::string archive = profile_name(*chosen);
    run_long_job(wait_text_saving, [&](job_control& control) { pack_folder(app_path("save"), archive, &control); });
}

void run_profile_load_command(data_view_host& host) {
    const std::optional<std::string> chosen =
        messages().choose_open_file(profile_load_title, profile_filter, app_dir());
    if (!chosen || chosen->empty()) return;
    int result = 0;
    run_long_job(wait_text_loading,
                 [&](job_control& control) { result = unpack_folder_whole(app_path("save"), *chosen, &control); });
    // Nothing was unpacked: the settings in memory stay, and the user learns why (unless they
    // cancelled it themselves).
    if (result == archive_cancelled) return;
    if (result <= 0) {
        show_message(result == -1   ? profile_not_archive_text
                     : result == -2 ? profile_wrong_version_text
                                    : profile_empty_text);
        return;
    }
    run_sequence(host, &sequence_keys::profile_load, load_store,
                 {{35, "profile_unpacked", [] { program_events().publish(profile_unpacked{}); }}});
    host.send_to_pages(msg_lottery_changed);
    host.send_to_pages(msg_draws_changed);
    host.send_to_pages(msg_settings_loaded);
    host.send_to_pages(msg_indicators_changed);
}

void run_recommendation_command(data_view_host& host) {
    const std::optional<recommendation_result> r = ask<recommendation_request>({});
    if (!r) return;  // the window is not there
    // The transfers write the combination window's lists: it is made first, as its creation
    // resets them.
    if (r->to_combination) ask(page_request{"f_zh"});
    // The window numbers the combinations in lists of its own: without a transfer the bet list
    // stays as the user left it.
    if (r->to_combination) {
        if (!r->compound)
            transfer_single_tickets(host, *r);
        else
            transfer_compound(host, *r);
    }
    program_events().publish(recommendation_taken{});
}

void run_condition_search_command(data_view_host& host) {
    ask(page_request{"f_zh"});  // the search exports into its lists, which its creation resets
    ask<condition_search_request>({});
    ask(combination_lists_changed_request{});
    host.play_click_sound();
}

void run_lottery_type_command(data_view_host& host) {
    const int current = cur_lottery_type;
    const tcpstyle before = lottery_types.at(static_cast<std::size_t>(current));
    const std::optional<lottery_type_edit_result> r = host.edit_lottery_types({current});
    if (!r) return;
    if (r->chosen_slot == current && same_type(before, lottery_types.at(static_cast<std::size_t>(current)))) return;
    switch_lottery_type(host, r->chosen_slot);
}

void switch_lottery_type(data_view_host& host, int slot) {
    if (slot < 0 || slot >= lottery_type_slots) throw range_error("彩种序号超出范围");
    const playway_change changing;
    const wait_scope wait(wait_text_configuring);
    save_shape_files(host, false);
    host.stores().save(store_id::history);  // only a history that loaded whole is written
    cpdatainfo.b_cur_cpindex = static_cast<uint8_t>(slot);
    run_step(program_step::current_type);
    fit_playway_to_type();
    try {
        host.stores().load(store_id::history);
    } catch (const std::exception& e) {
        // Reported as at start-up; the history stays unloaded, so the close does not write it, and
        // the view is still rebuilt for the new type.
        show_message(e.what());
    }
    data_transform_index = 0;
    rebuild_view_and_context();
    load_shape_files(host);
    run_step(program_step::classify_newest_draw);
    host.send_to_pages(msg_lottery_changed);
    host.send_to_pages(msg_draws_changed);
    host.send_to_pages(msg_settings_loaded);
    ask(combination_reset_request{});
    host.show_data_view_status();
}

std::string group_condition_line(const std::vector<int>& numbers, const std::vector<int>& hit_counts) {
    std::string line = "号码组: ";
    for (const int n : numbers) line += std::to_string(n) + "  ";
    line += ";出现个数: ";
    for (const int n : hit_counts) line += std::to_string(n) + "  ";
    return line;
}
