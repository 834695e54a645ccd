#pragma once
// A working set under the test's control for the statistics tests: saves the tables and globals
// the routines read, fills work_set with given draws or a real history, and puts everything back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/draw_tables.h"
#include "core/lottery_types.h"
#include "support/test_folder.h"

class stats_fixture : public ::testing::Test {
protected:
    void SetUp() override {
        work_set.copy_to(saved_rows_);
        saved_row_ = work_set.rec_no();
        saved_ = {work_main_count, work_extra_count, main_min, main_max, type_extra_max};
    }

    void TearDown() override {
        saved_rows_.copy_to(work_set);
        work_set.post();
        work_set.set_rec_no(saved_row_);
        work_main_count = saved_[0];
        work_extra_count = saved_[1];
        main_min = saved_[2];
        main_max = saved_[3];
        type_extra_max = saved_[4];
    }

    // work_set := the draws (main numbers, then extra numbers), issues 1, 2, ..; the newest draw is
    // current and the table is in browse state.
    void use_draws(int main_count, int extra_count, const std::vector<std::vector<int32_t>>& draws, int low = 1,
                   int high = 33, int extra_high = 16) {
        std::vector<int32_t> issues;
        for (std::size_t i = 0; i < draws.size(); ++i) issues.push_back(static_cast<int32_t>(i) + 1);
        fill(main_count, extra_count, issues, draws, low, high, extra_high);
    }

    // work_set := 双色球 (6 of 1..33 + 1 of 1..16) from the shared data folder.
    void use_ssq() {
        std::vector<std::vector<int32_t>> rows;
        std::vector<int32_t> issues;
        for (const parsed_draw& d : read_history_text("ssq.txt")) {
            issues.push_back(d.issue);
            rows.emplace_back(d.numbers.begin(), d.numbers.end());
        }
        ASSERT_GT(rows.size(), 1000u);
        fill(6, 1, issues, rows, 1, 33, 16);
    }

    // Field i of record r, read without the cursor.
    static int32_t at(int32_t r, int i) { return work_set.row(r).fields[static_cast<std::size_t>(i)]; }

private:
    void fill(int main_count, int extra_count, const std::vector<int32_t>& issues,
              const std::vector<std::vector<int32_t>>& rows, int low, int high, int extra_high) {
        work_main_count = main_count;
        work_extra_count = extra_count;
        main_min = low;
        main_max = high;
        type_extra_max = extra_high;
        work_set.clear(false);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            work_set.append();
            work_set.set_field(0, issues[r]);
            for (std::size_t i = 0; i < rows[r].size(); ++i) work_set.set_field(static_cast<int>(i) + 1, rows[r][i]);
        }
        work_set.post();
        work_set.last();
    }

    t_s_dm saved_rows_;
    int32_t saved_row_ = 0;
    std::vector<int> saved_;
};
