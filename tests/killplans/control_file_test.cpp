// The kill-number window's control file: defaults of a missing file, what a read keeps or refuses,
// and a save that stops at a formula count that is no number.
#include <string>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/ini_file.h"
#include "killplans/control_file.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"

namespace {

// The plan, formula count and list order of each tab live in the shared table behind
// tdsh_controls(), which load_control_ini fills from save/control.ini and save_control_ini writes
// back. The tests change entries through tab(), call one or both functions, then look at the table
// or the file. Because the table outlives a test, it is put back to its defaults both before and
// after each one. Texts shown during a load or save are read from rec.
class control_file_test : public program_folder_test {
protected:
    void SetUp() override {
        program_folder_test::SetUp();
        tdsh_controls() = default_tdsh_controls();
    }
    void TearDown() override {
        tdsh_controls() = default_tdsh_controls();
        program_folder_test::TearDown();
    }
    // Returns a reference into the shared table, so an assignment through it changes what the next
    // save writes. An unknown name throws, so a misspelt tab fails the test.
    tdsh_tab_controls& tab(const std::string& name) {
        for (tdsh_tab_controls& t : tdsh_controls())
            if (name == t.tab) return t;
        throw std::runtime_error("no tab " + name);
    }
    recording_messages rec;
};

TEST_F(control_file_test, a_missing_file_gives_plan_one_eight_formulas_and_the_plain_order) {
    // Both values are moved off their defaults first, so the checks pass only if the load itself
    // resets them.
    tab("hmsh").plan = 4;
    tab("ddtj").formula_count = "3";
    load_control_ini();
    for (const tdsh_tab_controls& t : tdsh_controls()) {
        EXPECT_EQ(t.plan, 0) << t.tab;
        EXPECT_EQ(t.formula_count, std::string(t.tab) == "ddtj" ? "50" : "8") << t.tab;
        EXPECT_EQ(t.list_order, 0) << t.tab;
    }
    EXPECT_FALSE(tab("ddtj").has_list_order);
    EXPECT_TRUE(rec.texts().empty());
}

TEST_F(control_file_test, stored_values_come_back_and_bad_ones_give_defaults_or_no_selection) {
    // In the key names, fa carries the plan, gsgs the formula count and lbxs the list order. Plans
    // count from 0, so 9 is still accepted by a later test, while 10 reads as -1.
    write_file_atomic(path("save/control.ini"),
                      "[tdsh]\r\ni_hmsh_fa=3\r\ni_hmsh_gsgs=60\r\ni_hmsh_lbxs=2\r\n"
                      "i_hmtd_fa=10\r\ni_hmtd_gsgs=abc\r\ni_hmtd_lbxs=-1\r\n"
                      "i_ddtj_gsgs=12\r\ni_ddtj_lbxs=2\r\n");
    load_control_ini();
    EXPECT_EQ(tab("hmsh").plan, 3);
    EXPECT_EQ(tab("hmsh").formula_count, "60");  // outside 1..45 and kept
    EXPECT_EQ(tab("hmsh").list_order, 2);
    EXPECT_EQ(tab("hmtd").plan, -1);  // beyond "方案十": no selection
    EXPECT_EQ(tab("hmtd").formula_count, "8");
    EXPECT_EQ(tab("hmtd").list_order, -1);
    EXPECT_EQ(tab("ddtj").formula_count, "12");
    EXPECT_EQ(tab("ddtj").list_order, 0);  // the tab has no such key
}

TEST_F(control_file_test, a_save_writes_every_key_in_table_order_and_reads_back) {
    write_file_atomic(path("save/control.ini"), "[other]\r\nkeep=1\r\n");
    tab("lmsh").plan = 9;
    tab("selfsh").formula_count = " 30 ";
    tab("xtjs").list_order = 1;
    save_control_ini();
    ini_file ini(path("save/control.ini"));
    EXPECT_EQ(ini.read_section_keys("tdsh"),
              (std::vector<std::string>{"i_hmsh_fa",   "i_hmsh_gsgs",   "i_hmsh_lbxs",  "i_hmtd_fa",   "i_hmtd_gsgs",
                                        "i_hmtd_lbxs", "i_lmsh_fa",     "i_lmsh_gsgs",  "i_lmsh_lbxs", "i_fqtd_fa",
                                        "i_fqtd_gsgs", "i_fqtd_lbxs",   "i_hmsw_fa",    "i_hmsw_gsgs", "i_hmsw_lbxs",
                                        "i_xtjs_fa",   "i_xtjs_gsgs",   "i_xtjs_lbxs",  "i_ddtj_fa",   "i_ddtj_gsgs",
                                        "i_selfsh_fa", "i_selfsh_gsgs", "i_selfsh_lbxs"}));
    EXPECT_EQ(ini.read_integer("other", "keep", 0), 1);
    // Without this reset the checks below would see the values still in memory and prove nothing
    // about the file.
    tdsh_controls() = default_tdsh_controls();
    load_control_ini();
    EXPECT_EQ(tab("lmsh").plan, 9);
    EXPECT_EQ(tab("selfsh").formula_count, "30");
    EXPECT_EQ(tab("xtjs").list_order, 1);
}

TEST_F(control_file_test, a_formula_count_that_is_no_number_stops_the_save_at_its_key) {
    tab("hmsh").plan = 1;
    save_control_ini();  // every key once, plan 1 on the first tab
    tab("hmsh").plan = 2;
    tab("hmtd").plan = 5;
    // Keys are written in table order, the plan before the formula count. Plan 5 of hmtd is
    // therefore stored before this text fails, and lmsh, further on, keeps the 0 of the first
    // save.
    tab("hmtd").formula_count = "八";
    tab("lmsh").plan = 7;
    save_control_ini();
    EXPECT_EQ(rec.texts(), (std::vector<std::string>{"保存窗体参数时出现错误！"}));
    tdsh_controls() = default_tdsh_controls();
    load_control_ini();
    EXPECT_EQ(tab("hmsh").plan, 2);  // written before the bad key
    EXPECT_EQ(tab("hmtd").plan, 5);
    EXPECT_EQ(tab("lmsh").plan, 0);  // the older value of a later key
}

}  // namespace
