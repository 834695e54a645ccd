// The indicator picker without a display: the sets by choose mode, the fields, "辅助输入" through
// its slot, and what OK accepts.
#include <gtest/gtest.h>

#include "store/indicator_sets.h"
#include "shell/indicator_picker.h"
#include "support/platform/recording_messages.h"
#include "shell/dialog_requests.h"
#include "support/platform/provided_request.h"

namespace {

// Runs the picker's logic on small fixed lists of indicator sets. picker_sets takes a source and a
// choose mode and filters: 0 keeps everything, 1 the main-zone codes, 2 the second-zone codes,
// which are marked by f_. The model is started with such a source and holds a code and a name,
// which selecting, typing or the formula dialog can change, until accept cleans them and returns
// or refuses them. One test swaps the global indicator_sets and puts it back at the end.
class three_system_sets final : public indicator_set_source {
public:
    std::vector<picker_indicator_set> system_sets() const override {
        // Only the last system set holds an f_ code, which makes it the second-zone set that modes
        // one and two treat differently.
        return {{"一", {{"z_hz", "主区和值"}}}, {"二", {{"z_ac", "主区AC值"}}}, {"三", {{"f_hz", "副区和值"}}}};
    }
    std::vector<picker_indicator_set> own_sets() const override {
        // The first own set mixes both zones and the second has the main zone only, so filtering
        // within a set can be told apart from dropping a set.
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
    const auto sets = picker_sets(three_system_sets{}, 1);
    // System sets are kept or dropped whole, while own sets stay and lose single pairs: the f_num1
    // pair goes and z_kd remains.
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

// The system sets of a shape without extra numbers hold main-zone indicators only.
class main_zone_sets_only final : public indicator_set_source {
public:
    std::vector<picker_indicator_set> system_sets() const override {
        return {{"一", {{"z_hz", "主区和值"}}}, {"二", {{"z_num1", "第一位"}}}};
    }
    std::vector<picker_indicator_set> own_sets() const override { return {}; }
};

TEST(indicator_picker_sets, without_a_second_zone_set_mode_one_keeps_every_system_set_and_mode_two_none) {
    // The last set here has no f_ code, so being last is not enough for mode one to drop it or for
    // mode two to keep it.
    EXPECT_EQ(names(picker_sets(main_zone_sets_only{}, 1)), (std::vector<std::string>{"一", "二"}));
    EXPECT_TRUE(picker_sets(main_zone_sets_only{}, 2).empty());
}

TEST(indicator_picker_sets, default_list_has_main_sets_and_a_last_extra_set) {
    const auto sets = picker_sets(default_indicator_sets{}, 2);
    ASSERT_EQ(sets.size(), 1u);
    // The f_ may stand anywhere in the code, not just at its start.
    for (const auto& p : sets[0].pairs) EXPECT_NE(p.code.find("f_"), std::string::npos) << p.code;
}

TEST(indicator_picker_code, loses_blanks_and_is_lower_cased) {
    const struct {
        const char* typed;
        const char* returned;
    } cases[] = {
        {"  Z_HZ  ", "z_hz"}, {"Z_ HZ", "z_hz"}, {"c_FQ_0_3_1", "c_fq_0_3_1"}, {"   ", ""}, {"和值 Z", "和值z"},
    };
    // Blanks inside the code go as well as those around it, so "Z_ HZ" gives "z_hz". Only Latin
    // letters change case; the Chinese characters come through as they are.
    for (const auto& c : cases) EXPECT_EQ(normalize_indicator_code(c.typed), c.returned) << c.typed;
}

TEST(program_indicator_sets_source, reads_the_loaded_sets_and_falls_back_only_when_there_are_none) {
    // A full copy of the global, put back in the last line so that later tests find it unchanged.
    const tzbcollect saved = indicator_sets;
    indicator_sets = tzbcollect{};
    // Created once and asked before and after the sets change, which shows that it reads the
    // global at each call and keeps no copy.
    program_indicator_sets source;
    EXPECT_EQ(source.system_sets().size(), default_indicator_sets{}.system_sets().size());
    EXPECT_TRUE(source.own_sets().empty());

    // A single own set is enough to end the fallback, even though there are still no system sets.
    indicator_sets.add_own_set("我的").add("z_kd", "跨度");
    EXPECT_TRUE(source.system_sets().empty());  // real sets loaded: no stand-in list
    ASSERT_EQ(source.own_sets().size(), 1u);
    EXPECT_EQ(source.own_sets()[0].pairs[0].code, "z_kd");
    EXPECT_EQ(source.own_sets()[0].pairs[0].caption, "跨度");
    indicator_sets = saved;
}

class indicator_picker_fields : public ::testing::Test {
protected:
    // The model gets a pointer to sets, so both are members of the fixture and live equally long.
    void SetUp() override { model.start({.choose_mode = 0, .sets = &sets}); }
    three_system_sets sets;
    indicator_picker_model model;
    recording_messages rec;
};

TEST_F(indicator_picker_fields, selecting_a_pair_fills_code_and_name_and_a_set_changes_nothing) {
    // No pair index means that the set's own root was chosen, which leaves the fields alone.
    model.select(0, std::nullopt);
    EXPECT_EQ(model.code(), "");
    // The indexes follow the mode-zero list, system sets first: 3 is the first own set and 1 its
    // second pair.
    model.select(3, 1);
    EXPECT_EQ(model.code(), "f_num1");
    EXPECT_EQ(model.name(), "蓝号");
    model.select(1, std::nullopt);
    EXPECT_EQ(model.code(), "f_num1");
}

TEST_F(indicator_picker_fields, ok_normalises_the_code_and_strips_the_name) {
    model.set_code("  Z_HZ ");
    model.set_name(" 主区 和值 ");
    // The name loses its inner blank too, not just the outer ones.
    const auto picked = model.accept();
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->code, "z_hz");
    EXPECT_EQ(picked->name, "主区和值");
    EXPECT_EQ(model.code(), "z_hz");  // the field shows what was returned
    EXPECT_TRUE(rec.log.empty());
}

TEST_F(indicator_picker_fields, an_empty_code_is_refused_with_its_message) {
    model.set_code("   ");
    model.set_name("名称");
    EXPECT_FALSE(model.accept());
    EXPECT_EQ(rec.texts(), std::vector<std::string>{"你尚未选择指标!"});
    // The cleaned code is written back even when it is refused: the three typed blanks are gone
    // from the field.
    EXPECT_EQ(model.code(), "");
}

TEST_F(indicator_picker_fields, the_request_prefills_the_fields) {
    // A second start on the same model, after the one in SetUp, replaces what the fields held.
    model.start({.code = "z_ac", .name = "主区AC值", .sets = &sets});
    EXPECT_EQ(model.code(), "z_ac");
    EXPECT_EQ(model.name(), "主区AC值");
}

TEST_F(indicator_picker_fields, formula_input_fills_code_and_name_only_when_its_dialog_answers) {
    {
        // An empty provider means that no dialog is there to answer. The block ends its life
        // before the next provider is put in place.
        provided_request<formula_input_request> none(nullptr);
        EXPECT_FALSE(indicator_picker_model::formula_input_available());
        EXPECT_FALSE(model.formula_input());
        EXPECT_EQ(model.code(), "");
    }
    // Captured by reference, so one dialog can first cancel and then answer.
    bool cancel = true;
    provided_request<formula_input_request> dialog(
        [&](const formula_input_request&) -> std::optional<formula_input_result> {
            if (cancel) return std::nullopt;
            return formula_input_result{"z_hz+f_hz"};
        });
    EXPECT_TRUE(indicator_picker_model::formula_input_available());
    // A cancelled dialog gives false, just as a missing one does, although the input is available
    // here.
    EXPECT_FALSE(model.formula_input());
    cancel = false;
    EXPECT_TRUE(model.formula_input());
    EXPECT_EQ(model.code(), "z_hz+f_hz");
    // The dialog returns only a formula, which therefore serves as both code and name.
    EXPECT_EQ(model.name(), "z_hz+f_hz");
}

}  // namespace
