// "随机所有方案": Yes replaces every plan of the active tab with random formulas of its range and
// saves them; No changes nothing.
#include <random>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "kill_plans_fixture.h"
#include "killplans/kill_plans_model.h"
#include "platform/files.h"
#include "support/platform/recording_messages.h"

namespace {

// Tests kill_plans_model::randomise_plans with a recorded yes/no dialog and a seeded engine.
// Tables and engine are declared before the model because members are initialised in that order
// and the model is built from them.
class randomise_tab_test : public kill_plans_fixture {
protected:
    // The lottery type is set before create because it is part of the plan file's name, as the 0
    // in hmsw0.txt shows. After create the file exists, so a test can take its contents as a
    // starting point.
    void SetUp() override {
        kill_plans_fixture::SetUp();
        use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}}, 1, 33, 16);
        cur_lottery_type = 0;
        model.create();
    }
    recording_messages rec;
    std::mt19937_64 random{38};
    kill_plan_tables tables;
    kill_plans_model model{tables, &random};
    const std::string question = "此项操作会将红码杀尾中的10个方案都随机化，原有方案公式将被替换。是否继续？";
};

// File and table are both copied beforehand, because a refusal has to leave the disk and the
// memory alone. The answer must be queued before the call that asks the question.
TEST_F(randomise_tab_test, no_changes_nothing) {
    const std::string before = read_file_bytes(path("save/tdsh/hmsw0.txt"));
    const plan_table table = tables.of(plan_kind::hmsw);
    rec.answers.push_back(answer::no);
    EXPECT_FALSE(model.randomise_plans(plan_kind::hmsw, "红码杀尾"));
    ASSERT_EQ(rec.log.size(), 1u);
    EXPECT_EQ(rec.log[0].kind, "yes_no");
    EXPECT_EQ(rec.log[0].text, question);
    EXPECT_EQ(rec.log[0].caption, "操作提示");
    EXPECT_EQ(read_file_bytes(path("save/tdsh/hmsw0.txt")), before);
    EXPECT_EQ(tables.of(plan_kind::hmsw), table);
}

// The tail range 0..9 makes each formula end in %10+0. Beyond the shape, the test checks that the
// tables, the saved file and the formula shown in the tab agree afterwards.
TEST_F(randomise_tab_test, yes_refills_every_plan_of_the_tab_in_its_range_and_saves_it) {
    const std::regex tails(R"(\(\(.*\)%10\+0)");
    rec.answers.push_back(answer::yes);
    // The plan index is zero-based and the selector is one-based text, so this selects the second
    // formula of the fifth plan, t.at(4, 1). It is chosen before the call to show that the tab's
    // visible formula is refreshed.
    model.tab(plan_kind::hmsw).plan = 4;
    model.tab(plan_kind::hmsw).selector = "2";
    ASSERT_TRUE(model.randomise_plans(plan_kind::hmsw, "红码杀尾"));
    const plan_table& t = tables.of(plan_kind::hmsw);
    std::set<std::string> distinct(t.all().begin(), t.all().end());
    for (const std::string& f : t.all()) ASSERT_TRUE(std::regex_match(f, tails)) << f;
    // A random repetition among the 300 formulas is allowed for, but copying one plan into the
    // others would leave far fewer distinct texts.
    EXPECT_GT(distinct.size(), 290u);
    EXPECT_EQ(read_plan_lines(path("save/tdsh/hmsw0.txt"), 300), t.all());
    EXPECT_EQ(model.tab(plan_kind::hmsw).formula, t.at(4, 1));

    // The number tabs use their zone: the main numbers, the extra numbers.
    EXPECT_EQ(model.random_range(plan_kind::hmsh), std::make_pair(1, 33));
    EXPECT_EQ(model.random_range(plan_kind::lmsh), std::make_pair(type_extra_min, type_extra_max));
    EXPECT_EQ(model.random_range(plan_kind::xtjs), std::make_pair(0, 7));
}

}  // namespace
