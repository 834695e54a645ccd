#pragma once
// The combination tests' world: a working set under the test's control, the formula engines ready,
// the condition lists empty, the current type a combination or digit game of the test's choosing,
// and every message box recorded. Everything is put back afterwards.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "condition_builders.h"
#include "core/store/combo_list.h"
#include "core/store/condition_records.h"
#include "core/store/lottery_types.h"
#include "formula/functions_aggregate.h"
#include "formula/functions_combine.h"
#include "formula/functions_draw_filter.h"
#include "formula/evaluation_context.h"
#include "support/platform/recording_messages.h"
#include "support/store/work_set_fixture.h"

class combination_fixture : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        prepare_evaluation_context();
        register_aggregate_functions();
        saved_type_ = lottery_types[cur_lottery_type];
        empty_lists();
    }
    void TearDown() override {
        empty_lists();
        clear_combo_list();
        lottery_types[cur_lottery_type] = saved_type_;
        work_set_fixture::TearDown();
    }

    // The functions the condition groups and packed groups are written in, and no group members.
    static void ready_condition_groups() {
        register_combine_functions();
        register_draw_filter_functions();
        cond_group_members.count = 0;
    }

    static void empty_lists() {
        for (tselfzb* l : {&custom_indicator_conds, &regular_indicator_conds, &blue_indicator_conds, &extra_indicator_conds})
            l->count = 0;
        cond_group_members.count = 0;
        number_group_conds.count = 0;
        tail_group_conds.count = 0;
    }

    // work_set := the real 双色球 history, a 6 of 1..33 + 1 of 1..16 combination game.
    void use_ssq() {
        set_type("双色球", true, "红号", "蓝号");
        use_history("ssq.txt", 6, 1, 1, 33, 16);
        ASSERT_GT(work_set.record_count(), 3000);
    }
    // work_set := a few draws of a 3-digit game over 0..9.
    void use_three_digits() {
        set_type("排列三", false, "", "");
        use_draws(3, 0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {0, 0, 1}}, 0, 9, 0);
    }
    void set_type(const std::string& name, bool combination, const std::string& main, const std::string& extra) {
        tcpstyle& t = lottery_types[cur_lottery_type];
        t.name = name;
        t.lotto_style = combination ? 1 : 0;
        t.main_label = main;
        t.extra_label = extra;
    }

    recording_messages messages;

private:
    tcpstyle saved_type_;
};
