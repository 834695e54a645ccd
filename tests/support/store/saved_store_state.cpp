/*
 * Copies the store's globals on construction and assigns them back on destruction. The helpers
 * list the addresses of the draw tables, counts and rules, and both directions walk these lists by
 * index, so a global added there is saved and restored alike once the array sizes match. The
 * classification goes back last, when the classes_ member is destroyed after the destructor's
 * body.
 */
#include "support/store/saved_store_state.h"

#include "store/evaluation_state.h"

namespace {
std::array<t_s_dm*, 6> draw_tables() {
    return {&base_set, &work_set, &interval_work_set, &work_backup_set, &transform_map_set, &transform_work_set};
}
std::array<int*, 8> count_globals() {
    return {&type_main_count, &type_extra_count, &main_min,        &main_max,
            &type_extra_min,  &type_extra_max,   &work_main_count, &work_extra_count};
}
std::array<tlwr_rule*, 4> rule_globals() { return {&lwr_main_set, &lwr_extra_set, &lwr_tail_set, &lwr_zbtail_set}; }
}  // namespace

saved_store_state::saved_store_state()
    : cur_type_(cur_lottery_type),
      startup_type_(startup_lottery_type()),
      has_extra_(has_extra_balls),
      types_(lottery_types),
      settings_(cpdatainfo),
      wh_(property_wh),
      sx_(property_sx),
      sets_(indicator_sets),
      stores_(registered_stores()),
      steps_(registered_steps()) {
    for (std::size_t i = 0; i < tables_.size(); ++i) {
        tables_[i] = *draw_tables()[i];
        // The cursor is kept beside the table's copy and set again once the rows are back, so it
        // applies to the restored rows.
        rows_[i] = draw_tables()[i]->rec_no();
    }
    for (std::size_t i = 0; i < counts_.size(); ++i) counts_[i] = *count_globals()[i];
    for (std::size_t i = 0; i < rules_.size(); ++i) rules_[i] = *rule_globals()[i];
}

saved_store_state::~saved_store_state() {
    for (std::size_t i = 0; i < tables_.size(); ++i) {
        *draw_tables()[i] = tables_[i];
        draw_tables()[i]->set_rec_no(rows_[i]);
    }
    cur_lottery_type = cur_type_;
    // The call returns a reference, so this assigns the global itself, as with the registries
    // below.
    startup_lottery_type() = startup_type_;
    for (std::size_t i = 0; i < counts_.size(); ++i) *count_globals()[i] = counts_[i];
    has_extra_balls = has_extra_;
    lottery_types = types_;
    cpdatainfo = settings_;
    property_wh = wh_;
    property_sx = sx_;
    indicator_sets = sets_;
    for (std::size_t i = 0; i < rules_.size(); ++i) *rule_globals()[i] = rules_[i];
    // The registries are replaced whole, so entries the test added disappear along with those it
    // changed.
    registered_stores() = stores_;
    registered_steps() = steps_;
    // The engines' tables may have been built for other counts meanwhile: prepared again on use.
    note_type_level_inputs();
}
