#pragma once
// A working set under a test's control: saves the rows, the cursor and the globals that
// evaluations read, lets the test fill work_set with its own draws or a real history, and puts
// everything back afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "support/store/saved_classification.h"

// Fills work_set with the rows (main numbers, then extra numbers) under the given issues; the
// newest row is current and the table is in browse state.
void fill_work_set(const std::vector<int32_t>& issues, const std::vector<std::vector<int32_t>>& rows);

// Issues and number rows of a real history from tests/data.
void read_history_rows(const std::string& name, std::vector<int32_t>& issues, std::vector<std::vector<int32_t>>& rows);

// Writes a real history from tests/data as a draw-table file (a program folder's
// "database/basedataN.rec").
void write_history_file(const std::string& file, const std::string& name);

class work_set_fixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // work_set := the draws, issues 1, 2, ..; counts and ranges as given.
    void use_draws(int main_count, int extra_count, const std::vector<std::vector<int32_t>>& draws, int low = 1,
                   int high = 33, int extra_high = 16);
    // work_set := a real history from tests/data.
    void use_history(const std::string& name, int main_count, int extra_count, int low, int high, int extra_high = 16);
    // Field i of record r, read without the cursor.
    static int32_t at(int32_t r, int i) { return work_set.row(r).fields[static_cast<std::size_t>(i)]; }

private:
    void set_counts(int main_count, int extra_count, int low, int high, int extra_high);

    t_s_dm saved_rows_;
    int32_t saved_row_ = 0;
    int saved_main_ = 0, saved_extra_ = 0, saved_min_ = 0, saved_max_ = 0, saved_extra_max_ = 0;
    uint8_t saved_type_ = 0;
    std::unique_ptr<saved_classification> saved_classes_;
};
