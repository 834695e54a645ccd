#pragma once
// The indicator tabs' tests: the real 双色球 history in work_set, the formula functions ready, and
// indicator sets of the test's own (one system set 常用指标 with 主区和值 first) in place of the
// program's, put back afterwards.
#include "formula/evaluation_context.h"
#include "formula/functions_classes.h"
#include "store/indicator_sets.h"
#include "support/platform/recording_messages.h"
#include "support/store/work_set_fixture.h"

class ssq_trend_fixture : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        use_history("ssq.txt", 6, 1, 1, 33);
        register_class_functions();
        prepare_evaluation_context();
        saved_sets_ = indicator_sets;
        indicator_sets = {};
        indicator_sets.add_system_set("常用指标").add("z_hz", "主区和值");
    }
    void TearDown() override {
        indicator_sets = saved_sets_;
        work_set_fixture::TearDown();
    }
    recording_messages rec;

private:
    tzbcollect saved_sets_;
};
