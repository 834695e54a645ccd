// The program's sequences as the installed subsystems' rows give them: the start-up, the close,
// the play-way and type change, and the profile save and load each run the stores and steps in
// the fixed order, whichever subsystem owns them, and an edit refusal names each store as before.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/store_registry.h"
#include "shell/store_edit_guard.h"
#include "support/store/stand_in_stores.h"

namespace {

using names = std::vector<std::string>;

// Gathers the names that sequence_of gives for one key, picked by a pointer to member so that a
// single helper serves all six sequences. Stores and steps are both passed in and come back as one
// list. The default bounds ask for the whole sequence; the start-up test passes narrower ones to
// get one stretch.
names in_order(int sequence_keys::*key, int from = 1, int to = 1 << 30) {
    names out;
    for (const sequence_entry& e : sequence_of(key, registered_stores(), registered_steps(), from, to))
        out.push_back(e.name);
    return out;
}

TEST(sequence_order, the_start_up_loads_in_the_fixed_order_stretch_by_stretch) {
    // Vector equality checks order and length together, so a missing, extra or swapped entry
    // fails. Steps stand between stores here: pictures, current_type and rebuild_work_set are
    // steps, and rebuild_work_set has to come after the history store.
    EXPECT_EQ(
        in_order(&sequence_keys::start, start_stretch::creation, start_stretch::cold_hot),
        (names{"datainfo", "procinfo", "property_tables", "pictures", "lottery_types_file", "current_type", "history",
               "rebuild_work_set", "alarm_settings", "ssjh_library", "lwrset", "vergrid_default", "playway_list"}));
    // Each stretch begins at the bound where the previous one ended. classify_newest_draw appears
    // here and not in the list above, so an entry belongs to just one of two neighbouring
    // stretches.
    EXPECT_EQ(in_order(&sequence_keys::start, start_stretch::cold_hot, start_stretch::control_file),
              names{"classify_newest_draw"});
    EXPECT_EQ(in_order(&sequence_keys::start, start_stretch::control_file, start_stretch::indicator_sets),
              names{"control_ini"});
    EXPECT_EQ(in_order(&sequence_keys::start, start_stretch::indicator_sets, start_stretch::plan_settings),
              names{"indicator_sets"});
    EXPECT_EQ(in_order(&sequence_keys::start, start_stretch::plan_settings, start_stretch::end),
              (names{"zhgl_xml", "predict_xml"}));
    // Nothing may carry a start key from the end bound upwards; such an entry would lie behind the
    // last stretch checked above.
    EXPECT_TRUE(in_order(&sequence_keys::start, start_stretch::end).empty());
}

TEST(sequence_order, the_close_play_way_and_profile_orders_are_the_fixed_ones) {
    // The close has an order of its own, not the start-up's reversed: datainfo loads first but
    // comes third here, and the step exit_conditions comes last. Stores such as procinfo and
    // playway_list take part in the start-up only.
    EXPECT_EQ(in_order(&sequence_keys::close),
              (names{"history", "control_ini", "datainfo", "predict_xml", "zhgl_xml", "ssjh_library", "alarm_settings",
                     "indicator_sets", "vergrid_default", "exit_conditions"}));
    EXPECT_EQ(in_order(&sequence_keys::shape_save),
              (names{"vergrid_default", "alarm_settings", "zhgl_xml", "predict_xml"}));
    // Loading is not the mirror of saving: system_indicator_sets appears only in the load, and
    // vergrid_default moves from first to third.
    EXPECT_EQ(in_order(&sequence_keys::shape_load),
              (names{"alarm_settings", "system_indicator_sets", "vergrid_default", "zhgl_xml", "predict_xml"}));
    EXPECT_EQ(in_order(&sequence_keys::profile_save),
              (names{"datainfo", "zhgl_xml", "predict_xml", "alarm_settings", "indicator_sets", "vergrid_default"}));
    // The load has seven names against six in the save, because lwrset is only loaded.
    EXPECT_EQ(in_order(&sequence_keys::profile_load), (names{"datainfo", "indicator_sets", "vergrid_default", "lwrset",
                                                             "predict_xml", "zhgl_xml", "alarm_settings"}));
}

// The shell's own tests run the sequences on stand-ins with these keys.
TEST(sequence_order, the_stand_ins_of_the_shell_tests_carry_the_installed_keys) {
    // Compares field by field, so a key added to sequence_keys is covered only once it is named
    // here.
    const auto same = [](const sequence_keys& a, const sequence_keys& b) {
        return a.start == b.start && a.close == b.close && a.shape_save == b.shape_save &&
               a.shape_load == b.shape_load && a.profile_save == b.profile_save && a.profile_load == b.profile_load;
    };
    for (const stand_in_store& s : stand_in_stores()) {
        const store_row* row = registered_stores().find(s.name);
        ASSERT_NE(row, nullptr) << s.name;
        // The row is dereferenced here, which is why the lookup above is an ASSERT and ends the
        // test on a missing store.
        EXPECT_TRUE(same(row->keys, s.keys)) << s.name;
    }
    EXPECT_EQ(registered_stores().names().size(), stand_in_stores().size());
    // The steps are listed by hand, so a new one is compared only after it is added to this list.
    for (program_step step : {program_step::pictures, program_step::current_type, program_step::rebuild_work_set,
                              program_step::classify_newest_draw, program_step::exit_conditions})
        EXPECT_TRUE(same(registered_steps().find(step.name)->keys, stand_in_step_keys(step))) << step.name;
}

TEST(sequence_order, a_refused_edit_names_the_store_by_its_caption) {
    const std::pair<const char*, const char*> captions[] = {{"datainfo", "设置文件"},
                                                            {"procinfo", "数据版本信息"},
                                                            {"property_tables", "五行及生肖设置"},
                                                            {"lottery_types_file", "彩种设置"},
                                                            {"history", "开奖数据"},
                                                            {"alarm_settings", "警报设置"},
                                                            {"ssjh_library", "计划公式收集库"},
                                                            {"lwrset", "冷温热设置"},
                                                            {"vergrid_default", "走势图表系统"},
                                                            {"indicator_sets", "指标集"},
                                                            {"control_ini", "定胆杀号窗体参数"},
                                                            {"predict_xml", "魔力定杀组合方案"},
                                                            {"zhgl_xml", "追号攻略设置"},
                                                            {"playway_list", "玩法列表"}};
    // EXPECT_STREQ compares the characters, not the pointers, and lets the loop go on, so one run
    // reports each wrong caption.
    for (const auto& [name, caption] : captions) EXPECT_STREQ(store_caption({name}), caption) << name;
}

}  // namespace
