#pragma once
// Keeps the store's globals that a test of the whole start-up, the draw windows or the type commands
// changes, and puts them back when it goes: the six draw tables (rows, cursor, file), the current
// type with its counts and ranges, the type table, the settings record, the tables the formula
// functions read, and the registered stores and steps (a test that installs subsystems). A fixture holds one as a
// member, so the next test finds the globals as they were.
#include <array>
#include <cstdint>

#include "store/draw_tables.h"
#include "store/indicator_sets.h"
#include "store/indicators/cold_hot.h"
#include "store/lottery_types.h"
#include "store/property_tables.h"
#include "store/settings.h"
#include "store/store_registry.h"
#include "support/store/saved_classification.h"

class saved_store_state {
public:
    saved_store_state();
    ~saved_store_state();
    saved_store_state(const saved_store_state&) = delete;
    saved_store_state& operator=(const saved_store_state&) = delete;

private:
    std::array<t_s_dm, 6> tables_;
    std::array<int32_t, 6> rows_{};
    uint8_t cur_type_ = 0;
    uint8_t startup_type_ = 0;
    std::array<int, 8> counts_{};
    bool has_extra_ = false;
    std::array<tcpstyle, lottery_type_slots> types_;
    tcpdatainfo settings_;
    tproperty_table wh_, sx_;
    tzbcollect sets_;
    std::array<tlwr_rule, 4> rules_{};
    store_registry stores_;
    step_registry steps_;
    saved_classification classes_;
};
