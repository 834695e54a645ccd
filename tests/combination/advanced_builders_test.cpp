// The four advanced-condition builders without their widgets: the lines and sub-formulas each kind
// builds, loading a clicked line back, the checks and their messages, bet-file import, the filter
// assistant, the shared frame (OK and the parse of a hand-over, delete and clear, ".fsf" files),
// and the formulas they build compiled and run over every candidate of a three-digit game.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "combination/adv_2mgl.h"
#include "combination/adv_datastyle.h"
#include "combination/adv_dwpp.h"
#include "combination/adv_zypp.h"
#include "combination/candidate_runs.h"
#include "combination_fixture.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "shell/dialog_requests.h"
#include "support/platform/provided_request.h"

namespace {

// Gives the texts of the ticked items joined by commas, or an empty string when nothing is ticked,
// so a whole tick state can be compared in one expectation.
std::string ticked(const check_items& items) { return items.ticked_texts(","); }

// Line i and sub-formula i belong together, and the two lists are read with the same index. at()
// throws when either list is too short, so a line that lost its sub-formula fails the test instead
// of reading past the end.
std::string line_and_formula(const adv_builder& b, std::size_t i) {
    return b.lines().at(i) + " " + b.line_formulas().at(i);
}

// Base fixture of the builder tests: a three-digit game plus a short name for the recorder of
// messages and file choosers. The cases that compile formulas derive from it.
class adv_builders : public combination_fixture {
protected:
    // The base set-up comes first, because switching to three digits works on the state it
    // prepares.
    void SetUp() override {
        combination_fixture::SetUp();
        use_three_digits();
    }
    // Another name for the inherited recorder, not a second one: clearing rec or queueing file
    // answers through it acts on the object the fixture owns.
    recording_messages& rec = messages;
};

// ---- The kinds' lines, click-back and quick ticks ----

TEST_F(adv_builders, the_edge_cases_of_the_four_kinds) {
    // One scenario: observe drives a builder of its own and folds everything worth checking into
    // one string, so a mismatch prints the whole outcome next to the wanted one. No state passes
    // from one case to the next.
    struct edge_case {
        const char* what;
        std::function<std::string()> observe;
        std::string expected;
    };
    const std::vector<edge_case> cases = {
        {"数据类型 连号类型, only 不连, 滤除",
         [] {
             adv_datastyle b;
             b.select_family(1);
             // Ticks are 0-based while the formula's class values start at 1, so tick 6 turns into
             // the 7 in the expected text. With retain off the caption starts with D- and the
             // sub-formula gets =0 at its end.
             b.classes().tick(6, true);
             b.retain = false;
             EXPECT_TRUE(b.add());
             return line_and_formula(b, 0);
         },
         "D-连号类型:不连; in(e_3zbtz(z_num1,z_num2,z_num3,1),7)=0"},
        {"数据类型 clicking that line back",
         [] {
             adv_datastyle b;
             b.show({.caption = "D-连号类型:不连;",
                     .formula = "combine_cond(in(e_3zbtz(z_num1,z_num2,z_num3,1),7)=0,0,0)"});
             // Ticks all seven classes first, so the single 不连 in the result can only come from
             // click_line replacing the ticks, not adding to them.
             b.classes().tick_all();
             b.click_line(0);
             return std::string(b.retain ? "保留" : "滤除") + " " + std::to_string(b.family()) + " " +
                    std::to_string(b.classes().size()) + " " + ticked(b.classes());
         },
         "滤除 1 7 不连"},
        {"定位匹配 31 / 0123456789 / 9, count 3, 保留",
         [] {
             adv_dwpp b;
             // The digits are given out of order on purpose: the caption keeps 31 as typed, while
             // the formula lists them ascending as 1,3.
             b.positions = {"31", "0123456789", "9"};
             b.counts().tick(3, true);
             EXPECT_TRUE(b.add());
             return line_and_formula(b, 0);
         },
         "K-31,0123456789,9:3; in(in(z_num1,1,3)+in(z_num2,0,1,2,3,4,5,6,7,8,9)+in(z_num3,9),3)"},
        {"定位匹配 反选 of 0369",
         [] {
             adv_dwpp b;
             b.positions = {"0369", "", "0123456789"};
             // Each position is turned into its complement: 0369 gives 124578, an empty position
             // gives all ten digits, and a full one becomes empty.
             b.other_digits();
             return b.positions[0] + "|" + b.positions[1] + "|" + b.positions[2];
         },
         "124578|0123456789|"},
        {"自由匹配 不累加, digits 0 1, count 2, 保留, and clicked back",
         [] {
             adv_zypp b;
             b.accumulate = false;
             b.digits().tick(0, true);
             b.digits().tick(1, true);
             b.counts().tick(2, true);
             EXPECT_TRUE(b.add());
             const std::string built = line_and_formula(b, 0);
             // Accumulate, digits and counts are all set to something else, so the values seen
             // after the click must have been read from the caption K-1|01:2. The 1 before the bar
             // stands for 不累加 and is also the second argument of e_whzh.
             b.accumulate = true;
             b.digits().tick_all();
             b.counts().untick_all();
             b.click_line(0);
             return built + " " + (b.accumulate ? "累加" : "不累加") + " " + ticked(b.digits()) + " " +
                    ticked(b.counts());
         },
         "K-1|01:2; in(e_whzh(0,1,0,1),2) 不累加 0,1 2"},
        {"二码过滤 组选二码 and back to 百、十位二码",
         [] {
             adv_2mgl b;
             b.select_type(3);
             // Unordered pairs number 10*11/2 = 55. The first ten are 00 to 09, and since 01
             // already covers 10, index 10 holds 11. The highest hit count offered is 3.
             std::string seen = std::to_string(b.pairs().size()) + " " + b.pairs().text(10) + " " +
                                b.pairs().texts().back() + " " + b.counts().texts().back();
             b.pairs().tick(0, true);
             b.counts().tick(0, true);
             // Back to ordered pairs: 100 of them and a highest hit count of 1. Changing the type
             // rebuilds both lists, so the pair and the count ticked just before are gone, hence
             // the empty brackets.
             b.select_type(0);
             return seen + " / " + std::to_string(b.pairs().size()) + " " + b.counts().texts().back() + " [" +
                    ticked(b.pairs()) + ticked(b.counts()) + "]";
         },
         "55 11 99 3 / 100 1 []"},
        {"二码过滤 尾数 质数",
         [] {
             adv_2mgl b;
             // Index 10 is the pair 10, whose second digit 0 is outside the class chosen next; its
             // absence from the result shows that a tail class replaces earlier ticks.
             b.pairs().tick(10, true);
             b.select_tail_class(3);
             // Collects the distinct second digits in list order. The class takes 1, 2, 3, 5 and
             // 7, each after ten first digits, which makes the 50 ticks.
             std::string seconds;
             for (std::size_t i : b.pairs().ticked_indexes())
                 if (seconds.find(b.pairs().text(i)[1]) == std::string::npos) seconds += b.pairs().text(i)[1];
             return std::to_string(b.pairs().ticked_indexes().size()) + " " + seconds + " " +
                    (b.pairs().ticked(1) ? "01" : "") + (b.pairs().ticked(12) ? " 12" : "") +
                    (b.pairs().ticked(10) ? " 10" : "");
         },
         "50 12357 01 12"},
        {"二码过滤 十、个位二码, pairs 05 50, hit 1",
         [] {
             adv_2mgl b;
             b.select_type(1);
             // For an ordered type the index equals the number the pair spells, so 5 is 05 and 50
             // is 50. The formula builds that same number from two positions: tens 0 and units 5
             // give 0*10+5 = 5.
             b.pairs().tick(5, true);
             b.pairs().tick(50, true);
             b.counts().tick(1, true);
             EXPECT_TRUE(b.add());
             return line_and_formula(b, 0);
         },
         "1|05,50:1; in(in(z_num2%10*10+z_num3%10,05,50),1)"},
        {"定位匹配 import of 123 and 908, count 3, 保留",
         [] {
             adv_dwpp b;
             b.counts().tick(3, true);
             // Each bet becomes a line of its own with the counts ticked beforehand, one digit per
             // position. The label then stands on the last line added, 2/2.
             b.import_bet_lines({"123", "908"});
             return line_and_formula(b, 0) + " " + line_and_formula(b, 1) + " " + b.position_label();
         },
         "K-1,2,3:3; in(in(z_num1,1)+in(z_num2,2)+in(z_num3,3),3) K-9,0,8:3; "
         "in(in(z_num1,9)+in(z_num2,0)+in(z_num3,8),3) 2/2"},
        {"自由匹配 import of 112, 累加, counts 2 3",
         [] {
             adv_zypp b;
             b.counts().tick(2, true);
             b.counts().tick(3, true);
             // The characters of the bet go into e_whzh one by one with repeats kept, so 112 gives
             // 1,1,2. Accumulate was left at its initial setting, which writes 0 before the bar.
             b.import_bet_lines({"112"});
             return line_and_formula(b, 0);
         },
         "K-0|112:2,3; in(e_whzh(0,0,1,1,2),2,3)"},
        {"a bet line of several bets: 定位匹配 takes three characters, 自由匹配 every one",
         [] {
             adv_dwpp d;
             d.counts().tick(3, true);
             d.retain = false;
             // From the first entry only 1, 2 and 3 are used and the rest of that line is ignored,
             // which is why the result begins with a line count of 1.
             d.import_bet_lines({"123 456", "12", ""});  // lines too short for three positions are passed over
             adv_zypp z;
             z.counts().tick(1, true);
             // The blank between the two digits is passed on like any other character and ends up
             // as an argument of its own between two commas.
             z.import_bet_lines({"1 2"});
             return std::to_string(d.lines().size()) + " " + line_and_formula(d, 0) + " " + line_and_formula(z, 0);
         },
         "1 D-1,2,3:3; in(in(z_num1,1)+in(z_num2,2)+in(z_num3,3),3)=0 K-0|1 2:1; in(e_whzh(0,0,1, ,2),1)"},
    };
    // The builders are created inside observe, so each case starts from a freshly constructed one.
    for (const edge_case& c : cases) EXPECT_EQ(c.observe(), c.expected) << c.what;
    // No scenario above may raise a message, not even the import that passes over lines that are
    // too short.
    EXPECT_TRUE(rec.texts().empty());
}

TEST_F(adv_builders, lines_load_back_into_the_controls_they_were_built_from) {
    adv_dwpp d;
    d.positions = {"123", "456", "789"};
    d.counts().tick(2, true);
    d.counts().tick(3, true);
    d.retain = false;
    ASSERT_TRUE(d.add());
    EXPECT_EQ(line_and_formula(d, 0),
              "D-123,456,789:2,3; in(in(z_num1,1,2,3)+in(z_num2,4,5,6)+in(z_num3,7,8,9),2,3)=0");
    d.show({});  // empties the edits and the counts
    EXPECT_EQ(d.positions[0] + d.positions[1] + d.positions[2] + ticked(d.counts()), "");
    // The sub-formula is only the placeholder x, so the digits, counts and 滤除 read after the click
    // must come from the caption text alone.
    d.show({.caption = "D-123,456,789:2,3;", .formula = "combine_cond(x,0,0)"});
    d.click_line(0);
    EXPECT_EQ(d.positions[0] + "," + d.positions[1] + "," + d.positions[2] + ":" + ticked(d.counts()),
              "123,456,789:2,3");
    EXPECT_FALSE(d.retain);
    EXPECT_EQ(d.position_label(), "1/1");

    adv_2mgl p;
    p.select_type(3);
    p.pairs().tick(1, true);   // "01"
    // The 55 unordered pairs end at index 54, which is 99. The hit counts start at 0, so count
    // index 2 is the text 2.
    p.pairs().tick(54, true);  // "99"
    p.counts().tick(2, true);
    ASSERT_TRUE(p.add());
    EXPECT_EQ(line_and_formula(p, 0), "3|01,99:2; in(e_zx2m(01,99),2)");
    p.select_type(0);
    // Type and match are moved away first; clicking the line has to bring back type 3, reset the
    // match to * and drop the ticks that 7 made.
    p.set_match("7");
    p.click_line(0);
    EXPECT_EQ(p.type(), 3);
    EXPECT_EQ(p.match(), "*");
    EXPECT_EQ(ticked(p.pairs()) + ":" + ticked(p.counts()), "01,99:2");

    adv_datastyle s;
    s.select_family(0);
    // Classes 0 and 1 are written as values 1 and 2, and the family number goes into e_3zbtz as
    // its last argument.
    s.classes().tick(0, true);
    s.classes().tick(1, true);
    ASSERT_TRUE(s.add());
    EXPECT_EQ(line_and_formula(s, 0), "K-基本类型:ABB,ABA; in(e_3zbtz(z_num1,z_num2,z_num3,0),1,2)");
}

TEST_F(adv_builders, quick_ticks_of_pairs_and_digits) {
    adv_2mgl p;
    p.set_match("*");
    // Ordered pairs run from 00 to 99, so the star ticks 100.
    EXPECT_EQ(p.pairs().ticked_indexes().size(), 100u);
    p.pairs().untick_all();
    p.set_match("0");
    p.set_match("12");  // typed text that names no item changes nothing
    // A pair holds a 0 in 10+10-1 = 19 cases, as 00 would otherwise be counted twice.
    EXPECT_EQ(p.pairs().ticked_indexes().size(), 19u);
    p.set_match("9");  // adds to what is ticked
    // Another 19 pairs hold a 9, but 09 and 90 are ticked already: 19+19-2 = 36.
    EXPECT_EQ(p.pairs().ticked_indexes().size(), 36u);
    p.select_tail_class(14);  // 小号: the second digit 0..2, the earlier ticks gone
    EXPECT_EQ(ticked(p.pairs()).substr(0, 15), "00,01,02,10,11,");
    // Three second digits after ten first digits make 30 pairs; the inversion further down leaves
    // the other 70.
    EXPECT_EQ(p.pairs().ticked_indexes().size(), 30u);
    p.select_tail_class(0);  // 选号 leaves the ticks
    EXPECT_EQ(p.pairs().ticked_indexes().size(), 30u);
    p.pairs().invert();
    EXPECT_EQ(p.pairs().ticked_indexes().size(), 70u);

    adv_dwpp d;
    d.all_digits();
    EXPECT_EQ(d.positions[2], "0123456789");
    d.no_digits();
    EXPECT_EQ(d.positions[1], "");
}

// ---- Checks and messages ----

TEST_F(adv_builders, every_check_shows_its_message_and_changes_nothing) {
    // One refused action: attempt must return false and raise this one message and no other.
    struct check_case {
        const char* what;
        std::function<bool()> attempt;
        const char* message;
    };
    // These four builders are shared by all cases, which run in list order. Some cases rely on
    // what an earlier one left, such as a selected line or a ticked digit, so moving or removing a
    // case can change which check fires.
    adv_datastyle s;
    adv_dwpp d;
    adv_zypp z;
    adv_2mgl p;
    // Gives the builder a one-line list and selects that line, which also loads its controls. A
    // case that needs a control empty must therefore clear it after this call, not before.
    const auto with_a_line = [](adv_builder& b, const char* caption) {
        b.show({.caption = caption, .formula = "combine_cond(x,0,0)"});
        b.click_line(0);
    };
    const std::vector<check_case> cases = {
        {"replace without a selected line",
         [&] {
             // Showing an empty hand-over leaves no line selected, so replace stops at the
             // selection check whatever the controls hold.
             s.show({});
             return s.replace();
         },
         "请先在右边列表中选择要替换的条件。"},
        {"数据类型 add without a class",
         [&] {
             s.classes().untick_all();
             return s.add();
         },
         "添加条件前请先选择好取值!"},
        {"数据类型 replace without a class",
         [&] {
             with_a_line(s, "K-基本类型:AAA;");
             // The click ticked AAA from the caption. Unticking it keeps the line selected, so the
             // missing class is what stops the replace.
             s.classes().untick_all();
             return s.replace();
         },
         "替换条件前请先选择好取值!"},
        {"定位匹配 empty 百位",
         [&] {
             // No count has been ticked on this builder yet, and still the message names the
             // position: the positions are checked before the counts.
             d.positions = {"", "1", "2"};
             return d.add();
         },
         "百位号码不能为空!"},
        {"定位匹配 empty 十位",
         [&] {
             d.positions = {"1", "", "2"};
             return d.add();
         },
         "十位号码不能为空!"},
        {"定位匹配 empty 个位",
         [&] {
             d.positions = {"1", "2", ""};
             return d.add();
         },
         "个位号码不能为空!"},
        {"定位匹配 add without a count",
         [&] {
             // The x counts as filled in, since the position check looks only for empty text; that
             // lets the call reach the count check.
             d.positions = {"1", "2", "x"};
             return d.add();
         },
         "添加条件前须选择好匹配个数!"},
        {"定位匹配 replace without a count",
         [&] {
             with_a_line(d, "K-1,2,3:3;");
             d.counts().untick_all();
             return d.replace();
         },
         "替换条件前须选择好匹配个数!"},
        {"定位匹配 import without a count",
         [&] {
             d.counts().untick_all();
             return d.import_bets();
         },
         "导入文件前请先选择好匹配个数!"},
        {"自由匹配 add without a digit", [&] { return z.add(); }, "添加条件前须选择好组选复式号码!"},
        {"自由匹配 add without a count",
         [&] {
             // The ticked digit gets past the digit check, which comes first, so the missing count
             // is reported.
             z.digits().tick(4, true);
             return z.add();
         },
         "添加条件前须选择好匹配个数!"},
        {"自由匹配 replace without a digit",
         [&] {
             with_a_line(z, "K-0|1:1;");
             z.digits().untick_all();
             return z.replace();
         },
         "替换条件前须选择好组选复式号码!"},
        {"自由匹配 replace without a count",
         [&] {
             // The line selected by the previous case is still selected; only a digit has to be
             // ticked again to reach the count check.
             z.digits().tick(1, true);
             z.counts().untick_all();
             return z.replace();
         },
         "替换条件前须选择好匹配个数!"},
        {"自由匹配 import without a count", [&] { return z.import_bets(); }, "导入文件前请先选择好匹配个数!"},
        {"二码过滤 add without a pair", [&] { return p.add(); }, "添加条件前须选择二码!"},
        {"二码过滤 add without a hit count",
         [&] {
             p.pairs().tick(3, true);
             return p.add();
         },
         "添加条件前须选择命中个数!"},
        {"二码过滤 replace without a pair",
         [&] {
             with_a_line(p, "0|03:1;");
             p.pairs().untick_all();
             return p.replace();
         },
         "替换条件前须选择二码!"},
        {"二码过滤 replace without a hit count",
         [&] {
             // Uses the line the previous case selected. The pair is ticked again so that the hit
             // count is the only thing missing.
             p.pairs().tick(3, true);
             p.counts().untick_all();
             return p.replace();
         },
         "替换条件前须选择命中个数!"},
    };
    for (const check_case& c : cases) {
        // Drops the messages of the previous case, because the comparison below is with the
        // complete list.
        rec.clear();
        EXPECT_FALSE(c.attempt()) << c.what;
        EXPECT_EQ(rec.texts(), std::vector<std::string>{c.message}) << c.what;
        // with_a_line leaves one line in each of the four builders, so together they can never
        // hold more than four.
        EXPECT_LE(s.lines().size() + d.lines().size() + z.lines().size() + p.lines().size(), 4u) << c.what;
    }
    // The replaced lines are the ones shown, untouched.
    EXPECT_EQ(d.lines(), std::vector<std::string>{"K-1,2,3:3;"});
    // The formula side is not looked at here; an unchanged caption shows that the refused replaces
    // wrote nothing into the line.
    EXPECT_EQ(p.lines(), std::vector<std::string>{"0|03:1;"});
    // Text without a digit passes the 定位匹配 check: that position then matches every draw.
    d.positions = {"x", "5", "5"};
    // A count is needed now that the add is meant to succeed. The x contributes no digit, so the
    // first member is in(z_num1) with an empty value list.
    d.counts().tick(3, true);
    ASSERT_TRUE(d.add());
    EXPECT_EQ(d.line_formulas().back(), "in(in(z_num1)+in(z_num2,5)+in(z_num3,5),3)");
}

// ---- The shared frame ----

TEST_F(adv_builders, ok_writes_the_caption_and_formula_and_showing_reads_them_back) {
    adv_datastyle b;
    // With no lines there is neither a caption nor an empty combine_cond, so a caller can tell
    // that no condition was set.
    EXPECT_EQ(b.ok().caption, "");  // an empty list hands back nothing
    EXPECT_EQ(b.ok().formula, "");
    b.classes().tick(0, true);
    b.classes().tick(1, true);
    ASSERT_TRUE(b.add());
    b.select_family(1);
    b.classes().tick(6, true);
    b.retain = false;
    ASSERT_TRUE(b.add());
    b.set_rc(true);
    // Blanks and a tab around the numbers are there to be trimmed by ok: the caption gets 0-1 and
    // the formula ends in 0,1.
    b.set_rc_from(" 0");
    b.set_rc_to("1\t");
    const adv_condition with_range = b.ok();
    EXPECT_EQ(with_range.caption, "E|0-1,K-基本类型:ABB,ABA;D-连号类型:不连;");
    EXPECT_EQ(with_range.formula,
              "combine_cond(in(e_3zbtz(z_num1,z_num2,z_num3,0),1,2),in(e_3zbtz(z_num1,z_num2,z_num3,1),7)=0,0,1)");
    // With the box off the E| head disappears and the formula ends in 0,0, even though the edits
    // still hold the typed range.
    b.set_rc(false);
    EXPECT_EQ(b.ok().caption, "K-基本类型:ABB,ABA;D-连号类型:不连;");
    EXPECT_EQ(b.ok().formula.substr(b.ok().formula.size() - 5), ",0,0)");

    // Reopened on what OK handed back: both lines, their sub-formulas, the box and the range.
    adv_dwpp other;  // any kind reads any hand-over
    // A value that differs from the hand-over, so reading 0 afterwards proves that show overwrote
    // it.
    other.set_rc_from("7");
    other.show(with_range);
    EXPECT_EQ(other.lines(), (std::vector<std::string>{"K-基本类型:ABB,ABA;", "D-连号类型:不连;"}));
    // The sub-formulas contain commas themselves, so the split may happen only at commas outside
    // inner brackets; the last two members are the range, not sub-formulas.
    EXPECT_EQ(other.line_formulas(), (std::vector<std::string>{"in(e_3zbtz(z_num1,z_num2,z_num3,0),1,2)",
                                                               "in(e_3zbtz(z_num1,z_num2,z_num3,1),7)=0"}));
    EXPECT_TRUE(other.rc());
    EXPECT_EQ(other.rc_from() + "-" + other.rc_to(), "0-1");
    // Showing and then OK must give back identical text, otherwise reopening a stored condition
    // would alter it.
    EXPECT_EQ(other.ok().caption, with_range.caption);
    EXPECT_EQ(other.ok().formula, with_range.formula);

    // Without a head the box goes off and the edits keep their texts; closing drops the sub-formulas.
    other.set_rc_to("5");
    other.show({.caption = "K-1,2,3:3;", .formula = "combine_cond(in(in(z_num1,1)+in(z_num2,2)+in(z_num3,3),3),0,0)"});
    EXPECT_FALSE(other.rc());
    EXPECT_EQ(other.rc_to(), "5");
    EXPECT_EQ(other.line_formulas(), std::vector<std::string>{"in(in(z_num1,1)+in(z_num2,2)+in(z_num3,3),3)"});
    other.close();
    EXPECT_TRUE(other.line_formulas().empty());
}

TEST_F(adv_builders, a_hand_over_with_more_members_than_lines_keeps_one_per_line) {
    // Lines and sub-formulas are kept index by index, so the formula list always has to end up as
    // long as the line list, whatever the hand-over brings.
    adv_zypp b;
    // Three members for one line: the first stays and the other two are dropped.
    b.show({.caption = "K-0|1:1;", .formula = "combine_cond(in(e_whzh(0,0,1),1),in(z_num1,3),in(z_num2,4),0,0)"});
    EXPECT_EQ(b.line_formulas(), std::vector<std::string>{"in(e_whzh(0,0,1),1)"});
    // Two lines but one member: the second line gets an empty sub-formula, so the indexes still
    // match. An empty formula text is padded the same way in the next step.
    b.show({.caption = "K-0|1:1;K-0|2:1;", .formula = "combine_cond(in(e_whzh(0,0,1),1),0,0)"});
    EXPECT_EQ(b.line_formulas(), (std::vector<std::string>{"in(e_whzh(0,0,1),1)", ""}));
    b.show({.caption = "K-0|1:1;", .formula = ""});
    EXPECT_EQ(b.line_formulas(), std::vector<std::string>{""});
}

TEST_F(adv_builders, deleting_selects_the_neighbour_and_sets_the_label) {
    adv_dwpp b;
    // Each line repeats its own number as its digits, so the first position tells which line is
    // loaded; f1 to f5 do the same for the sub-formulas.
    const adv_condition five{.caption = "K-1,1,1:3;K-2,2,2:3;K-3,3,3:3;K-4,4,4:3;K-5,5,5:3;",
                             .formula = "combine_cond(f1,f2,f3,f4,f5,0,0)"};
    struct deletion {
        int32_t line;  // 0-based
        int32_t selected_after;
        const char* label;
        const char* loaded;
    };
    // Deleting index 2 of five keeps index 2, now the former fourth line. Deleting index 3 goes
    // back to 2 although a line follows, and deleting the last goes back to 3. The label is
    // 1-based and counts the remaining lines, so index 2 reads 3/4.
    for (const deletion& d : {deletion{2, 2, "3/4", "4"}, deletion{3, 2, "3/4", "3"}, deletion{4, 3, "4/4", "4"}}) {
        b.show(five);
        b.click_line(d.line);
        b.delete_line();
        EXPECT_EQ(b.selected(), d.selected_after) << d.line;
        EXPECT_EQ(b.position_label(), d.label) << d.line;
        EXPECT_EQ(b.positions[0], d.loaded) << d.line;  // the selected line is loaded
        EXPECT_EQ(b.line_formulas().size(), 4u);
    }
    b.show(five);
    b.click_line(1);
    b.delete_line();
    // The sub-formula leaves together with its line; if f2 stayed, each later line would be paired
    // with the wrong condition.
    EXPECT_EQ(b.line_formulas(), (std::vector<std::string>{"f1", "f3", "f4", "f5"}));

    b.show({.caption = "K-1,1,1:3;K-2,2,2:3;", .formula = "combine_cond(f1,f2,0,0)"});
    b.click_line(0);
    b.delete_line();
    // Deleting the first of two lines steps back from index 0 to -1, so nothing is selected
    // although a line remains.
    EXPECT_EQ(b.selected(), -1);
    EXPECT_EQ(b.position_label(), "0/1");
    b.delete_line();  // nothing selected: nothing happens
    EXPECT_EQ(b.lines().size(), 1u);
    b.clear_lines();
    EXPECT_TRUE(b.lines().empty());
    EXPECT_EQ(b.position_label(), "0/0");
}

TEST_F(adv_builders, add_and_replace_move_the_label_not_the_selection) {
    adv_zypp b;
    b.show({.caption = "K-0|1:1;K-0|2:1;", .formula = "combine_cond(f1,f2,0,0)"});
    EXPECT_EQ(b.position_label(), "0/0");  // showing leaves the label
    b.click_line(0);
    // The click loaded digit 1 and count 1. Only the digit is exchanged; the loaded count stays
    // ticked, which is what lets add succeed.
    b.digits().untick_all();
    b.digits().tick(9, true);
    ASSERT_TRUE(b.add());
    EXPECT_EQ(b.position_label(), "3/3");
    EXPECT_EQ(b.selected(), 0);
    ASSERT_TRUE(b.replace());
    EXPECT_EQ(b.position_label(), "1/3");
    EXPECT_EQ(b.lines()[0], "K-0|9:1;");
    EXPECT_EQ(b.line_formulas()[0], "in(e_whzh(0,0,9),1)");
    EXPECT_EQ(b.line_formulas()[1], "f2");
}

TEST_F(adv_builders, fsf_files_keep_the_list_and_the_range_as_typed) {
    adv_datastyle writer;
    writer.show({.caption = "E|0-1,K-基本类型:ABB,ABA;D-连号类型:不连;",
                 .formula = "combine_cond(in(e_3zbtz(z_num1,z_num2,z_num3,0),1,2),"
                            "in(e_3zbtz(z_num1,z_num2,z_num3,1),7)=0,0,1)"});
    writer.set_rc_to(" 2 ");
    // Queues the answer for the next file chooser. The path has no extension, so the saved file
    // has to appear as abc.fsf.
    rec.files.push_back(path("abc"));
    writer.save_file();
    ASSERT_EQ(rec.log.size(), 1u);
    EXPECT_EQ(rec.log[0].caption, "保存文件");
    EXPECT_EQ(rec.log[0].text, "过滤设置文件(*.fsf)|*.fsf");
    EXPECT_EQ(std::filesystem::path(rec.log[0].folder).filename(), "数据类型");  // the name proposed
    // The layout is the line count, then a caption and a sub-formula per line, then the box as 1
    // or 0 and the two range texts. The text is GBK with CRLF line ends, and the blanks around the
    // 2 are stored as typed.
    EXPECT_EQ(gbk_to_utf8(read_file_bytes(path("abc.fsf"))),
              "2\r\nK-基本类型:ABB,ABA;\r\nin(e_3zbtz(z_num1,z_num2,z_num3,0),1,2)\r\nD-连号类型:不连;\r\n"
              "in(e_3zbtz(z_num1,z_num2,z_num3,1),7)=0\r\n1\r\n0\r\n 2 \r\n");
    writer.save_to(path("x.fsf.bak"));  // a name holding ".fsf" is used as it is
    EXPECT_TRUE(file_exists(path("x.fsf.bak")));
    // A folder that carries the extension itself, to show that the test looks at the file name
    // alone and not at the whole path.
    std::filesystem::create_directories(path("saved.fsf"));
    writer.save_to(path("saved.fsf/abc"));  // a folder's ".fsf" does not count
    EXPECT_TRUE(file_exists(path("saved.fsf/abc.fsf")));

    // Any kind loads it; OK passes it on untouched, the range trimmed there.
    adv_2mgl reader;
    rec.files.push_back(path("abc.fsf"));
    reader.load_file();
    EXPECT_EQ(reader.lines(), writer.lines());
    EXPECT_EQ(reader.line_formulas(), writer.line_formulas());
    EXPECT_TRUE(reader.rc());
    EXPECT_EQ(reader.rc_to(), " 2 ");
    // The blanks survive in the edit and the file and are removed only when ok builds the caption
    // and formula: " 2 " becomes 0-2 and ,0,2.
    EXPECT_EQ(reader.ok().caption, "E|0-2,K-基本类型:ABB,ABA;D-连号类型:不连;");
    EXPECT_EQ(reader.ok().formula.substr(reader.ok().formula.size() - 5), ",0,2)");
    rec.files.push_back(std::nullopt);  // a cancelled chooser changes nothing
    reader.load_file();
    EXPECT_EQ(reader.lines().size(), 2u);
}

TEST_F(adv_builders, a_damaged_fsf_file_is_reported_and_changes_nothing) {
    adv_dwpp b;
    b.show({.caption = "E|1-2,K-1,2,3:3;", .formula = "combine_cond(f1,1,2)"});
    // In turn: an empty file, a count that is no number, a count of 2 with a single line stored, a
    // negative count, and a file that ends before the second range text.
    for (const char* text : {"", "x\r\nK-1;\r\nf\r\n0\r\n0\r\n0\r\n", "2\r\nK-1;\r\nf\r\n0\r\n0\r\n0\r\n",
                             "-1\r\n0\r\n0\r\n0\r\n", "1\r\nK-1;\r\nf\r\n0\r\n0\r\n"}) {
        write_file_atomic(path("bad.fsf"), text);
        rec.clear();
        EXPECT_FALSE(b.load_from(path("bad.fsf"))) << text;
        EXPECT_EQ(rec.texts(), std::vector<std::string>{"文件“" + path("bad.fsf") + "”不是有效的过滤设置文件"});
        // Lines, sub-formulas and range must be those shown before the loop, so a load may not
        // touch the builder until the whole file has been read as valid.
        EXPECT_EQ(b.lines(), std::vector<std::string>{"K-1,2,3:3;"});
        EXPECT_EQ(b.line_formulas(), std::vector<std::string>{"f1"});
        EXPECT_EQ(b.rc_from() + b.rc_to(), "12");
    }
    // LF line ends and an empty list read as well.
    write_file_atomic(path("ok.fsf"), "0\n0\n3\n4\n");
    EXPECT_TRUE(b.load_from(path("ok.fsf")));
    EXPECT_TRUE(b.lines().empty());
    // Count 0 is followed directly by the box, 0 for off, and the range 3 and 4. The range texts
    // are loaded even when the box is off.
    EXPECT_FALSE(b.rc());
    EXPECT_EQ(b.rc_from() + b.rc_to(), "34");
}

// ---- The filter assistant ----

TEST_F(adv_builders, the_filter_assistant_builds_each_kind_s_series) {
    // Declared before the handler that captures it by reference, so it outlives the handler.
    std::vector<series_analysis_request> shown;
    provided_request<series_analysis_request> window([&](const series_analysis_request& r) { shown.push_back(r); });
    adv_datastyle s;
    s.select_family(0);
    s.filter_assistant();  // needs no line
    adv_dwpp d;
    d.filter_assistant();  // needs one
    EXPECT_EQ(rec.texts(), std::vector<std::string>{"请先在右边列表中选择要分析的条件。"});
    d.show({.caption = "K-31,0,9:3;", .formula = "combine_cond(f,0,0)"});
    d.click_line(0);
    d.filter_assistant();
    adv_zypp z;
    z.show({.caption = "K-1|019:2;", .formula = "combine_cond(f,0,0)"});
    z.click_line(0);
    z.filter_assistant();
    adv_2mgl p;
    p.show({.caption = "2|05,50:1;", .formula = "combine_cond(f,0,0)"});
    p.click_line(0);
    p.filter_assistant();
    p.pairs().untick_all();
    // The selected line still describes type 2, yet the request that follows speaks of type 3: the
    // assistant works from the current controls, not from the line.
    p.select_type(3);
    p.filter_assistant();  // 组选二码 without a pair: the expression loses its bracket

    // Six calls, one of them refused for want of a line, leave five requests. The assertion stops
    // the test here so that the loop cannot index past the expected rows.
    ASSERT_EQ(shown.size(), 5u);
    // Formula, caption and series code of each request. The formulas are the bare values, such as
    // in(...)+in(...)+in(...), without the test against the ticked counts and without the =0 of
    // 滤除.
    const std::vector<std::vector<std::string>> expected = {
        {"e_3zbtz(z_num1,z_num2,z_num3,0)", "基本类型(1:ABB;2:ABA;3:BBA;4:AAA;5:ABC;)", "基本类型"},
        {"in(z_num1,1,3)+in(z_num2,0)+in(z_num3,9)", "定位匹配(31,0,9)", "定位匹配(31,0,9)"},
        {"e_whzh(0,1,0,1,9)", "自由匹配(1|019)", "自由匹配(1|019)"},
        {"in(z_num1%10*10+z_num3%10,05,50)", "二码过滤(2|05,50)", "二码过滤(2|05,50)"},
        {"e_zx2m)", "二码过滤(3|)", "二码过滤(3|)"},
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].formula, expected[i][0]);
        EXPECT_EQ(shown[i].caption, expected[i][1]);
        EXPECT_EQ(shown[i].series_code, expected[i][2]);
        EXPECT_EQ(shown[i].formula_text, shown[i].formula);
        EXPECT_FALSE(shown[i].filter_export_enabled);
        EXPECT_FALSE(shown[i].values.has_value());
    }
}

TEST_F(adv_builders, the_value_picker_fills_a_position_from_the_newest_draw) {
    // Keeps each request the picker receives, so its fields can be checked after the call; the
    // handler itself checks where the cursor stands while the picker is open.
    std::vector<value_choice_request> asked;
    provided_request<value_choice_request> picker([&](const value_choice_request& r) {
        asked.push_back(r);
        EXPECT_EQ(work_set.rec_no(), work_set.record_count());
        return std::optional<value_choice_result>({.values = {0, 4, 7}, .value_min = 0, .value_max = 9});
    });
    // Starts on the first record, so both the move to the newest draw and the return from it can
    // be noticed.
    work_set.first();
    adv_dwpp d;
    // Text with a letter and unsorted digits: the picker must be offered 3 and 9, ascending and
    // without the x, and its answer 0, 4, 7 then replaces the whole text.
    d.positions[1] = "x93";
    d.pick_digits(1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].formula, "z_num2");
    EXPECT_EQ(asked[0].name, "十位");
    EXPECT_EQ(asked[0].caption, "十位(取值选择)");
    EXPECT_EQ(asked[0].value_max, 9);
    EXPECT_FALSE(asked[0].tolerance_shown);
    EXPECT_EQ(asked[0].ticked, (std::vector<int32_t>{3, 9}));
    EXPECT_EQ(d.positions[1], "047");
    EXPECT_EQ(work_set.rec_no(), 1);  // the cursor goes back
}

// ---- What the built formulas do ----

class adv_formulas : public adv_builders {
protected:
    // The built formulas call functions such as e_3zbtz and e_whzh, so these must be ready before
    // anything is compiled.
    void SetUp() override {
        adv_builders::SetUp();
        ready_advanced_functions();
    }
    // Candidates of the three-digit game (000 .. 999) that the advanced condition refuses.
    int64_t refused(const adv_condition& c) {
        candidate_context at(work_set, work_main_count);
        const std::vector<advanced_source> advanced{{0, "高级", c.formula, c.caption, 0}};
        const compile_result r = compile_conditions(regular_indicator_conds, custom_indicator_conds, number_group_conds,
                                                    tail_group_conds, advanced, at);
        EXPECT_TRUE(r.set) << r.error << " " << c.formula;
        // The expectation above only records the failure and goes on, so this return keeps an
        // empty set from being dereferenced; -1 can never be a real count.
        if (!r.set) return -1;
        return count_refused(*r.set, 1, candidate_space::current(), work_set, 4);
    }
};

TEST_F(adv_formulas, built_conditions_keep_exactly_the_candidates_they_describe) {
    adv_datastyle s;
    // Ten candidates have three equal digits, 000 to 999 in steps of 111, so 990 are refused.
    s.classes().tick(3, true);  // AAA
    ASSERT_TRUE(s.add());
    EXPECT_EQ(refused(s.ok()), 1000 - 10);
    s.set_rc(true);
    // The upper bound 1 allows one failing line out of two, which turns "both" into "either".
    s.set_rc_to("1");
    s.classes().untick_all();
    s.classes().tick(4, true);  // ABC, one of the two may fail: either class passes
    ASSERT_TRUE(s.add());
    // Three different digits occur in 10*9*8 = 720 candidates. With the ten triples 730 pass, and
    // the 270 holding exactly one pair are refused.
    EXPECT_EQ(refused(s.ok()), 1000 - 10 - 720);
    s.set_rc(false);  // both must hold: nothing does
    EXPECT_EQ(refused(s.ok()), 1000);
    s.clear_lines();
    // Same class with 滤除 instead of 保留: the result flips from 990 refused to just the ten triples.
    s.retain = false;
    s.classes().untick_all();
    s.classes().tick(3, true);
    ASSERT_TRUE(s.add());
    EXPECT_EQ(refused(s.ok()), 10);

    adv_dwpp d;
    d.positions = {"31", "0123456789", "9"};
    d.counts().tick(3, true);
    ASSERT_TRUE(d.add());
    EXPECT_EQ(refused(d.ok()), 1000 - 2 * 10 * 1);

    adv_zypp z;
    z.digits().tick(0, true);
    z.digits().tick(1, true);
    z.counts().tick(2, true);
    ASSERT_TRUE(z.add());  // 累加: exactly two positions ending in 0 or 1
    // Three ways to place the two matching positions, 2*2 digits for them and 8 for the third give
    // 96 kept candidates.
    EXPECT_EQ(refused(z.ok()), 1000 - 3 * 4 * 8);
    // The click selects the line for replace and loads its digits and count. It also sets
    // accumulate from the caption, so the change to 不累加 has to come after it.
    z.click_line(0);
    z.accumulate = false;
    ASSERT_TRUE(z.replace());  // 不累加: both 0 and 1 drawn
    // Inclusion and exclusion: of 1000 candidates 729 lack a 0, 729 lack a 1 and 512 lack both, so
    // 54 hold both digits and 946 are refused.
    EXPECT_EQ(refused(z.ok()), 1000 - (1000 - 729 - 729 + 512));

    adv_2mgl p;
    p.select_type(1);
    p.pairs().tick(5, true);
    p.pairs().tick(50, true);
    p.counts().tick(1, true);
    ASSERT_TRUE(p.add());  // 十、个位 05 or 50
    // The last two digits are fixed to one of two pairs and the first is free, which keeps 2*10 =
    // 20.
    EXPECT_EQ(refused(p.ok()), 1000 - 2 * 10);
    p.clear_lines();
    p.select_type(3);
    p.pairs().tick(5, true);  // "05" in any order
    // The count has to be ticked again, because changing the type emptied the pair and count
    // ticks.
    p.counts().tick(1, true);
    ASSERT_TRUE(p.add());
    EXPECT_EQ(refused(p.ok()), 1000 - (1000 - 729 - 729 + 512));

    adv_dwpp imported;
    imported.counts().tick(3, true);
    imported.import_bet_lines({"123", "908"});
    // Each imported line fits a single number and no candidate equals both 123 and 908. Allowing
    // one failure is what lets the two bets through; without the range all 1000 would be refused.
    imported.set_rc(true);
    imported.set_rc_to("1");  // one of the two bets
    EXPECT_EQ(refused(imported.ok()), 1000 - 2);
}

TEST_F(adv_formulas, an_imported_line_that_is_no_bet_does_not_compile) {
    adv_zypp z;
    z.counts().tick(1, true);
    // The blank becomes an empty argument in e_whzh(0,0,1, ,2). The builder accepts it without a
    // message, and the error surfaces only when the condition is compiled.
    z.import_bet_lines({"1 2"});
    candidate_context at(work_set, work_main_count);
    const adv_condition c = z.ok();
    // The leading 2 is the 0-based place of the condition; the error text counts from 1 and
    // therefore speaks of the third, with the name given here in its angle brackets.
    const std::vector<advanced_source> advanced{{2, "自由匹配", c.formula, c.caption, 0}};
    const compile_result r = compile_conditions(regular_indicator_conds, custom_indicator_conds, number_group_conds,
                                                tail_group_conds, advanced, at);
    EXPECT_FALSE(r.set);
    EXPECT_EQ(r.error, "第3个高级条件<自由匹配>条件设置有误或者条件为空,请修正好再过滤！");
}

}  // namespace
