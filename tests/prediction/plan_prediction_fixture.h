#pragma once
// The working set and the functions the plan's conditions are written in (in, abs, e_hmzh, e_whzh),
// with a prediction the test fills; the type's lotto-style byte is put back afterwards.
#include <initializer_list>

#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "formula/functions_draw_filter.h"
#include "prediction/search_plan_engine.h"
#include "support/store/work_set_fixture.h"

class plan_prediction_fixture : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        saved_type_ = lottery_types[cur_lottery_type];
        register_aggregate_functions();
        register_draw_filter_functions();
    }
    void TearDown() override {
        lottery_types[cur_lottery_type] = saved_type_;
        work_set_fixture::TearDown();
    }
    void use_three_digits() {
        lottery_types[cur_lottery_type].lotto_style = 0;
        use_history("fc3d.txt", 3, 0, 0, 9, 0);
        prepare_evaluation_context();
    }
    static void predict(plan_numbers& group, std::initializer_list<int32_t> values) {
        std::size_t i = 0;
        for (const int32_t v : values) group[i++] = v;
    }

    search_plan_prediction_arrays p{};

private:
    tcpstyle saved_type_;
};
