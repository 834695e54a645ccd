#pragma once
// A working set under the test's control for indicator tests: saves the tables and globals the
// indicators read, fills work_set with given draws or a real history, and puts everything back.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/draw_tables.h"
#include "core/formula_value_hook.h"
#include "core/indicator_codes.h"
#include "core/lottery_types.h"
#include "support/test_folder.h"

// A stand-in for the prediction-formula interpreter: a number is itself, "fail" fails with the
// value 7 written, "neg" is -3, any other text is an indicator code (failing when unknown).
inline bool simple_formula(std::string_view text, int32_t& value) {
    if (text == "fail") {
        value = 7;
        return false;
    }
    if (text == "neg") {
        value = -3;
        return true;
    }
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos) {
        value = std::stoi(std::string(text));
        return true;
    }
    value = get_zb_value(text);
    return value != zb_unknown_code;
}

class indicator_fixture : public ::testing::Test {
protected:
    void SetUp() override {
        work_set.copy_to(saved_rows_);
        saved_row_ = work_set.rec_no();
        saved_main_ = work_main_count;
        saved_extra_ = work_extra_count;
        saved_min_ = main_min;
        saved_max_ = main_max;
        saved_extra_max_ = type_extra_max;
        saved_type_ = cur_lottery_type;
        saved_label_ = lottery_types[cur_lottery_type].extra_label;
        saved_hook_ = formula_value_hook;
        formula_value_hook = simple_formula;
    }

    void TearDown() override {
        saved_rows_.copy_to(work_set);
        work_set.set_rec_no(saved_row_);
        work_main_count = saved_main_;
        work_extra_count = saved_extra_;
        main_min = saved_min_;
        main_max = saved_max_;
        type_extra_max = saved_extra_max_;
        cur_lottery_type = saved_type_;
        lottery_types[cur_lottery_type].extra_label = saved_label_;
        formula_value_hook = saved_hook_;
    }

    // work_set := the draws (main numbers, then extra numbers), issues 1, 2, ..; the last draw is
    // current and the table is in browse state.
    void use_draws(int main_count, int extra_count, std::initializer_list<std::vector<int32_t>> draws,
                   int low = 1, int high = 33) {
        std::vector<std::vector<int32_t>> rows(draws);
        std::vector<int32_t> issues;
        for (std::size_t i = 0; i < rows.size(); ++i) issues.push_back(static_cast<int32_t>(i) + 1);
        fill(main_count, extra_count, issues, rows, low, high);
    }

    // work_set := a real history from the shared data folder.
    void use_history(const std::string& name, int main_count, int extra_count, int low, int high) {
        std::vector<std::vector<int32_t>> rows;
        std::vector<int32_t> issues;
        for (const parsed_draw& d : read_history_text(name)) {
            issues.push_back(d.issue);
            rows.emplace_back(d.numbers.begin(), d.numbers.end());
        }
        ASSERT_FALSE(rows.empty()) << name;
        fill(main_count, extra_count, issues, rows, low, high);
    }

    void fill(int main_count, int extra_count, const std::vector<int32_t>& issues,
              const std::vector<std::vector<int32_t>>& rows, int low, int high) {
        work_main_count = main_count;
        work_extra_count = extra_count;
        main_min = low;
        main_max = high;
        work_set.clear(false);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            work_set.append();
            work_set.set_field(0, issues[r]);
            for (std::size_t i = 0; i < rows[r].size(); ++i) work_set.set_field(static_cast<int>(i) + 1, rows[r][i]);
        }
        work_set.post();
        work_set.last();
    }

private:
    t_s_dm saved_rows_;
    int32_t saved_row_ = 0;
    int saved_main_ = 0, saved_extra_ = 0, saved_min_ = 0, saved_max_ = 0, saved_extra_max_ = 0;
    uint8_t saved_type_ = 0;
    std::string saved_label_;
    formula_value_fn saved_hook_ = nullptr;
};
