// The scheme-set list and the editor's plan operations on mlszh_schemes(), the method formula file
// and the random plan formula.
#include "prediction/magic_kill_schemes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <unistd.h>

#include "formula/codes/digit_codes.h"
#include "platform/app_dir.h"
#include "platform/files.h"

namespace {

// Exercises the editing side of magic-kill schemes: the list with its picked set, the plan
// operations inside one set, the random formula builders and the method formula file. The list
// object works directly on the global vector from mlszh_schemes() and keeps only a position in it,
// so tests fill that vector first and then call reset. Plan operations take a scheme by reference
// and report a refusal by their return value. Global state and the application folder are put back
// after use.
tmlszh_fa named(const std::string& name, int32_t plans = 0) {
    tmlszh_fa s;
    s.str_fa_name = name;
    for (int32_t j = 0; j < plans; ++j) {
        s.data[static_cast<std::size_t>(j)].str_caption = name + std::to_string(j + 1);
        s.data[static_cast<std::size_t>(j)].bln_check = true;
    }
    s.i_count = plans;
    return s;
}

class magic_kill_schemes_test : public ::testing::Test {
protected:
    // mlszh_schemes() hands out the live vector, so a full copy is kept and assigned back after
    // each test.
    void SetUp() override { saved_ = mlszh_schemes(); }
    void TearDown() override { mlszh_schemes() = saved_; }
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const tmlszh_fa& s : mlszh_schemes()) out.push_back(s.str_fa_name);
        return out;
    }
    std::vector<tmlszh_fa> saved_;
};

TEST_F(magic_kill_schemes_test, list_operations_keep_the_picked_set) {
    mlszh_schemes() = {named("A"), named("B"), named("C")};
    magic_kill_scheme_list list;
    list.reset();
    EXPECT_EQ(list.current(), 0);
    EXPECT_FALSE(list.move_up());
    EXPECT_TRUE(list.move_down());
    EXPECT_EQ(list.current(), 1);
    // The pick follows the set, not the position: A moved from 0 to 1 and is still the current
    // one.
    EXPECT_EQ(list.current_scheme()->str_fa_name, "A");
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "A", "C"}));
    list.pick(2);
    EXPECT_FALSE(list.move_down());
    // Deleting the last of several picks the new last.
    EXPECT_TRUE(list.remove_current());
    EXPECT_EQ(list.current(), 1);
    EXPECT_EQ(list.current_scheme()->str_fa_name, "A");
    list.pick(0);
    // Removing B at position 0 keeps the position, and A slides into it.
    EXPECT_TRUE(list.remove_current());
    EXPECT_EQ(list.current_scheme()->str_fa_name, "A");
    // Deleting the only set leaves none picked.
    EXPECT_TRUE(list.remove_current());
    EXPECT_EQ(list.current(), -1);
    EXPECT_TRUE(mlszh_schemes().empty());
    EXPECT_FALSE(list.remove_current());
    EXPECT_FALSE(list.add_clone());
}

TEST_F(magic_kill_schemes_test, clone_add_replace_and_ticks) {
    mlszh_schemes() = {named("A", 2)};
    magic_kill_scheme_list list;
    list.reset();
    ASSERT_TRUE(list.add_clone());
    // The copy goes to the end and becomes the picked set, so the ticks set next land on it and
    // not on the source.
    EXPECT_EQ(list.current(), 1);
    EXPECT_EQ(mlszh_schemes()[1], mlszh_schemes()[0]);
    list.set_ticks({false, true});
    EXPECT_FALSE(mlszh_schemes()[1].data[0].bln_check);
    // The source keeps its tick, which shows that the clone shares no plan data with it.
    EXPECT_TRUE(mlszh_schemes()[0].data[0].bln_check);
    list.add(named("N", 1));
    EXPECT_EQ(list.current(), 2);
    list.pick(0);
    // Replacing keeps the position in the list: R takes the place of A at the front, and the clone
    // stays second.
    ASSERT_TRUE(list.replace_current(named("R")));
    EXPECT_EQ(names(), (std::vector<std::string>{"R", "A", "N"}));
    list.clear();
    EXPECT_EQ(list.current(), -1);
    EXPECT_TRUE(mlszh_schemes().empty());
}

TEST_F(magic_kill_schemes_test, editor_plan_operations) {
    tmlszh_fa s = named("A", 3);
    // A move past either end returns -1 and leaves the set as it was; otherwise the plan's new
    // index comes back.
    EXPECT_EQ(move_magic_plan(s, 0, -1), -1);
    EXPECT_EQ(move_magic_plan(s, 2, +1), -1);
    EXPECT_EQ(s, named("A", 3));
    EXPECT_EQ(move_magic_plan(s, 0, +1), 1);
    EXPECT_EQ(s.data[0].str_caption, "A2");
    // After the move the order is A2, A1, A3, so removing index 0 drops A2 and the rest close up.
    remove_magic_plans(s, {0});
    EXPECT_EQ(s.i_count, 2);
    EXPECT_EQ(s.data[0].str_caption, "A1");
    EXPECT_EQ(s.data[1].str_caption, "A3");
    // Both indexes refer to positions before the call. Removing 0 first and then 1 from the
    // shortened set would miss the second plan.
    remove_magic_plans(s, {0, 1});
    EXPECT_EQ(s.i_count, 0);
    tmlszh_fa full = named("F", mlszh_max_plans);
    // A set already holding mlszh_max_plans plans refuses another and stays unchanged.
    EXPECT_FALSE(append_magic_plan(full, tmlszh_fa_data{}));
    EXPECT_EQ(full, named("F", mlszh_max_plans));
    EXPECT_TRUE(append_magic_plan(s, full.data[5]));
    EXPECT_EQ(s.i_count, 1);
}

TEST(magic_kill_formulas, random_plan_formula_has_six_terms_and_the_range) {
    std::mt19937_64 random{52};
    const std::string f = random_plan_formula_for_range(random, 1, 33);
    // The pattern wants five terms followed by a plus sign and a sixth that has to use
    // ref(z_hw,6); the first five may use any step from 1 to 6.
    const std::regex shape(R"(\[q\]\((\(\d{1,3}\*ref\(z_hw,[1-6]\)\)\+){5}\(\d{1,3}\*ref\(z_hw,6\)\)\)%33\+1)");
    EXPECT_TRUE(std::regex_match(f, shape)) << f;
    const std::string l = random_long_formula(random, {"z_hz", "z_ac"});
    EXPECT_TRUE(l.rfind("ref(", 0) == 0 && l.size() > 6 && l.substr(l.size() - 3) == ",1)") << l;
}

TEST(magic_kill_formulas, method_formula_file_is_created_with_four_sums_and_read_back) {
    const std::string previous = app_dir();
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("orvanta-mug-" + std::to_string(::getpid()))).string();
    // The save folder is made beforehand, and the process id in the name keeps parallel test runs
    // apart.
    std::filesystem::create_directories(folder + "/save");
    set_app_dir(folder);
    // Loading overwrites the global formulas, so the copy has to be taken before the first load.
    const std::array<std::string, 4> saved = predict_method_formulas;
    load_predict_method_formulas();
    EXPECT_EQ(predict_method_formulas, (std::array<std::string, 4>{"z_hz", "z_hz", "z_hz", "z_hz"}));
    EXPECT_EQ(read_file_bytes(predict_method_formula_file()), "z_hz\r\nz_hz\r\nz_hz\r\nz_hz\r\n");
    // The empty third entry checks that a blank line keeps its place, so the fourth formula does
    // not move up.
    save_predict_method_formulas({"z_ac", "z_num1", "", "z_hz%7"});
    load_predict_method_formulas();
    EXPECT_EQ(predict_method_formulas, (std::array<std::string, 4>{"z_ac", "z_num1", "", "z_hz%7"}));
    predict_method_formulas = saved;
    set_app_dir(previous);
    std::filesystem::remove_all(folder);
}

}  // namespace
