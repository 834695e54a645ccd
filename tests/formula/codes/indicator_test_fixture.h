#pragma once
// A working set under the test's control for indicator tests: saves the tables and globals the
// indicators read, fills work_set with given draws or a real history, and puts everything back.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "store/draw_tables.h"
#include "store/indicators/formula_value_hook.h"
#include "formula/codes/indicator_codes.h"
#include "store/lottery_types.h"
#include "formula/evaluation_context.h"
#include "support/store/work_set_fixture.h"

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

class indicator_fixture : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        saved_label_ = lottery_types[cur_lottery_type].extra_label;
        prepare_evaluation_context();
        saved_hook_ = formula_value_hook;
        formula_value_hook = simple_formula;
    }

    void TearDown() override {
        work_set_fixture::TearDown();
        lottery_types[cur_lottery_type].extra_label = saved_label_;
        formula_value_hook = saved_hook_;
    }

    void use_draws(int main_count, int extra_count, std::initializer_list<std::vector<int32_t>> draws, int low = 1,
                   int high = 33) {
        work_set_fixture::use_draws(main_count, extra_count, std::vector<std::vector<int32_t>>(draws), low, high,
                                    type_extra_max);
    }
    void use_history(const std::string& name, int main_count, int extra_count, int low, int high) {
        work_set_fixture::use_history(name, main_count, extra_count, low, high, type_extra_max);
    }

private:
    std::string saved_label_;
    formula_value_fn saved_hook_ = nullptr;
};
