#include "shell/alarm_evaluation.h"

#include <exception>

#include "store/draw_tables.h"
#include "store/evaluation_state.h"
#include "store/tdm_record.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"

std::string alarm_window_title(const std::string& period) { return "警报信息（截至" + period + "）"; }

std::string newest_period_text() {
    if (work_set.is_empty()) return "";
    const int32_t issue = work_set.row(work_set.record_count()).fields[0];
    return issue == forecast_issue ? "预测期" : std::to_string(issue) + "期";
}

bool alarm_history_recorded() {
    const talarm_calc& h = alarm_history();
    for (std::size_t slot = 0; slot < h.history.size(); ++slot)
        if (!h.history[slot].empty() || !h.str_qs[slot].empty()) return true;
    return false;
}

void alarm_window_model::set_checked(std::size_t i, bool checked) {
    if (i < items_.size()) items_[i].checked = checked;
}

void alarm_window_model::check_all() {
    for (item& it : items_) it.checked = true;
}

void alarm_window_model::show_slot(uint8_t slot) {
    shown_slot_ = slot;
    items_.clear();
    for (const talarminfodata& alarm : alarm_history().history[slot]) items_.push_back({alarm.str_caption, true});
    title_ = alarm_window_title(alarm_history().str_qs[slot]);
}

void alarm_window_model::top() { show_slot(static_cast<uint8_t>((alarm_history().b_cur + 1) % alarm_history_slots)); }

void alarm_window_model::prior() {
    show_slot(static_cast<uint8_t>(shown_slot_ == 0 ? alarm_history_slots - 1 : shown_slot_ - 1));
}

bool alarm_window_model::next() {
    if (shown_slot_ == alarm_history().b_cur) return false;
    show_slot(static_cast<uint8_t>((shown_slot_ + 1) % alarm_history_slots));
    return true;
}

void alarm_window_model::bottom() { show_slot(alarm_history().b_cur); }

std::vector<talarminfodata> alarm_window_model::checked_alarms() const {
    std::vector<talarminfodata> out;
    const auto& slot = alarm_history().history[shown_slot_];
    for (std::size_t i = 0; i < items_.size() && i < slot.size(); ++i) {
        if (items_[i].checked) out.push_back(slot[i]);
    }
    return out;
}

void alarm_window_model::begin_evaluation() { items_.clear(); }

void alarm_window_model::add_fired(const std::string& caption) { items_.push_back({caption, false}); }

void alarm_window_model::end_evaluation(bool fired, uint8_t newest_slot, const std::string& period) {
    has_alarms_ = fired;
    if (!fired) return;
    check_all();
    shown_slot_ = newest_slot;
    title_ = alarm_window_title(period);
}

namespace {

// 1 when the alarm holds on the last row; a formula that does not compile or whose evaluation
// fails (division by zero, overflow, ...) does not fire.
bool alarm_holds(const talarminfodata& alarm) {
    try {
        const tnode_cell tree = formula_compiler.compile(alarm.str_zb);
        if (!tree) return false;
        work_set.last();
        return evaluate_cell(tree) == 1;
    } catch (const state_error&) {
        throw;  // the engines are not ready: no alarm's fault
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void evaluate_alarms(alarm_window_model& window) {
    // Before the ring moves: engines that are not ready would make every alarm look silent.
    if (!alarm_list().empty() && !evaluation_context_ready()) raise_evaluation_not_ready();
    const uint8_t old_cur = alarm_history().b_cur;
    const auto cur = static_cast<uint8_t>((old_cur + 1) % alarm_history_slots);
    alarm_history().b_cur = cur;
    std::vector<talarminfodata>& fired = alarm_history().history[cur];
    fired.clear();
    window.begin_evaluation();
    if (!work_set.is_empty()) {
        for (const talarminfodata& alarm : alarm_list()) {
            if (!alarm_holds(alarm)) continue;
            fired.push_back(alarm);
            window.add_fired(alarm.str_caption);
        }
    }
    if (fired.empty()) {
        alarm_history().b_cur = old_cur;
        window.end_evaluation(false, old_cur, "");
        return;
    }
    alarm_history().str_qs[cur] = newest_period_text();
    window.end_evaluation(true, cur, alarm_history().str_qs[cur]);
}
