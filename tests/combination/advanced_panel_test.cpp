// The advanced-condition panel of the combination window: the parts read from funcpart.fp, ticking
// rows, "设置" through the registered builder dialogs, the reset, the lines that "显示条件" lists and
// the ticked rows compiled and tested.
#include "support/platform/build_paths.h"
#include "combination/advanced_panel.h"

#include <filesystem>
#include <string>
#include <vector>

#include "combination/zh_condition_listing.h"
#include "combination/zh_model.h"
#include "combination_fixture.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "support/store/scoped_registration.h"

namespace {

// Each test writes its own funcpart.fp into the app folder and then calls FormCreate, which reads
// it through the loadfuncpart step registered here. Calling loadfuncpart(model) afterwards reads
// the file again on the same model, so a test can change the file halfway.
class advanced_panel : public combination_fixture {
protected:
    void SetUp() override {
        combination_fixture::SetUp();
        use_three_digits();
        ready_advanced_functions();
    }
    // The panel's file is GBK, so the text is converted before it is written. Tests that need
    // broken bytes go round this helper and write them raw.
    void write_parts(const std::string& utf8) {
        write_file_atomic(app_path("database/funcpart.fp"), utf8_to_gbk(utf8));
    }
    // Names come in row order with the blank ones kept, so an element's position is the zero-based
    // row number.
    std::vector<std::string> part_names() const {
        std::vector<std::string> names;
        for (const tfuncpart_data& p : model.funcparts().parts) names.push_back(p.part_name);
        return names;
    }

    zh_model model;
    // Kept as a member so that the step is in place before a test calls FormCreate. It is declared
    // after the model and therefore destroyed before it.
    scoped_slot<zh_model::step_slots::step> parts_step_{zh_model::steps().loadfuncpart,
                                                        [](zh_model& m) { loadfuncpart(m); }};
};

TEST_F(advanced_panel, every_line_of_the_parts_file_is_a_row) {
    // Three lines give three rows: the one holding just blanks stays as a row without a name, tabs
    // and blanks round a name are trimmed, and the last line end adds no fourth row.
    write_parts("数据类型\r\n   \r\n\t二码过滤 \r\n");
    model.FormCreate();
    EXPECT_EQ(part_names(), (std::vector<std::string>{"数据类型", "", "二码过滤"}));
    for (const tfuncpart_data& p : model.funcparts().parts) {
        EXPECT_FALSE(p.selected);
        EXPECT_TRUE(p.text.empty() && p.formula.empty());
    }
    EXPECT_TRUE(messages.texts().empty());

    // Only the first hundred lines have rows; LF line ends read as well.
    std::string many;
    for (int i = 0; i < 120; ++i) many += "定位匹配\n";
    write_parts(many);
    loadfuncpart(model);
    EXPECT_EQ(model.funcparts().part_count(), 100);

    // The program ships one part of each kind.
    std::vector<std::string> kinds;
    for (const adv_kind& k : adv_kinds()) kinds.emplace_back(k.part_name);
    // parse_funcparts takes UTF-8, hence the decoding first. The whole vectors are compared, so a
    // kind added to adv_kinds() needs its line in the shipped file at the same place.
    EXPECT_EQ(parse_funcparts(gbk_to_utf8(read_file_bytes(shipped_files_folder() + "/database/funcpart.fp"))), kinds);
}

TEST_F(advanced_panel, a_missing_or_damaged_parts_file_is_reported_and_keeps_the_rows) {
    // remove accepts a file that is not there, so it does not matter whether the fixture had put
    // one in the folder.
    std::filesystem::remove(app_path("database/funcpart.fp"));
    model.FormCreate();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"缺少高级条件的相关文件。"});
    EXPECT_EQ(model.funcparts().part_count(), 0);

    write_parts("定位匹配\r\n自由匹配\r\n");
    loadfuncpart(model);
    ASSERT_EQ(model.funcparts().part_count(), 2);
    // The lengths are given because a NUL would end a plain literal early: 12 bytes for four
    // characters in UTF-8, 2 for the line end and 3 control bytes make 17. The second content is a
    // GBK lead byte followed by a carriage return, which cannot complete a character.
    for (const std::string& damaged : {std::string("定位匹配\r\n\0\x01\x02", 17), std::string("\x81\r\n", 3)}) {
        messages.clear();
        write_file_atomic(app_path("database/funcpart.fp"), damaged);
        loadfuncpart(model);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"缺少高级条件的相关文件。"});
        EXPECT_EQ(part_names(), (std::vector<std::string>{"定位匹配", "自由匹配"}));
    }
}

TEST_F(advanced_panel, set_opens_the_builder_of_the_part_and_takes_back_its_ok) {
    write_parts("二码过滤\r\n定位匹配\r\n\r\n其他\r\n");
    model.FormCreate();
    std::vector<std::pair<std::string, adv_condition>> opened;
    const auto builder = [&opened](const char* name, std::optional<adv_condition> answer) {
        return [&opened, name, answer](const adv_condition& in) {
            opened.emplace_back(name, in);
            return answer;
        };
    };
    // A dialog is found by the kind that the row's part name stands for, so 二码过滤 leads to this
    // entry and 定位匹配 to the next one.
    scoped_entry<adv_builder_table> pair_dialog(
        adv_builder_dialogs(), adv_builder_kind::twomgl,
        builder("f_adv_2mgl", adv_condition{"1|05,50:1;", "combine_cond(f,0,0)"}));
    scoped_entry<adv_builder_table> place_dialog(adv_builder_dialogs(), adv_builder_kind::dwpp,
                                                 builder("f_adv_dwpp", std::nullopt));

    // Two ways of counting meet here: the row functions count from 0 while part() counts from 1,
    // so row 0 is part(1).
    select_advanced_row(model, 0, true);
    set_advanced_row(model, 0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, "f_adv_2mgl");
    EXPECT_EQ(opened[0].second.caption, "");
    EXPECT_EQ(model.funcparts().part(1).text, "1|05,50:1;");
    EXPECT_EQ(model.funcparts().part(1).formula, "combine_cond(f,0,0)");
    set_advanced_row(model, 0);  // the row's caption and formula are handed in again
    EXPECT_EQ(opened[1].second.caption, "1|05,50:1;");
    EXPECT_EQ(opened[1].second.formula, "combine_cond(f,0,0)");

    // The text is put in by hand so that a cancelled dialog that emptied the row would be noticed.
    model.funcparts().part(2).text = "K-1,2,3:3;";
    set_advanced_row(model, 1);  // cancelled: the row keeps what it had
    EXPECT_EQ(opened.back().first, "f_adv_dwpp");
    EXPECT_EQ(model.funcparts().part(2).text, "K-1,2,3:3;");
    set_advanced_row(model, 2);  // a blank part and an unknown one open nothing
    set_advanced_row(model, 3);
    set_advanced_row(model, 9);
    // Two openings of the pair dialog and one of the place dialog. Row 9 lies past the four rows
    // of the file and is ignored like the other two.
    EXPECT_EQ(opened.size(), 3u);

    // Unticking keeps the caption and formula; the reset empties them.
    select_advanced_row(model, 0, false);
    EXPECT_EQ(model.funcparts().part(1).text, "1|05,50:1;");
    // Ticked again and given the tolerance, so that the reset has both flags to clear as well as
    // the two strings.
    select_advanced_row(model, 0, true);
    set_advanced_tolerance(model, 0, true);
    model.resetallcond();
    EXPECT_FALSE(model.funcparts().part(1).selected);
    EXPECT_FALSE(model.funcparts().part(1).tolerance);
    // The joined string is empty just when both the caption and the formula are.
    EXPECT_EQ(model.funcparts().part(1).text + model.funcparts().part(1).formula, "");
}

TEST_F(advanced_panel, ticked_rows_are_listed_compiled_and_tested) {
    write_parts("数据类型\r\n定位匹配\r\n二码过滤\r\n");
    model.FormCreate();
    // Captions and formulas are filled in directly, without a dialog. The middle row gets none,
    // which the last step of this test relies on.
    model.funcparts().part(1).text = "K-基本类型:AAA;";
    model.funcparts().part(1).formula = "combine_cond(in(e_3zbtz(z_num1,z_num2,z_num3,0),4),0,0)";
    model.funcparts().part(3).text = "E|0-1,1|05,50:1;";
    model.funcparts().part(3).formula = "combine_cond(in(in(z_num2%10*10+z_num3%10,05,50),1),0,1)";
    select_advanced_row(model, 0, true);
    select_advanced_row(model, 2, true);
    set_advanced_tolerance(model, 2, true);
    // The numbers in angle brackets count the ticked rows, not the rows of the panel: the third
    // row is listed as <2> because the second is not ticked.
    EXPECT_EQ(advanced_condition_lines(model),
              (std::vector<std::string>{"<1>数据类型：K-基本类型:AAA;", "<2>二码过滤：E|0-1,1|05,50:1;（容错）"}));
    // 显示条件 closes with them; 条件对错 keeps them whatever the mode, as they are not judged.
    for (const std::optional<judged_draw>& judge : {std::optional<judged_draw>{}, std::optional<judged_draw>{{1, 3}}}) {
        const std::vector<std::string> listed = condition_lines(model, judge);
        // Must stop the test here: with fewer than three lines, end() - 3 below would point before
        // the start of the vector.
        ASSERT_GE(listed.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(listed.end() - 3, listed.end()),
                  (std::vector<std::string>{"高级条件设置：", "<1>数据类型：K-基本类型:AAA;",
                                            "<2>二码过滤：E|0-1,1|05,50:1;（容错）"}));
    }

    ASSERT_TRUE(model.compilecond()) << messages.texts().front();
    ASSERT_EQ(model.adv_conds().cond_count(), 2);
    // Compiled conditions are packed without gaps. conds[1] is the second ticked row, and its
    // part_index 2 is the zero-based number of the third row.
    EXPECT_EQ(model.adv_conds().conds[1].part_index, 2);
    EXPECT_EQ(model.adv_conds().conds[1].tolerance, 1);
    // Element 0 holds how many digits follow. 777 is of the type AAA and passes with -1; 778 is
    // not and fails the first row, which has no tolerance.
    combo_candidate = {3, 7, 7, 7};
    EXPECT_EQ(model.evalzh(1), -1);
    combo_candidate = {3, 7, 7, 8};
    EXPECT_EQ(model.evalzh(1), 0);
    int32_t removed = 0;
    model.enumzh(0, 9, removed, 1);
    // Of the 1000 three-digit bets the ten with three equal digits remain, so the tolerated second
    // row removes none of them.
    EXPECT_EQ(removed, 990);
    model.freecond();

    // A ticked row without a formula stops the compile, naming its part.
    select_advanced_row(model, 1, true);
    // The message counts from 1, so row 1 is named as the second condition.
    EXPECT_FALSE(model.compilecond());
    EXPECT_EQ(messages.texts().back(), "第2个高级条件<定位匹配>条件设置有误或者条件为空,请修正好再过滤！");
}

}  // namespace
