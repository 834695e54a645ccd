/*
 * Keeps the state behind the combination window: its controls, condition lists, bet list pages and
 * the compiled filter. A filter click collects the ticked indicators, compiles all conditions over
 * a candidate context, builds a request and runs it through a registered step; a completed outcome
 * replaces the bet list and shows page 1. Work done elsewhere hangs on the step slots, and a
 * missing step is noted instead of failing. Changes reach the widgets through notify, whose flags
 * tell what to redraw. Condition entries and their display lines are stored apart and must grow
 * and shrink together.
 */
#include "combination/zh_model.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <thread>

#include "combination/bet_transforms.h"
#include "combination/candidate_context.h"
#include "combination/candidate_runs.h"
#include "combination/candidate_space.h"
#include "combination/zh_capacity.h"
#include "store/indicators/number_classes.h"
#include "store/combination_helpers.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "platform/errors.h"
#include "platform/messages.h"

namespace {

std::string page_text(int32_t page, int32_t pages) {
    return "第" + std::to_string(page) + "页/ " + std::to_string(pages) + "页";
}

std::string main_label() { return lottery_types[cur_lottery_type].main_label; }

// A step of a later piece of the window; without one nothing happens and the run is noted.
template <class Slot, class... Args>
void run_step(const Slot& slot, Args&&... args) {
    if (!slot.has()) {
        note_unregistered_run("zh_step", slot.name());
        return;
    }
    slot(std::forward<Args>(args)...);
}

// The group lists also fall to the default and would land in the custom list, so callers refuse
// them first.
tselfzb& indicator_list(zh_list list) {
    switch (list) {
    case zh_list::blue: return blue_indicator_conds;
    case zh_list::extra: return extra_indicator_conds;
    default: return custom_indicator_conds;
    }
}

}  // namespace

// The slots are listed by hand: a new slot shows up here only after it is added below.
std::vector<std::pair<std::string, bool>> zh_model::step_slots::filled() const {
    std::vector<std::pair<std::string, bool>> out;
    const auto add = [&out](const auto& slot) { out.emplace_back(slot.name(), slot.has()); };
    add(loadfuncpart);
    add(loadzbcollect);
    add(drawloadzb);
    add(resetbluecond);
    add(resetsubcond);
    add(refresh_selfzb_list);
    add(refresh_sub_selfzb_list);
    add(refresh_selfcond_list);
    add(refresh_wsset_list);
    add(filter_run);
    return out;
}

zh_model::zh_model() = default;
zh_model::~zh_model() = default;

// The slots are shared by every model and exist before any is made, so steps can be registered
// before the window is created.
zh_model::step_slots& zh_model::steps() {
    static step_slots registered;
    return registered;
}

const std::vector<std::string>& zh_model::lines(zh_list list) const { return lines_[static_cast<std::size_t>(list)]; }
std::vector<std::string>& zh_model::lines(zh_list list) { return lines_[static_cast<std::size_t>(list)]; }

// ---- Creation, show and the broadcast messages ----

void zh_model::FormCreate() {
    created_ = true;
    run_step(steps().loadfuncpart, *this);
    controls_.combo_rcnum_from = "0";
    controls_.combo_rcnum_to = "3";
    // Only the count drops here; n_zq_clearzhClick also gives the rows' memory back.
    combo_count = 0;
    results_loaded_ = 0;
    set_all_numbers_optional();
    main_fixed_flags_.fill(0);
    reset_every_zone();
    notify(zh_changed::everything);
}

void zh_model::loadzbcollect() {
    loadzb_.load(loadzb_rows_);
    notify(zh_changed::conditions);
}

void zh_model::FormShow() {
    const tcpstyle& type = lottery_types[cur_lottery_type];
    // One second-zone number shows the blue page, two or more show the sub-zone page, and none
    // shows neither.
    tabs_.ts_lhgl_visible = work_extra_count == 1;
    tabs_.ts_fqgl_visible = work_extra_count >= 2;
    // Matching needs a second zone with its own numbers to choose, so a type whose extra label is
    // "特别号" goes without it.
    tabs_.ts_sqzh_visible = work_extra_count >= 1 && type.extra_label != "特别号";
    tabs_.ts_lhgl_caption = type.extra_label + "过滤";
    tabs_.ts_zqgl_caption = type.main_label + "过滤";
    // Rebuilt from empty, as the window may be shown many times and the upper limit follows the
    // lottery type.
    tabs_.cb_spec_add_items.clear();
    for (int v = 1; v <= type_extra_max; ++v) tabs_.cb_spec_add_items.push_back(std::to_string(v));
    notify(zh_changed::tabs);
}

void zh_model::wm_draws_changed() {
    // Read without the cursor, so there is nothing to put back.
    controls_.cb_glqh_items.clear();
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        const int32_t issue = work_set.row(r).fields[0];
        // Leaves out the candidate issue and everything after it. Stopping at the first such row
        // relies on the draws standing in ascending order of issue.
        if (issue >= candidate_issue) break;
        controls_.cb_glqh_items.push_back(std::to_string(issue));
    }
    // The entry for the issue not yet drawn comes last and becomes the selection, so an earlier
    // choice is not kept across a change of draws.
    controls_.cb_glqh_items.push_back(transform_texts::not_yet_drawn);
    controls_.cb_glqh_text = transform_texts::not_yet_drawn;
    notify(zh_changed::controls);
}

// The page captions are refreshed only while the window is showing, but the conditions and bets go
// in either case, because they were made for the numbers of the former type.
void zh_model::wm_lottery_changed(bool showing) {
    if (showing) FormShow();
    reset_every_zone();
    n_zq_clearzhClick();
}

// Runs the registered step of that name, not the member loadzbcollect directly.
void zh_model::wm_settings_loaded() { run_step(steps().loadzbcollect, *this); }

// ---- Conditions ----

void zh_model::set_all_numbers_optional() {
    // Every number of the zone, from main_min: a digit game's 0 is a number like any other.
    main_optional_flags_.fill(0);
    controls_.m_zqkxhm.clear();
    const auto [low, high] = main_number_range();
    for (int n = low; n <= high; ++n) {
        // The flags are indexed by the number itself and -1 means chosen. A zone of 0..9 sets
        // flags 0 to 9, and the memo lists the same ten numbers, so text and flags agree.
        main_optional_flags_[static_cast<std::size_t>(n)] = -1;
        controls_.m_zqkxhm += format_ball_number(n) + " ";
    }
}

// Covers the main zone alone; reset_every_zone adds the second-zone parts.
void zh_model::resetallcond() {
    set_all_numbers_optional();
    main_fixed_flags_.fill(0);
    controls_.m_zqdm.clear();
    controls_.rcnum_enabled = false;
    controls_.cb_rcnumlimit = false;
    controls_.cb_nothistory = false;
    regular_indicator_conds.count = 0;
    // The rows themselves stay, as they are the panel's list of indicators; just the user's tick,
    // values and tolerance go.
    for (tloadzbinfo_data& row : loadzb_rows_.rows) {
        row.chosen = 0;
        row.values.clear();
        row.tolerance = 0;
    }
    for (tfuncpart_data& part : funcparts_.parts) {
        part.selected = false;
        part.text.clear();
        part.tolerance = false;
        part.formula.clear();
    }
    custom_indicator_conds.count = 0;
    lines(zh_list::custom).clear();
    clear_number_group_conds();
    clear_tail_group_conds();
    lines(zh_list::number_groups).clear();
    lines(zh_list::tail_groups).clear();
    // The indicator panel is redrawn only when its sub-tab is in front.
    if (active_subtab_ == "ts_loadzb") drawloadzb();
    notify(zh_changed::conditions | zh_changed::controls);
}

void zh_model::drawloadzb() { run_step(steps().drawloadzb, *this); }

// The second-zone numbers are reset here, while the blue and sub-zone conditions are emptied by
// their registered steps.
void zh_model::reset_every_zone() {
    resetallcond();
    reset_extra_numbers();
    run_step(steps().resetbluecond, *this);
    run_step(steps().resetsubcond, *this);
}

// Adds the display line alone; the caller must have stored the matching entry already.
void zh_model::add_line(zh_list list, std::string line) {
    lines(list).push_back(std::move(line));
    notify(zh_changed::conditions);
}

// Rebuilds the lines of the custom and second-zone lists after their entries were changed
// directly. The group lists have refresh steps of their own, which are not run here.
void zh_model::refresh_condition_lists() {
    run_step(steps().refresh_selfzb_list, *this);
    run_step(steps().refresh_sub_selfzb_list, *this);
    notify(zh_changed::conditions);
}

void zh_model::N30Click() {
    if (!ask_yes_no("是否清除自定义指标条件列表中的所有条件？", "提示")) return;
    // Entries and lines are emptied together; otherwise a line would point at an entry that is
    // gone.
    custom_indicator_conds.count = 0;
    lines(zh_list::custom).clear();
    notify(zh_changed::conditions);
}

// The append has already been tried when this is called, and added is its result. The line follows
// only on success, so a full list gains neither an entry nor a line.
bool zh_model::add_checked(bool added, zh_list list, std::string line, const std::string& full_text) {
    if (!added) {
        show_message(full_text);
        return false;
    }
    lines(list).push_back(std::move(line));
    notify(zh_changed::conditions);
    return true;
}

bool zh_model::add_indicator_condition(zh_list list, tselfzbnode entry, std::string line) {
    // Without this check indicator_list would quietly store the entry among the custom conditions
    // while its line went to a group list.
    if (list == zh_list::number_groups || list == zh_list::tail_groups) throw range_error("条件列表不是指标条件列表");
    return add_checked(indicator_list(list).append(std::move(entry)), list, std::move(line),
                       custom_indicator_full_text());
}

bool zh_model::add_group_condition(zh_list list, tgroup_cond entry, std::string line) {
    if (list == zh_list::number_groups)
        return add_checked(number_group_conds.append(std::move(entry)), list, std::move(line),
                           number_group_full_text());
    if (list == zh_list::tail_groups)
        return add_checked(tail_group_conds.append(std::move(entry)), list, std::move(line), tail_group_full_text());
    // An indicator list cannot take a group entry, so naming one is a caller's error and not a
    // message for the user.
    throw range_error("条件列表不是号码组条件列表");
}

void zh_model::switch_pages(const std::string& page, const std::string& subtab) {
    if (!page.empty()) active_page_ = page;
    if (!subtab.empty()) active_subtab_ = subtab;
    notify(zh_changed::tabs);
}

// ---- The bet list ----

void zh_model::showzhpage() {
    const int k = work_main_count;
    // Rounds up: if a page held 100 bets, 250 bets would make 2 full pages and 1 more, so 3.
    page_count_ = combo_count / bets_per_page + (combo_count % bets_per_page != 0 ? 1 : 0);
    controls_.l_zh_pageinfo = page_text(cur_page_, page_count_);
    // Bets count from 1 and the product is taken in 64 bits so that a high page number cannot
    // overflow. With 100 bets a page, page 3 of 250 bets starts at 201, ends at 250 and has 50
    // rows.
    const int64_t first = (static_cast<int64_t>(cur_page_) - 1) * bets_per_page + 1;
    const int64_t last = std::min<int64_t>(first + bets_per_page - 1, combo_count);
    grid_.first_bet = static_cast<int32_t>(std::clamp<int64_t>(first, 1, std::numeric_limits<int32_t>::max()));
    // An empty list gives first 1 and last 0, hence no rows, and a page text of page 1 of 0.
    grid_.rows = static_cast<int32_t>(std::max<int64_t>(0, last - first + 1));
    grid_.headers = {"序号"};
    for (int j = 1; j <= k; ++j) grid_.headers.push_back("号" + std::to_string(j));
    if (show_hit_column_) grid_.headers.push_back("中奖情况");
    grid_.width_text = "  位一  ";
    grid_.fit_to_client = true;
    notify(zh_changed::bets);
}

// Empties the list but keeps its memory and the current page number. The headers use the zone's
// own label here, where showzhpage uses "号".
void zh_model::clear_zh_results() {
    combo_count = 0;
    show_hit_column_ = 0;  // the prizes belonged to the bets that are gone
    controls_.l_zh_pageinfo.clear();
    grid_.first_bet = 1;
    grid_.rows = 0;
    grid_.headers = {"序号"};
    for (int j = 1; j <= work_main_count; ++j) grid_.headers.push_back(main_label() + std::to_string(j));
    // The numeral for one completes a sample header, which serves as the text for the column
    // width.
    std::string one;
    chinese_numeral(1, one);
    grid_.width_text = " " + main_label() + one + " ";
    grid_.fit_to_client = false;
    notify(zh_changed::bets);
}

void zh_model::n_zq_clearzhClick() {
    clear_combo_list();  // combo_count := 0, and the rows' memory goes back
    show_hit_column_ = 0;
    // Set before showzhpage, which works out the visible rows from the current page.
    cur_page_ = 1;
    showzhpage();
    controls_.l_zhgl_tzresult = "投注结果：共0注";
    notify(zh_changed::bets);
}

void zh_model::first_page() {
    cur_page_ = 1;
    showzhpage();
}

void zh_model::prior_page() {
    if (cur_page_ > 1) --cur_page_;
    showzhpage();
}

// page_count_ dates from the last showzhpage, so a list changed since then must be shown once
// before paging.
void zh_model::next_page() {
    if (cur_page_ < page_count_) ++cur_page_;
    showzhpage();
}

void zh_model::last_page() {
    // An empty list has 0 pages, yet the current page stays at least 1.
    cur_page_ = std::max(1, page_count_);
    showzhpage();
}

// combo_count and the rows must be in place before this call, since the total and the page are
// worked out from them.
void zh_model::bets_handed_over() {
    results_loaded_ = 1;
    show_hit_column_ = 0;
    controls_.l_zhgl_tzresult = "投注结果：共" + std::to_string(combo_count) + "注";
    cur_page_ = 1;
    showzhpage();
    controls_.b_contfilter_enabled = true;
    notify(zh_changed::bets | zh_changed::controls);
}

bool zh_model::hand_over_bets(std::span<const tcombo_row> bets, bool clear_first) {
    // Checked before anything is touched, so a refused hand-over leaves the old list standing.
    if (!bet_list_has_room(static_cast<int64_t>(bets.size()))) return false;
    if (clear_first) clear_zh_results();
    const int k = work_main_count;
    combo_list.ensure_rows(static_cast<int64_t>(bets.size()));
    for (std::size_t r = 0; r < bets.size(); ++r) {
        // Starts from a zeroed row and copies just the k numbers, so bytes the source carries
        // beyond them do not come along.
        tcombo_row row{};
        std::copy_n(bets[r].bytes.begin(), k, row.bytes.begin());
        combo_list.data()[r] = row;
    }
    combo_count = static_cast<int32_t>(bets.size());
    bets_handed_over();
    return true;
}

// ---- 组号类型 and the filter buttons ----

void zh_model::select_pick_kind(zh_pick_kind kind) {
    zh_controls& c = controls_;
    c.pick = kind;
    // The pick count has a meaning for random picks alone: it starts at 10 there and is cleared
    // for the other kinds. The second filter button is off for regular filtering, where there is
    // nothing to do after the filter.
    switch (kind) {
    case zh_pick_kind::regular:
        c.b_filter_caption = "常规过滤";
        c.b_xzsgl_enabled = false;
        c.me_jxzh_enabled = false;
        c.cb_xzjz_enabled = false;
        c.me_jxzh_text.clear();
        break;
    case zh_pick_kind::random:
        c.me_jxzh_enabled = true;
        c.me_jxzh_text = "10";
        c.b_filter_caption = "机选组号";
        c.cb_xzjz_enabled = false;
        c.b_xzsgl_caption = "过滤后机选";
        c.b_xzsgl_enabled = true;
        break;
    case zh_pick_kind::matrix:
        c.b_xzsgl_enabled = true;
        c.cb_xzjz_enabled = true;
        c.b_filter_caption = "旋转缩水";
        c.me_jxzh_enabled = false;
        c.me_jxzh_text.clear();
        c.b_xzsgl_caption = "过滤后旋转";
        break;
    }
    notify(zh_changed::controls);
}

void zh_model::tzstyle_clicked() {
    controls_.b_xzsgl_enabled = false;
    controls_.cb_xzjz_enabled = false;
    controls_.me_jxzh_text.clear();
    notify(zh_changed::controls);
}

// The row counts from 0 and the message from 1, so row 2 is reported as indicator 3. This is a
// warning only: the filtering goes on afterwards.
void zh_model::collect_with_message() {
    int32_t row = 0;
    std::string name;
    if (!collectregularzb(row, name))
        show_message("第" + std::to_string(row + 1) + "个指标(" + name + ")选中后，尚未取值,过滤时将被忽略");
}

// The ticked indicators are collected first because compilecond reads regular_indicator_conds and
// does not fill it itself.
void zh_model::b_filterClick() {
    collect_with_message();
    show_hit_column_ = 0;
    // A type with more candidates than the bet list holds is refused before anything is enumerated.
    if (!bet_list_has_room(candidate_space::current().count())) return;
    compile_and_run(zh_filter_start::all_candidates);
}

// No check for room is needed: the run starts from bets already in the list and can only drop
// some.
void zh_model::b_contfilterClick() {
    collect_with_message();
    compile_and_run(zh_filter_start::current_bets);
}

// True means that the conditions compiled, even when the run was then cancelled, failed or had no
// step; false means that they did not compile.
bool zh_model::compile_and_run(zh_filter_start start) {
    if (!compilecond()) return false;
    show_hit_column_ = 0;
    // The run owns the compiled formulas only while it runs: they are freed on every way out.
    struct free_after {
        zh_model& m;
        ~free_after() { m.freecond(); }
    } guard{*this};
    // Reached only after a successful compile, so a set that does not compile is not remembered.
    remember_conditions();
    if (!steps().filter_run.has()) {
        note_unregistered_run("zh_step", steps().filter_run.name());
        return true;
    }
    // The request holds plain pointers to the compiled set and the context's draws. It is declared
    // after the guard and so is gone before the guard frees them.
    filter_request request;
    try {
        request = filter_request_for(start);
    } catch (const orvanta_error& e) {
        show_message(e.what());
        return true;
    }
    // An outcome that is absent or not completed is dropped here, and the bet list stays as it
    // was.
    if (std::optional<filter_outcome> outcome = steps().filter_run.call(request); outcome && outcome->completed)
        take_filtered_bets(std::move(*outcome));
    return true;
}

void zh_model::take_filtered_bets(filter_outcome&& outcome) {
    // Rows and count must be taken over before bets_handed_over, which shows them.
    take_filter_outcome(std::move(outcome), combo_list, combo_count);
    bets_handed_over();
}

// ---- Collecting, compiling and testing ----

bool zh_model::collectregularzb(int32_t& row, std::string& name) {
    // Rebuilt from nothing on each call, so unticked rows drop out.
    regular_indicator_conds.count = 0;
    bool all_have_values = true;
    for (int32_t i = 0; i < loadzb_rows_.row_count(); ++i) {
        const tloadzbinfo_data& r = loadzb_rows_.rows[static_cast<std::size_t>(i)];
        if (!r.chosen) continue;
        tselfzbnode e;
        e.formula = r.formula;
        e.caption = r.caption;
        e.tolerance = r.tolerance;
        e.values = r.values;
        regular_indicator_conds.append(std::move(e));  // the panel holds fewer rows than the list
        // The row has already been added and the loop goes on. When several rows lack values, row
        // and name tell the last of them.
        if (r.value_count() < 1) {
            row = i;
            name = r.caption;
            all_have_values = false;
        }
    }
    return all_have_values;
}

void zh_model::collect_adv_conds() {
    adv_conds_.conds.clear();
    for (int32_t i = 0; i < funcparts_.part_count(); ++i) {
        const tfuncpart_data& p = funcparts_.parts[static_cast<std::size_t>(i)];
        if (!p.selected) continue;
        // Stores the part's place among all parts, not among the selected: with parts 0 and 4
        // ticked the indexes are 0 and 4.
        adv_conds_.conds.push_back({p.text, p.formula, i, static_cast<uint8_t>(p.tolerance ? 1 : 0)});
    }
}

bool zh_model::compilecond() {
    // Drops the former set first, so after a failure nothing compiled is left to run by mistake.
    freecond();
    // The context must exist before compiling, because the conditions are compiled against it, and
    // it must then live as long as they do.
    context_ = std::make_unique<candidate_context>(work_set, work_main_count);
    std::vector<advanced_source> advanced;
    for (int32_t i = 0; i < funcparts_.part_count(); ++i) {
        const tfuncpart_data& p = funcparts_.parts[static_cast<std::size_t>(i)];
        if (p.selected) advanced.push_back({i, p.part_name, p.formula, p.text, static_cast<uint8_t>(p.tolerance)});
    }
    compile_result result = compile_conditions(regular_indicator_conds, custom_indicator_conds, number_group_conds,
                                               tail_group_conds, advanced, *context_);
    if (!result.set) {
        freecond();
        show_message(result.error);
        return false;
    }
    // Done after the compile succeeded, so a failed one leaves the earlier advanced conditions in
    // place.
    collect_adv_conds();
    compiled_ = std::move(result.set);
    return true;
}

void zh_model::freecond() {
    // The compiled set goes before the context it was compiled against.
    compiled_.reset();
    context_.reset();
}

int32_t zh_model::evalzh(int32_t n) {
    if (!compiled_) throw range_error("过滤条件尚未编译");
    // The candidate is read from the global combo_candidate, which the caller fills beforehand.
    // The :: below calls the free function; this member has the same name.
    context_->put(combo_candidate);
    return ::evalzh(*compiled_, n, *context_);
}

void zh_model::enumzh(int32_t after, int32_t max, int32_t& removed, int32_t n) {
    if (!compiled_) throw range_error("过滤条件尚未编译");
    candidate_space space = candidate_space::current();
    // Only a combination game is narrowed to part of its space: after 100 and max 200 cover
    // candidates 101 to 200. Other games count over the whole space.
    if (space.combination_game) {
        space.low = after + 1;
        space.high = max;
    }
    // hardware_concurrency may return 0 when the number is unknown, so at least one thread is
    // used.
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int64_t refused = count_refused(*compiled_, n, space, work_set, threads);
    // Adds to what the caller already counted and stops at the largest int32_t: 2000000000 plus
    // 500000000 gives 2147483647 instead of wrapping round.
    removed = static_cast<int32_t>(std::min<int64_t>(std::numeric_limits<int32_t>::max(), removed + refused));
}

// ---- Telling the widgets ----

int zh_model::subscribe(listener l) {
    listeners_.emplace_back(next_listener_, std::move(l));
    // Returns the id just stored and moves on, so ids are not reused after an unsubscribe.
    return next_listener_++;
}

void zh_model::unsubscribe(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void zh_model::notify(unsigned changes) const {
    // A listener may subscribe or leave while told; tell the ones there when the change happened.
    const auto now = listeners_;
    for (const auto& entry : now) entry.second(changes);
}

// One model serves the whole process, made at the first call; creating the window's contents is
// left to FormCreate.
zh_model& zh_window_model() {
    static zh_model model;
    return model;
}
