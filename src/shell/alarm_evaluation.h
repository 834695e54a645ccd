#pragma once
// Alarm evaluation on the newest draw of work_set, and what the alarm window shows: one slot of
// the ring of the last ten evaluations, its captions with check marks and the title.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/alarm_data.h"

// "警报信息（截至" + period + "）".
std::string alarm_window_title(const std::string& period);
// The period of the newest row of work_set: its issue followed by "期", or "预测期" for the
// forecast row.
std::string newest_period_text();

// Whether any evaluation has fired an alarm since the history began: "历史信息" has something to
// page through. Until then it says so instead of showing an empty window without a period.
bool alarm_history_recorded();
inline constexpr const char* alarm_history_empty_text = "还没有警报历史信息：有警报条件成立时才会记录。";

class alarm_window_model {
public:
    struct item {
        std::string caption;
        bool checked = false;
    };

    const std::vector<item>& items() const { return items_; }
    const std::string& title() const { return title_; }
    uint8_t shown_slot() const { return shown_slot_; }
    // True when the newest evaluation found at least one alarm.
    bool has_alarms() const { return has_alarms_; }

    void set_checked(std::size_t i, bool checked);
    // "全选".
    void check_all();

    // Paging through the ring: "<<" the oldest slot (after the newest), "<" one back (from slot 0
    // on to 9, so it wraps), ">" one on but never past the newest (false: nothing happens),
    // ">>" the newest. Each refills the list from the slot, all checked.
    void top();
    void prior();
    bool next();
    void bottom();

    // The alarms of the shown slot whose lines are checked, top to bottom.
    std::vector<talarminfodata> checked_alarms() const;

    // Used by evaluate_alarms.
    void begin_evaluation();
    void add_fired(const std::string& caption);
    void end_evaluation(bool fired, uint8_t newest_slot, const std::string& period);

private:
    void show_slot(uint8_t slot);

    std::vector<item> items_;
    std::string title_;
    uint8_t shown_slot_ = 0;
    bool has_alarms_ = false;
};

// Evaluates every alarm of alarm_list() on the last row of work_set. The ring advances by one slot
// holding the alarms that hold (value exactly 1), with the period text of the newest row; when
// none holds the ring stays where it was (the slot it moved to stays emptied). An alarm whose
// formula does not compile, or whose evaluation raises, does not fire. work_set stands on its
// last row afterwards when any alarm compiled. state_error, with the ring untouched, when the
// evaluation context is not ready.
void evaluate_alarms(alarm_window_model& window);
