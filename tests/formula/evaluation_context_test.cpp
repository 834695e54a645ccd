// The evaluation context: every door raises before the engines are ready, a play-way or type
// change leaves them stale until they are prepared again (which rebuilds the zone tables), and a
// change that keeps the counts and the range keeps them ready.
#include "formula/evaluation_context.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "formula/codes/indicator_codes.h"
#include "store/indicators/formula_value_hook.h"
#include "store/indicators/zones.h"
#include "store/draw_tables.h"
#include "store/evaluation_state.h"
#include "store/lottery_types.h"
#include "store/settings.h"
#include "store/work_set_rebuild.h"
#include "formula/draw_values.h"
#include "formula/float_formula_compiler.h"
#include "formula/tgs.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "support/store/saved_store_state.h"

namespace {

std::vector<int32_t> context_zone_bounds(int32_t k) {
    const auto b = zone_bounds(k);
    return {b.begin(), b.end()};
}

// Slot 0 as the default 6 of 1..33 plus 1 of 1..16; base_set holds three draws whose extra
// numbers are 12, 3 and 9.
class evaluation_context_test : public ::testing::Test {
    saved_store_state kept_;  // the store's globals as the test found them, put back after it
protected:
    void SetUp() override {
        saved_settings_ = cpdatainfo;
        saved_type_ = lottery_types[0];
        saved_index_ = cur_lottery_type;
        cur_lottery_type = 0;
        lottery_types[0] = tcpstyle{};
        apply_cur_lottery_type();
        base_set.clear(false);
        add_draw(2024001, {2, 9, 17, 20, 28, 33, 12});
        add_draw(2024002, {5, 6, 11, 19, 24, 30, 3});
        add_draw(2024003, {1, 8, 14, 15, 22, 31, 9});
        entry().str_playway_site = "123456+7";
        entry().b_permstyle = 0;
        rebuild_work_set_and_context();
    }
    void TearDown() override {
        cpdatainfo = saved_settings_;
        lottery_types[0] = saved_type_;
        cur_lottery_type = saved_index_;
        base_set.clear(false);
        work_set.clear(false);
        apply_cur_lottery_type();
        prepare_evaluation_context();
    }
    static tcpdatainfotype& entry() { return cpdatainfo.types[0]; }
    static void add_draw(int32_t issue, const std::vector<int32_t>& numbers) {
        base_set.append();
        base_set.set_field(0, issue);
        for (std::size_t i = 0; i < numbers.size(); ++i) base_set.set_field(static_cast<int>(i + 1), numbers[i]);
    }
    static std::vector<int32_t> zones2() { return {zone_bounds(2).begin(), zone_bounds(2).end()}; }

    tcpdatainfo saved_settings_;
    tcpstyle saved_type_;
    uint8_t saved_index_ = 0;
};

// Every door through which a code or a formula is evaluated raises the one clear error.
void expect_every_door_refuses() {
    const auto refuses = [](auto&& evaluate, const char* door) {
        try {
            evaluate();
            ADD_FAILURE() << door << " evaluated without a ready context";
        } catch (const state_error& e) {
            EXPECT_NE(std::string(e.what()).find("计算环境尚未准备好"), std::string::npos) << door;
        }
    };
    int32_t v = 0;
    refuses([] { get_zb_value("z_hz"); }, "get_zb_value");
    refuses([] { get_zb_value("c_fq_0_3_2"); }, "family code");
    refuses([] { formula_compiler.compile("z_hz>100"); }, "compile");
    refuses([] { compile_float_formula("z_hz/6"); }, "float compile");
    refuses([&v] { formula_calc().calc("z_hz+1", v); }, "tgs.calc");
    refuses([&v] { evaluate_formula_text("z_hz", v); }, "formula hook");
    refuses([] { value_at("z_hz", work_set, 1); }, "value_at");
    refuses([] { series_of("z_hz", work_set); }, "series_of");
}

TEST_F(evaluation_context_test, every_door_raises_before_the_context_is_ready) {
    const tnode_cell tree = formula_compiler.compile("z_hz>100");
    ASSERT_TRUE(tree);
    discard_evaluation_context();
    expect_every_door_refuses();
    // A tree compiled earlier is refused through the draw-value API as well.
    EXPECT_THROW(value_at(tree, work_set, 1), state_error);
    prepare_evaluation_context();
    EXPECT_EQ(get_zb_value("z_hz"), 1 + 8 + 14 + 15 + 22 + 31);
    EXPECT_EQ(value_at(tree, work_set, 1), 1);  // 109 > 100
}

TEST_F(evaluation_context_test, a_play_way_change_rebuilds_the_zone_tables) {
    EXPECT_EQ(zones2(), (std::vector<int32_t>{0, 16, 33}));
    work_set.last();
    EXPECT_EQ(get_zb_value("z_dxqdshe"), 22 + 31);  // the numbers above 16

    // The extra number becomes the only main number: the main range is now 1..16.
    entry().str_playway_site = "7";
    rebuild_work_set();
    EXPECT_EQ(main_max, 16);
    EXPECT_FALSE(evaluation_context_ready());
    expect_every_door_refuses();  // stale zone tables would give wrong values

    prepare_evaluation_context();
    EXPECT_TRUE(evaluation_context_ready());
    EXPECT_EQ(zones2(), (std::vector<int32_t>{0, 8, 16}));
    EXPECT_EQ(context_zone_bounds(3), (std::vector<int32_t>{0, 5, 10, 16}));
    // 9 lies above the lower half 1..8 of the new range (with the old tables it would be small).
    EXPECT_EQ(value_at("z_dxqdshe", work_set, 3), 9);
    EXPECT_EQ(value_at("z_dxqdshe", work_set, 2), 0);

    // Back, in the one call the data-view commands make.
    entry().str_playway_site = "123456+7";
    rebuild_work_set_and_context();
    EXPECT_TRUE(evaluation_context_ready());
    EXPECT_EQ(zones2(), (std::vector<int32_t>{0, 16, 33}));
}

TEST_F(evaluation_context_test, order_and_interval_changes_keep_the_context) {
    entry().b_permstyle = 1;
    rebuild_work_set();
    EXPECT_TRUE(evaluation_context_ready());
    entry().b_jgcl_style = 2;
    entry().b_jgcl_qwh = 3;
    rebuild_work_set();
    EXPECT_EQ(work_set.record_count(), 1);
    EXPECT_TRUE(evaluation_context_ready());
    EXPECT_EQ(get_zb_value("z_num1"), 1);
}

TEST_F(evaluation_context_test, another_lottery_type_needs_the_context_again) {
    tcpstyle seven = tcpstyle{};
    seven.main_count = 7;
    seven.main_max = 30;
    lottery_types[0] = seven;
    apply_cur_lottery_type();
    EXPECT_FALSE(evaluation_context_ready());
    EXPECT_THROW(get_zb_value("z_hz"), state_error);
    entry().str_playway_site = "1234567";
    rebuild_work_set_and_context();
    EXPECT_TRUE(evaluation_context_ready());
    EXPECT_EQ(zones2(), (std::vector<int32_t>{0, 15, 30}));
    EXPECT_EQ(get_zb_value("z_hz"), 1 + 8 + 14 + 15 + 22 + 31 + 9);
}

TEST_F(evaluation_context_test, a_failed_rebuild_is_reported_and_leaves_the_context_matching) {
    entry().str_playway_site = "12a";
    EXPECT_THROW(rebuild_work_set_and_context(), conversion_error);
    EXPECT_TRUE(evaluation_context_ready());  // counts and range unchanged
    EXPECT_EQ(zones2(), (std::vector<int32_t>{0, 16, 33}));
}

TEST_F(evaluation_context_test, the_interpreter_is_installed_by_the_context_not_by_an_evaluation) {
    formula_value_hook = nullptr;
    int32_t v = 0;
    EXPECT_THROW(formula_calc().calc("getzf(z_hz)", v), state_error);
    EXPECT_EQ(formula_value_hook, nullptr);  // no evaluation installs it on the way
    prepare_evaluation_context();
    EXPECT_NE(formula_value_hook, nullptr);
    work_set.last();
    ASSERT_TRUE(formula_calc().calc("getzf(z_hz)", v));
    EXPECT_EQ(v, 95 - 91);
}

}  // namespace
