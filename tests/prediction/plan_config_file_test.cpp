// 保存/载入玩法计划配置: the plan items through a GBK INI file of the user's.
#include "prediction/plan_config_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/text_codec.h"
#include "prediction/zhgl_items.h"

namespace {

// Sends the plan items through an INI file on disk and back, then tries short, oversized, missing
// and unreadable files. Saving and loading work on the global item table, so the fixture keeps a
// copy of it, starts each test from default items and restores the copy at the end. Files live in
// a temporary folder named after the process id. Tests write either through the saver or as raw
// GBK bytes, load, and then compare the global table and the returned counts.
class plan_config_file_test : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = zhgl_ssjh_items();
        zhgl_ssjh_items() = tzhgl_ssjh_item{};
        folder_ = std::filesystem::temp_directory_path() / ("orvanta-plan-config-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        zhgl_ssjh_items() = saved_;
        // The overload taking an error code does not throw, so a failed cleanup cannot break the
        // teardown.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    std::string path(const char* name) const { return (folder_ / name).string(); }
    static tzhgl_ssjh_item_data& item(int i) { return zhgl_ssjh_items().data[static_cast<std::size_t>(i)]; }
    static void fill(int i, const char* name, const char* type) {
        item(i).str_ssjh_mm = name;
        item(i).str_ssjh_item_type = type;
    }

private:
    tzhgl_ssjh_item saved_;
    std::filesystem::path folder_;
};

}  // namespace

TEST_F(plan_config_file_test, save_and_load_give_back_every_listed_item_and_its_formulas) {
    fill(0, "不定位杀码", "不定位杀码");
    // Style, qs, hmgs and zq are given values other than the defaults of 0, 50, 3 and 3, so a key
    // lost on the way would show up as a difference.
    item(0).b_ssjh_style = 1;
    item(0).b_ssjh_fa = 7;
    item(0).b_ssjh_fix_qsq = 0;
    item(0).i_ssjh_qs = 44;
    item(0).i_ssjh_hmgs = 4;
    item(0).i_ssjh_zq = 9;
    for (int f = 0; f < zhgl_formula_max; ++f)
        item(0).a_str_ssjh_gs[static_cast<std::size_t>(f)] = "ref(z_hz," + std::to_string(f) + ")*1.3";
    // A gap in the middle of the list checks that empty formulas keep their place instead of being
    // dropped on joining or splitting.
    item(0).a_str_ssjh_gs[5].clear();
    fill(1, "和值", "和值 z_hz");
    const tzhgl_ssjh_item written = zhgl_ssjh_items();

    const std::string file = save_plan_config(path("plans"));
    // A name without the extension gets ".ini", and the name actually written is returned for the
    // later load.
    EXPECT_EQ(file, path("plans.ini"));
    const std::string bytes = read_file_bytes(file);
    EXPECT_TRUE(bytes.starts_with("[regular]\r\ni_items_count=2\r\n\r\n[items0]\r\nstr_ssjh_mm=" +
                                  utf8_to_gbk("不定位杀码") + "\r\nstr_ssjh_item_type="))
        << gbk_to_utf8(bytes.substr(0, 90));
    // Twenty formula slots are joined by backslashes, so an item with none is written as the 19
    // separators alone.
    EXPECT_NE(bytes.find("a_str_ssjh_gs=" + std::string(19, '\\') + "\r\n"), std::string::npos)
        << "an item without formulas: 19 separators";

    zhgl_ssjh_items() = tzhgl_ssjh_item{};
    // Old text is planted in the second item, whose saved formulas are all empty; loading has to
    // overwrite it with blanks, not skip them.
    for (auto& f : item(1).a_str_ssjh_gs) f = "old";
    const plan_config_loaded loaded = load_plan_config(file);
    EXPECT_EQ(loaded.items, 2);
    EXPECT_FALSE(loaded.items_cut || loaded.formulas_cut);
    for (int i = 0; i < 2; ++i) {
        const tzhgl_ssjh_item_data& a = item(i);
        const tzhgl_ssjh_item_data& b = written.data[static_cast<std::size_t>(i)];
        EXPECT_EQ(a.str_ssjh_mm, b.str_ssjh_mm);
        EXPECT_EQ(a.str_ssjh_item_type, b.str_ssjh_item_type);
        EXPECT_EQ(a.b_ssjh_style, b.b_ssjh_style);
        EXPECT_EQ(a.b_ssjh_fa, b.b_ssjh_fa);
        EXPECT_EQ(a.b_ssjh_fix_qsq, b.b_ssjh_fix_qsq);
        EXPECT_EQ(a.i_ssjh_qs, b.i_ssjh_qs);
        EXPECT_EQ(a.i_ssjh_hmgs, b.i_ssjh_hmgs);
        EXPECT_EQ(a.i_ssjh_zq, b.i_ssjh_zq);
        EXPECT_EQ(a.a_str_ssjh_gs, b.a_str_ssjh_gs) << i;
    }
}

TEST_F(plan_config_file_test, a_shorter_file_leaves_the_further_items_and_missing_keys_take_defaults) {
    for (int i = 0; i < 3; ++i) fill(i, "计划", "尾胆");
    write_file_atomic(path("short.INI"), utf8_to_gbk("[regular]\r\ni_items_count=1\r\n[items0]\r\nstr_ssjh_mm=新\r\n"
                                                     "b_ssjh_style=x\r\ni_ssjh_qs=1.5\r\n"));
    // The extension is recognised whatever its case, so no second one is added.
    EXPECT_EQ(plan_config_file_name(path("short.INI")), path("short.INI"));
    EXPECT_EQ(load_plan_config(path("short.INI")).items, 1);
    EXPECT_EQ(item(0).str_ssjh_mm, "新");
    EXPECT_EQ(item(0).str_ssjh_item_type, "");
    // Text that is not a whole number counts as missing: "x" gives 0 and "1.5" gives the default
    // 50, not 1.
    EXPECT_EQ(item(0).b_ssjh_style, 0);
    EXPECT_EQ(item(0).i_ssjh_qs, 50);
    EXPECT_EQ(item(0).i_ssjh_hmgs, 3);
    EXPECT_EQ(item(0).i_ssjh_zq, 3);
    // The file lists one item, so the second and third keep what they held before the load.
    EXPECT_EQ(item(1).str_ssjh_mm, "计划");
    EXPECT_EQ(item(2).str_ssjh_item_type, "尾胆");
    // A missing file reads as empty: nothing changes.
    EXPECT_EQ(load_plan_config(path("none.ini")).items, 0);
    EXPECT_EQ(item(0).str_ssjh_mm, "新");
}

TEST_F(plan_config_file_test, a_file_beyond_the_bounds_is_cut_and_said_so) {
    std::string text = "[regular]\r\ni_items_count=999\r\n[items0]\r\nstr_ssjh_mm=a\r\na_str_ssjh_gs=";
    // Twenty-five formulas with 24 separators are five more than an item holds; the first 20 are
    // kept, ending with "19".
    for (int f = 0; f < 25; ++f) text += std::to_string(f) + (f < 24 ? "\\" : "");
    write_file_atomic(path("big.ini"), text + "\r\n");
    const plan_config_loaded loaded = load_plan_config(path("big.ini"));
    // The count of 999 is cut to the size of the table and reported through a flag, so no slot
    // beyond the array is written.
    EXPECT_EQ(loaded.items, zhgl_item_max);
    EXPECT_TRUE(loaded.items_cut);
    EXPECT_TRUE(loaded.formulas_cut);
    EXPECT_EQ(item(0).a_str_ssjh_gs[19], "19");
    // The further sections are missing: their items read the defaults, names empty.
    EXPECT_EQ(item(149).str_ssjh_mm, "");
}

TEST_F(plan_config_file_test, a_file_that_cannot_be_read_changes_nothing) {
    fill(0, "计划", "尾胆");
    // A directory under the file's name exists but cannot be read as a file. Unlike a missing
    // file, which loads as zero items, this throws, and the item table must still be untouched.
    std::filesystem::create_directories(path("dir.ini"));
    EXPECT_ANY_THROW(load_plan_config(path("dir.ini")));
    EXPECT_EQ(item(0).str_ssjh_mm, "计划");
}
