#pragma once
// A working set under the test's control for the statistics tests: saves the tables and globals
// the routines read, fills work_set with given draws or a real history, and puts everything back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "support/store/work_set_fixture.h"

class stats_fixture : public work_set_fixture {
protected:
    // work_set := 双色球 (6 of 1..33 + 1 of 1..16) from tests/data.
    void use_ssq() {
        use_history("ssq.txt", 6, 1, 1, 33, 16);
        ASSERT_GT(work_set.record_count(), 1000);
    }
};
