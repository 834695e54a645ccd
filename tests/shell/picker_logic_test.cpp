// The pickers' decisions: indicator sets by choose mode, the returned code, offered issues, and the
// filter assistant's value range.
#include <algorithm>

#include <gtest/gtest.h>

#include "core/store/indicator_sets.h"
#include "core/store/t_s_dm.h"
#include "formula/operator_priorities.h"
#include "shell/picker_logic.h"
#include "support/store/work_set_fixture.h"

namespace {

// A fixed source with the shapes the modes must tell apart: the last system set holds an
// extra-number code, one own set mixes z_ and f_ codes, and the other has a z_ code only.
class three_system_sets final : public indicator_set_source {
public:
    std::vector<picker_indicator_set> system_sets() const override {
        return {{"一", {{"z_hz", "主区和值"}}}, {"二", {{"z_ac", "主区AC值"}}}, {"三", {{"f_hz", "副区和值"}}}};
    }
    std::vector<picker_indicator_set> own_sets() const override {
        return {{"我的", {{"z_kd", "跨度"}, {"f_num1", "蓝号"}}}, {"只有主区", {{"z_hz", "和"}}}};
    }
};

std::vector<std::string> names(const std::vector<picker_indicator_set>& sets) {
    std::vector<std::string> out;
    for (const auto& s : sets) out.push_back(s.name);
    return out;
}

TEST(indicator_picker_sets, mode_zero_shows_everything_system_sets_first) {
    const auto sets = picker_sets(three_system_sets{}, 0);
    EXPECT_EQ(names(sets), (std::vector<std::string>{"一", "二", "三", "我的", "只有主区"}));
    EXPECT_EQ(sets[3].pairs.size(), 2u);
}

TEST(indicator_picker_sets, mode_one_drops_the_last_system_set_and_own_extra_pairs) {
    // System sets are dropped by position, so the third goes because it is last. Own sets are
    // filtered pair by pair: the first one loses f_num1 and keeps z_kd.
    const auto sets = picker_sets(three_system_sets{}, 1);
    EXPECT_EQ(names(sets), (std::vector<std::string>{"一", "二", "我的", "只有主区"}));
    ASSERT_EQ(sets[2].pairs.size(), 1u);
    EXPECT_EQ(sets[2].pairs[0].code, "z_kd");
}

TEST(indicator_picker_sets, mode_two_keeps_only_the_last_system_set_and_own_extra_pairs) {
    const auto sets = picker_sets(three_system_sets{}, 2);
    // An own set whose pairs all fail still shows its root.
    EXPECT_EQ(names(sets), (std::vector<std::string>{"三", "我的", "只有主区"}));
    ASSERT_EQ(sets[1].pairs.size(), 1u);
    EXPECT_EQ(sets[1].pairs[0].code, "f_num1");
    EXPECT_TRUE(sets[2].pairs.empty());
}

TEST(indicator_picker_sets, default_list_has_main_sets_and_a_last_extra_set) {
    const auto sets = picker_sets(default_indicator_sets{}, 2);
    ASSERT_EQ(sets.size(), 1u);
    // The code only has to contain f_ somewhere, so a code with something in front of it passes
    // too.
    for (const auto& p : sets[0].pairs) EXPECT_NE(p.code.find("f_"), std::string::npos) << p.code;
}

// Blanks inside the code go as well as those around it, and lower-casing must leave the bytes of
// Chinese characters alone, as in "和值 Z".
TEST(indicator_picker_code, loses_blanks_and_is_lower_cased) {
    const struct {
        const char* typed;
        const char* returned;
    } cases[] = {
        {"  Z_HZ  ", "z_hz"}, {"Z_ HZ", "z_hz"}, {"c_FQ_0_3_1", "c_fq_0_3_1"}, {"   ", ""}, {"和值 Z", "和值z"},
    };
    for (const auto& c : cases) EXPECT_EQ(normalize_indicator_code(c.typed), c.returned) << c.typed;
    EXPECT_EQ(remove_blanks(" 主区 和值 "), "主区和值");
}

t_s_dm table_of(std::initializer_list<int32_t> issues) {
    t_s_dm t;
    for (int32_t issue : issues) {
        t.append();
        t.set_field(0, issue);
    }
    t.post();
    return t;
}

TEST(issue_chooser, offers_every_issue_oldest_first_without_moving_the_cursor) {
    t_s_dm t = table_of({2024001, 2024002, 2024003});
    t.set_rec_no(2);
    EXPECT_EQ(table_issues(t), (std::vector<int32_t>{2024001, 2024002, 2024003}));
    EXPECT_EQ(t.rec_no(), 2);
    EXPECT_TRUE(table_issues(t_s_dm{}).empty());
}

TEST(filter_assistant, writes_each_value_into_field_ten_and_returns_the_range) {
    t_s_dm t = table_of({1, 2, 3, 4});
    // The values are looked up by the cursor, which counts from 1. The expected results come out
    // only if the function moves the cursor to each record before it asks for that record's value.
    const int32_t values[] = {7, -2, 15, 4};
    const auto range = filter_assistant_range(t, [&] { return values[t.rec_no() - 1]; }, 6);
    EXPECT_EQ(range.low, -2);
    EXPECT_EQ(range.high, 15);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(t.row(r).fields[10], values[r - 1]);
}

// With a single value the low and high ends would coincide, so the range is widened to as many
// values as there are main numbers: 5 + 6 - 1 = 10.
TEST(filter_assistant, a_constant_value_gets_a_range_of_the_main_count) {
    t_s_dm t = table_of({1, 2, 3});
    const auto range = filter_assistant_range(t, [] { return 5; }, 6);
    EXPECT_EQ(range.low, 5);
    EXPECT_EQ(range.high, 10);
}

}  // namespace

namespace {

TEST(program_indicator_sets_source, reads_the_loaded_sets_and_falls_back_only_when_there_are_none) {
    const tzbcollect saved = indicator_sets;
    // With no sets loaded at all the source offers the default system sets, but it invents no own
    // sets.
    indicator_sets = tzbcollect{};
    program_indicator_sets source;
    EXPECT_EQ(source.system_sets().size(), default_indicator_sets{}.system_sets().size());
    EXPECT_TRUE(source.own_sets().empty());

    // A single own set is enough to switch the defaults off, even though no system set has been
    // loaded.
    indicator_sets.add_own_set("我的").add("z_kd", "跨度");
    EXPECT_TRUE(source.system_sets().empty());  // real sets loaded: no stand-in list
    ASSERT_EQ(source.own_sets().size(), 1u);
    EXPECT_EQ(source.own_sets()[0].pairs[0].code, "z_kd");
    EXPECT_EQ(source.own_sets()[0].pairs[0].caption, "跨度");
    indicator_sets = saved;
}

}  // namespace

namespace {

class filter_assistant_on_work_set : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        // The operator priorities are filled before each test, as these tests hand formula texts
        // to prepare_filter_assistant.
        fill_operator_priorities();
    }
};

TEST_F(filter_assistant_on_work_set, puts_the_sum_of_every_draw_into_field_ten_and_stands_36_back) {
    use_history("ssq.txt", 6, 1, 1, 33);
    const auto view = prepare_filter_assistant("z_hz");
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->caption, "z_hz（过滤助手）");
    // Both start values lie outside anything six lottery numbers can add up to, so the first draw
    // replaces them.
    int32_t low = 9999999, high = -999;
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        int32_t sum = 0;
        // Fields 1 to 6 are the main numbers. Field 7, the extra number, stays out of the sum that
        // z_hz stands for.
        for (int i = 1; i <= 6; ++i) sum += at(r, i);
        // An assertion and not an expectation: one wrong formula would otherwise report every draw
        // of the history.
        ASSERT_EQ(at(r, 10), sum) << r;
        low = std::min(low, sum);
        high = std::max(high, sum);
    }
    EXPECT_EQ(view->range.low, low);
    EXPECT_EQ(view->range.high, high);
    // With 100 draws, for example, the cursor would stand on record 64.
    EXPECT_EQ(work_set.rec_no(), work_set.record_count() - 36);
}

TEST_F(filter_assistant_on_work_set, a_constant_formula_spans_the_working_main_count) {
    use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7, 8}});
    const auto view = prepare_filter_assistant("5");
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->range.low, 5);
    // The same widening as for a constant value above, with the count taken from the working set's
    // six main numbers.
    EXPECT_EQ(view->range.high, 10);
    EXPECT_EQ(work_set.rec_no(), 1);  // fewer than 36 draws: the first one
}

TEST_F(filter_assistant_on_work_set, a_formula_that_does_not_compile_changes_nothing) {
    use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 7}});
    EXPECT_FALSE(prepare_filter_assistant("no_such_code").has_value());
    // Field 10 still holds 0, so the formula is compiled before any record is written.
    EXPECT_EQ(at(1, 10), 0);
}

}  // namespace
