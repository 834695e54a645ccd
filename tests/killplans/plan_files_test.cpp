// The kill-number window's plan tables and their files: defaults of a fresh folder, the 大底推荐
// styles, a save that rewrites one line, short and long files, the 形态 style files and their
// keys, the ".scs" files, and a type change before a save.
#include <algorithm>
#include <filesystem>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formula/evaluation_context.h"
#include "killplans/formula_collection.h"
#include "killplans/kill_plans_model.h"
#include "killplans/kill_transfers.h"
#include "killplans/plan_files.h"
#include "killplans/scs_file.h"
#include "killplans/xtjs_styles.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "support/platform/recording_messages.h"
#include "kill_plans_fixture.h"
#include "store/indicators/cold_hot.h"

namespace {

// Sets up a three-digit game with numbers 0 to 9 and type 3, whose digit ends the plan file names.
// The model is built before SetUp runs, so each test can place its files first and then call
// create() to load them or have defaults written.
class plan_files_test : public kill_plans_fixture {
protected:
    void SetUp() override {
        kill_plans_fixture::SetUp();
        use_draws(3, 0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {0, 5, 9}}, 0, 9);
        cur_lottery_type = 3;
    }
    // Line k reads "fk" and ends in CRLF, so a formula found in a table tells which file line it
    // came from.
    std::string numbered_lines(int n) const {
        std::string text;
        for (int i = 1; i <= n; ++i) text += "f" + std::to_string(i) + "\r\n";
        return text;
    }
    recording_messages rec;
    // The fixed seed repeats the generator's sequence for the default plans that are drawn at
    // random.
    std::mt19937_64 random{20261217};
    // Must stay above model, which is initialised from tables and random; members are constructed
    // in the order of their declaration.
    kill_plan_tables tables;
    kill_plans_model model{tables, &random};
};

TEST_F(plan_files_test, a_fresh_folder_gets_every_plan_file_with_its_default_lines) {
    // Proves that the folder does not exist yet, so whatever is found later was made by create().
    ASSERT_FALSE(folder_exists(path("save/tdsh")));
    model.create();
    const struct {
        // The files hold ten plans one after another: 600 lines are ten plans of 60 formulas, 150
        // are ten of 15.
        const char* file;
        int lines;
    } fixed[] = {{"hmsh3.txt", 600}, {"hmsw3.txt", 300}, {"lmsh3.txt", 600}, {"hmtd3.txt", 150}, {"fqtd3.txt", 100}};
    for (const auto& f : fixed)
        EXPECT_EQ(read_file_bytes(path(std::string("save/tdsh/") + f.file)), repeated("ref(z_hw,1)", f.lines))
            << f.file;
    EXPECT_EQ(read_file_bytes(path("save/tdsh/ddtj_dx3.txt")), repeated("ref(z_hw,1)+1", 10000));
    // The file is compared as GBK bytes, while the strings in memory are UTF-8.
    EXPECT_EQ(read_file_bytes(path("save/tdsh/xtjs_zb.txt")),
              utf8_to_gbk("百位    z_num1\r\n十位    z_num2\r\n个位    z_num3\r\n"));
    // Asks for one line more than expected. The reader pads missing lines with empty strings, so
    // an empty entry 1000 proves that the file ends after 1000 lines.
    const std::vector<std::string> dxjo = read_plan_lines(path("save/tdsh/dxjo3.txt"), 1001);
    // Each random default is a weighted sum of six earlier values plus a constant, taken modulo 8.
    // The first term looks one draw back, the other five two to six draws back.
    const std::regex shape(R"(\(\(\d{1,2}\*ref\(z_hw,1\)\)\+(\(\d{1,2}\*ref\(z_hw,[2-6]\)\)\+){5}\d{1,2}\)%8\+0)");
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(std::regex_match(dxjo[static_cast<std::size_t>(i)], shape)) << dxjo[i];
    EXPECT_EQ(dxjo[1000], "");  // no more than 1000 lines
    EXPECT_EQ(model.tab(plan_kind::hmsh).formula, "ref(z_hw,1)");
    EXPECT_EQ(model.tab(plan_kind::hmsh).count_items.size(), 60u);
    // The selector offers just the five formulas in use, not the 60 slots of a plan.
    EXPECT_EQ(model.tab(plan_kind::hmsh).selector_items, number_items(5));
    EXPECT_EQ(model.xtjs_items().size(), 3u);
    // On create the xtjs table is filled from the dxjo file, so that is the style selected at
    // first.
    EXPECT_EQ(tables.of(plan_kind::xtjs).at(0, 0), dxjo[0]);
    EXPECT_TRUE(rec.texts().empty());
}

TEST_F(plan_files_test, the_group3_style_reads_900_lines_and_counts_50_of_90) {
    model.create();
    // Written after create(), so it is the style change that has to read it.
    write_file_atomic(path("save/tdsh/ddtj_z33.txt"), numbered_lines(950));
    model.tab(plan_kind::ddtj).plan = 1;
    model.set_ddtj_style(ddtj_style::group3);
    const plan_tab_state& t = model.tab(plan_kind::ddtj);
    EXPECT_EQ(t.formula_count, "50");
    // Group3 uses 90 formulas per plan, so ten plans take 900 of the 950 lines and f901 to f950
    // are ignored.
    EXPECT_EQ(t.count_items, number_items(90));
    EXPECT_EQ(t.selector_items, number_items(50));
    EXPECT_EQ(t.formula, "f91");  // formula 1 of plan 2
    EXPECT_EQ(tables.of(plan_kind::ddtj).at(9, 89), "f900");
    EXPECT_EQ(tables.of(plan_kind::ddtj).at(0, 90), "ref(z_hw,1)+1");  // slots beyond the style keep their text
    EXPECT_EQ(model.slots_in_use(plan_kind::ddtj), 90);
}

TEST_F(plan_files_test, saving_one_formula_rewrites_only_its_line) {
    model.create();
    plan_tab_state& t = model.tab(plan_kind::hmsw);
    t.plan = 1;
    // The selector text counts from 1 while plans and table slots count from 0: plan 1 with
    // selector 3 is slot (1, 2), which is file line index 1 * 30 + 2 = 32.
    t.selector = "3";
    t.formula = "ref(z_hw,2)";
    ASSERT_TRUE(model.save_formula(plan_kind::hmsw));
    // 32 untouched lines, the edited one and 267 more make up the 300 lines of the file.
    std::string expected = repeated("ref(z_hw,1)", 32) + "ref(z_hw,2)\r\n" + repeated("ref(z_hw,1)", 267);
    EXPECT_EQ(read_file_bytes(path("save/tdsh/hmsw3.txt")), expected);
    EXPECT_EQ(tables.of(plan_kind::hmsw).at(1, 2), "ref(z_hw,2)");
    // Chinese text goes to the file as GBK.
    t.formula = "ref(z_hw,1)+某";
    ASSERT_TRUE(model.save_formula(plan_kind::hmsw));
    EXPECT_EQ(read_plan_lines(path("save/tdsh/hmsw3.txt"), 300)[32], "ref(z_hw,1)+某");
    // Reading through read_plan_lines converts back to UTF-8 and would hide a wrong encoding, so
    // the raw bytes are searched too.
    EXPECT_NE(read_file_bytes(path("save/tdsh/hmsw3.txt")).find(utf8_to_gbk("某")), std::string::npos);
}

TEST_F(plan_files_test, a_short_file_leaves_the_missing_formulas_empty_and_a_long_one_is_cut) {
    // The files have to be there before create(), which otherwise writes the defaults in their
    // place.
    make_folders(path("save/tdsh"));
    write_file_atomic(path("save/tdsh/hmsh3.txt"), numbered_lines(12));
    write_file_atomic(path("save/tdsh/hmtd3.txt"), numbered_lines(170));
    model.create();
    const plan_table& hmsh = tables.of(plan_kind::hmsh);
    EXPECT_EQ(hmsh.at(0, 11), "f12");
    // A file that exists but is too short is not topped up with default formulas; the remaining
    // slots stay empty.
    EXPECT_EQ(hmsh.at(0, 12), "");
    EXPECT_EQ(hmsh.at(9, 59), "");
    EXPECT_EQ(tables.of(plan_kind::hmtd).at(9, 14), "f150");
    EXPECT_EQ(read_file_bytes(path("save/tdsh/hmsh3.txt")), numbered_lines(12));  // a read writes nothing
}

TEST_F(plan_files_test, a_failed_write_keeps_the_table_and_names_the_file) {
    model.create();
    const std::string file = path("save/tdsh/hmsw3.txt");
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);  // nothing can be renamed over a folder
    // A copy, not a reference, so that the comparison after the failed save can detect a change.
    const plan_table before = tables.of(plan_kind::hmsw);
    model.tab(plan_kind::hmsw).formula = "ref(z_hw,3)";
    EXPECT_FALSE(model.save_formula(plan_kind::hmsw));
    // The table may take the new formula only once the file is written; otherwise memory and disk
    // would disagree after an error.
    EXPECT_EQ(tables.of(plan_kind::hmsw), before);
    ASSERT_EQ(rec.texts().size(), 1u);
    EXPECT_NE(rec.texts()[0].find(file), std::string::npos);
}

TEST_F(plan_files_test, a_save_after_a_type_change_writes_the_plans_of_the_new_type) {
    make_folders(path("save/tdsh"));
    write_file_atomic(path("save/tdsh/hmsh4.txt"), numbered_lines(600));
    model.create();
    cur_lottery_type = 4;
    model.load_plan_files();  // what the window does on a type or play-way change
    // The plan is still 0, so selector 2 addresses the second line of hmsh4.txt.
    model.tab(plan_kind::hmsh).selector = "2";
    model.tab(plan_kind::hmsh).formula = "edited";
    ASSERT_TRUE(model.save_formula(plan_kind::hmsh));
    const std::vector<std::string> lines = read_plan_lines(path("save/tdsh/hmsh4.txt"), 600);
    EXPECT_EQ(lines[0], "f1");
    EXPECT_EQ(lines[1], "edited");
    // The lines around the edit must come from the type 4 file. Default formulas here would mean
    // that the save wrote out the plans loaded for type 3.
    EXPECT_EQ(lines[599], "f600");
    // The file of the former type keeps the defaults that create() wrote for it.
    EXPECT_EQ(read_file_bytes(path("save/tdsh/hmsh3.txt")), repeated("ref(z_hw,1)", 600));
}

TEST_F(plan_files_test, the_xtjs_list_offers_every_line_and_an_empty_one_nothing) {
    make_folders(path("save/tdsh"));
    write_file_atomic(path("save/tdsh/xtjs_zb.txt"),
                      utf8_to_gbk("百位    z_num1\r\n和值    z_hz\r\n跨度    z_kd\r\n\r\nx\r\n"));
    model.create();
    // Blank lines and lines without a code stay in the list, so an item's position equals its line
    // in the file.
    EXPECT_EQ(model.xtjs_items(),
              (std::vector<std::string>{"百位    z_num1", "和值    z_hz", "跨度    z_kd", "", "x"}));
    EXPECT_EQ(model.xtjs().indicator_item, "百位    z_num1");

    // An empty file still counts as present: create() does not write the three default indicators
    // over it.
    write_file_atomic(path("save/tdsh/xtjs_zb.txt"), "");
    kill_plans_model empty(tables, &random);
    empty.create();
    EXPECT_TRUE(empty.xtjs_items().empty());
    EXPECT_EQ(empty.xtjs().indicator_item, "");
}

TEST_F(plan_files_test, the_file_key_is_cut_at_30_gbk_bytes_on_a_whole_character) {
    // A Chinese character takes two bytes in GBK, so 15 of the 16 fit into 30 bytes.
    EXPECT_EQ(xtjs_file_key("一二三四五六七八九十一二三四五六"), "一二三四五六七八九十一二三四五");
    // The leading letter takes one byte and 14 characters 28 more, 29 in all. A fifteenth would
    // need byte 31, so it is dropped whole instead of being split.
    EXPECT_EQ(xtjs_file_key("a一二三四五六七八九十一二三四五六"), "a一二三四五六七八九十一二三四");
    EXPECT_EQ(xtjs_file_key("short"), "short");

    prepare_evaluation_context();
    const std::string name = "一二三四五六七八九十一二三四五六";
    // An item is the name, four spaces and the formula code. The caption keeps the full name; only
    // the file name uses the shortened key, so names that share their first 30 bytes share a file.
    const auto style = get_xtjs_style({xtjs_indicator_button, name + "    z_num1", 0}, 3);
    ASSERT_TRUE(style.has_value());
    EXPECT_EQ(style->caption, name);
    EXPECT_EQ(style->formula, "z_num1");
    EXPECT_EQ(style->path, path("save/tdsh/杀一二三四五六七八九十一二三四五3.txt"));
    EXPECT_EQ(style->lo, 0);
    EXPECT_EQ(style->hi, 7);
}

TEST_F(plan_files_test, the_styles_give_their_files_formulas_ranges_and_labels) {
    const auto zxjo = get_xtjs_style({12, "", 0}, 3);
    ASSERT_TRUE(zxjo.has_value());
    EXPECT_EQ(zxjo->caption, "组选奇偶");
    EXPECT_EQ(zxjo->path, path("save/tdsh/zxjo3.txt"));
    EXPECT_EQ(zxjo->formula, "e_jo(z_num1%10,z_num2%10,z_num3%10,1,0)");
    // The values run from 0 to 3, which is why exactly four labels are expected.
    EXPECT_EQ(zxjo->hi, 3);
    EXPECT_EQ(fill_xtjs_labels({12, "", 0}), (std::vector<std::string>{"三奇", "两奇一偶", "一奇两偶", "三偶"}));
    const auto dxlwr = get_xtjs_style({11, "", 0}, 3);
    ASSERT_TRUE(dxlwr.has_value());
    // Built from the current lwr_tail_set, so the expected text follows the window and limits in
    // force instead of repeating their numbers.
    EXPECT_EQ(dxlwr->formula, "e_lwr(z_num1%10,z_num2%10,z_num3%10,0,0,0," + std::to_string(lwr_tail_set.window) + "," +
                                  std::to_string(lwr_tail_set.cold_limit) + "," +
                                  std::to_string(lwr_tail_set.hot_limit) + ")");
    // Three positions with three states each give 27 combinations, numbered 0 to 26.
    EXPECT_EQ(dxlwr->hi, 26);
    EXPECT_EQ(fill_xtjs_labels({11, "", 0}).size(), 27u);
    // The last member picks the digit pair; 2 stands for tens and units. With digits 4 and 7 the
    // formula gives 47.
    const auto two = get_xtjs_style({xtjs_two_digit_button, "", 2}, 3);
    ASSERT_TRUE(two.has_value());
    EXPECT_EQ(two->caption, "十个二码值");
    EXPECT_EQ(two->formula, "z_num2*10+z_num3");
    EXPECT_EQ(two->path, path("save/tdsh/杀十个二码3.txt"));
    EXPECT_TRUE(fill_xtjs_labels({xtjs_two_digit_button, "", 2}).empty());
    // Pins two positions in the button table, because the styles are addressed by number.
    EXPECT_EQ(xtjs_buttons()[5].name, std::string("rb_dxdzx"));
    EXPECT_EQ(xtjs_buttons()[14].caption, std::string("组选升降"));
}

TEST_F(plan_files_test, an_indicator_name_that_leaves_the_folder_or_a_wrong_code_reads_and_writes_nothing) {
    prepare_evaluation_context();
    model.create();
    const plan_table before = tables.of(plan_kind::xtjs);
    // Names with a slash, a backslash, a double dot or a tab must not become part of a path. Each
    // is refused with one message, and the table keeps its plans.
    for (const char* item : {"..\\x    z_num1", "../x    z_num1", "a/b    z_num1", "..    z_num1", "a\tb    z_num1"}) {
        rec.clear();
        model.set_xtjs_choice({xtjs_indicator_button, item, 0});
        EXPECT_EQ(rec.texts().size(), 1u) << item;
        EXPECT_EQ(tables.of(plan_kind::xtjs), before) << item;
    }
    rec.clear();
    // The name is acceptable here but the code does not compile, which gives a message of its own.
    model.set_xtjs_choice({xtjs_indicator_button, "坏    nosuchcode(", 0});
    EXPECT_EQ(rec.texts(), std::vector<std::string>{indicator_wrong_text});
    // The save keeps the formula in memory and writes no file.
    model.tab(plan_kind::xtjs).formula = "kept";
    rec.clear();
    // The save still succeeds, because without a valid style there is no file to write and the
    // table alone takes the formula.
    EXPECT_TRUE(model.save_formula(plan_kind::xtjs));
    EXPECT_EQ(tables.of(plan_kind::xtjs).at(0, 0), "kept");
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder_)) files.push_back(e.path().filename());
    for (const std::string& f : files) {
        EXPECT_EQ(f.find("坏"), std::string::npos);
        // A path built from "../x" and type 3 would end in this name, so its absence shows that
        // none of the refused names reached the disk.
        EXPECT_NE(f, "x3.txt");
    }
}

TEST_F(plan_files_test, an_scs_file_keeps_its_last_block_and_refuses_a_bad_range) {
    scs_plans first;
    first.code = "z_hz";
    first.caption = "和值";
    first.from = 21;
    first.to = 183;
    first.plans.at(0, 0) = "ref(z_hz,1)";
    write_scs_file(path("one.scs"), first);
    std::string bytes = read_file_bytes(path("one.scs"));
    // Layout of a block: code, caption, lower end, upper end, then 1000 formula lines. One formula
    // is set, so 999 empty lines follow it.
    EXPECT_EQ(bytes, utf8_to_gbk("z_hz\r\n和值\r\n21\r\n183\r\nref(z_hz,1)\r\n") + repeated("", 999));

    scs_plans second = first;
    second.code = "z_kd";
    second.from = 0;
    second.to = 32;
    second.plans.at(9, 99) = "last";
    // The second block separates its empty formulas by lone CR characters; the last CR pairs with
    // the LF. That makes 999 empty lines, so "last" is formula 1000, slot (9, 99). The blanks
    // around the lower end must be accepted too.
    write_file_atomic(path("two.scs"),
                      bytes + utf8_to_gbk("z_kd\r\n和值\r\n 0 \r\n32\r\n") + std::string(999, '\r') + "\nlast\r\n");
    const auto two = read_scs_file(path("two.scs"));
    ASSERT_TRUE(two.has_value());
    EXPECT_EQ(two->code, "z_kd");
    EXPECT_EQ(two->from, 0);
    EXPECT_EQ(two->to, 32);
    EXPECT_EQ(two->plans.at(9, 99), "last");
    // The first block's formula must not show through: the last block replaces everything before
    // it.
    EXPECT_EQ(two->plans.at(0, 0), "");

    // Not a number, negative, upper end too large, ends reversed, and empty: each is refused with
    // one message.
    const struct {
        const char* from;
        const char* to;
    } bad[] = {{"x", "5"}, {"-1", "5"}, {"0", "2001"}, {"9", "3"}, {"", "3"}};
    for (const auto& b : bad) {
        rec.clear();
        write_file_atomic(path("bad.scs"), std::string("z_hz\r\nn\r\n") + b.from + "\r\n" + b.to + "\r\n");
        EXPECT_FALSE(read_scs_file(path("bad.scs")).has_value()) << b.from << ".." << b.to;
        EXPECT_EQ(rec.texts().size(), 1u);
    }
    // A refused file leaves the tab as it was.
    ASSERT_TRUE(model.load_selfsh_file(path("one.scs")));
    EXPECT_FALSE(model.load_selfsh_file(path("bad.scs")));
    EXPECT_EQ(*model.selfsh_file(), path("one.scs"));
    EXPECT_EQ(tables.of(plan_kind::selfsh).at(0, 0), "ref(z_hz,1)");
    EXPECT_EQ(model.tab(plan_kind::selfsh).formula, "ref(z_hz,1)");
}

TEST_F(plan_files_test, saving_a_custom_kill_formula_rewrites_its_scs_file) {
    scs_plans scs;
    scs.code = "z_hz";
    scs.caption = "和值";
    scs.from = 21;
    scs.to = 183;
    write_scs_file(path("k.scs"), scs);
    ASSERT_TRUE(model.load_selfsh_file(path("k.scs")));
    model.tab(plan_kind::selfsh).plan = 2;
    model.tab(plan_kind::selfsh).selector = "4";
    model.tab(plan_kind::selfsh).formula = "ref(z_hz,2)";
    ASSERT_TRUE(model.save_formula(plan_kind::selfsh));
    scs.plans.at(2, 3) = "ref(z_hz,2)";
    // The expected file comes from the same writer, so the byte comparison shows that the save
    // changed this slot and left heading and other formulas alone.
    write_scs_file(path("expected.scs"), scs);
    EXPECT_EQ(read_file_bytes(path("k.scs")), read_file_bytes(path("expected.scs")));
}

// Whatever a formula holds, the writers put no control byte into a line: each file reads back
// with as many lines as were written, the formulas without their control bytes.
TEST_F(plan_files_test, every_writer_keeps_control_bytes_out_of_its_lines) {
    const std::vector<std::string> written{"a\rb", "c\nd", "e\r\nf", "g\th\x01\x7f", "和值\x1f"};
    // Control bytes are dropped, not replaced by a space, and the Chinese text keeps all its
    // bytes.
    const std::vector<std::string> expected{"ab", "cd", "ef", "gh", "和值"};
    write_plan_lines(path("p.txt"), written);
    // Asks for six lines where five were written: an empty sixth shows that no CR or LF split a
    // formula in two.
    EXPECT_EQ(read_plan_lines(path("p.txt"), 6), (std::vector<std::string>{"ab", "cd", "ef", "gh", "和值", ""}));
    write_formula_set(path("set.txt"), written);
    EXPECT_EQ(read_formula_set(path("set.txt")), expected);
    EXPECT_EQ(parse_formula_set(formula_set_bytes(written), 100), expected);

    scs_plans scs;
    // A CR left in the code would end its line early and push caption, range and formulas down by
    // one.
    scs.code = "z_hz\r";
    scs.caption = "和\n值";
    scs.from = 1;
    scs.to = 9;
    // Uses the last five slots, 95 to 99 of plan 9, where one extra line anywhere above would
    // shift them or push the last one out.
    for (std::size_t i = 0; i < written.size(); ++i) scs.plans.at(9, 95 + static_cast<int>(i)) = written[i];
    write_scs_file(path("c.scs"), scs);
    const auto read = read_scs_file(path("c.scs"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->code, "z_hz");
    EXPECT_EQ(read->caption, "和值");
    EXPECT_EQ(read->plans.at(9, 99), "和值");
    EXPECT_EQ(read->plans.at(9, 95), "ab");
}

}  // namespace
