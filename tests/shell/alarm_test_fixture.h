#pragma once
// Alarms on the real 双色球 history: every function family of the condition formulas registered,
// the operator table filled, work_set holding the history, and no alarm before or after a test.
#include "formula/evaluation_context.h"
#include "formula/install.h"
#include "formula/operator_priorities.h"
#include "shell/alarm_data.h"
#include "support/store/saved_store_state.h"
#include "support/store/work_set_fixture.h"

class alarm_history_fixture : public work_set_fixture {
    saved_store_state kept_;  // the store's globals (and what install_formula registers), put back after it
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        install_formula();
        fill_operator_priorities();
        use_history("ssq.txt", 6, 1, 1, 33);
        prepare_evaluation_context();
        clear_alarms();
    }
    void TearDown() override {
        clear_alarms();
        work_set_fixture::TearDown();
    }
};
