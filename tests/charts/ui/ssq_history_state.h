#pragma once
// The program's draw state on the real 双色球 history, as after start-up: type slot 0 named
// "双色球" (6 of 1..33 + 1 of 1..16), base_set holding the history, work_set rebuilt from it with
// the evaluation context ready. Everything goes back when the test ends.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "formula/evaluation_context.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/settings.h"
#include "support/store/saved_store_state.h"
#include "support/store/work_set_fixture.h"

class ssq_history_state : public ::testing::Test {
protected:
    void SetUp() override {
        kept_.emplace();
        cur_lottery_type = 0;
        lottery_types[0] = tcpstyle{};
        lottery_types[0].name = "双色球";
        apply_cur_lottery_type();
        set_zone_labels();
        std::vector<int32_t> issues;
        std::vector<std::vector<int32_t>> rows;
        read_history_rows("ssq.txt", issues, rows);
        base_set.clear(false);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            base_set.append();
            base_set.set_field(0, issues[r]);
            for (std::size_t i = 0; i < rows[r].size(); ++i) base_set.set_field(static_cast<int>(i) + 1, rows[r][i]);
        }
        base_set.set_file_name("");
        base_set.post();
        cpdatainfo.types[0].str_playway_site = "123456+7";
        cpdatainfo.types[0].b_permstyle = 0;
        rebuild_work_set_and_context();
    }
    void TearDown() override {
        kept_.reset();
        prepare_evaluation_context();
    }

private:
    std::optional<saved_store_state> kept_;
};
