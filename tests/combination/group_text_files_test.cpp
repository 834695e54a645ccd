// The .chs/.whs text files of the number and tail groups and the notepad editor's operations:
// written and read forms, replace and append, bad lines refused whole with their number.
#include <string>
#include <vector>

#include "combination/group_text_files.h"
#include "combination_fixture.h"
#include "scratch_folder.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text_codec.h"

namespace {

using lines = std::vector<std::string>;

// Builds the group a line should stand for, field by field, without the reader or writer, so it
// can serve as input and as expected value. The numbers go into one-based slots in the order given
// and are not sorted here. The reader sorts ("7=1" comes back as 1 and 7), so expected numbers
// must be passed in ascending order.
tgroup_cond tolerant_group(std::vector<uint8_t> numbers, std::initializer_list<int32_t> hits, bool tolerant,
                           bool once = false) {
    tgroup_cond g;
    for (std::size_t i = 0; i < numbers.size(); ++i) g.number(static_cast<int>(i) + 1) = numbers[i];
    g.number_count = static_cast<uint8_t>(numbers.size());
    g.hit_counts = value_list(hits);
    g.tolerance = tolerant ? 1 : 0;
    g.same_digit_once = once ? 1 : 0;
    return g;
}

// Compares field by field, so a failure names the field that differs. The whole numbers member is
// compared, not just its first number_count entries, so a number left over in an unused slot also
// shows up.
void expect_same(const tgroup_cond& a, const tgroup_cond& b) {
    EXPECT_EQ(a.number_count, b.number_count);
    EXPECT_EQ(a.numbers, b.numbers);
    EXPECT_EQ(a.hit_counts, b.hit_counts);
    EXPECT_EQ(a.tolerance, b.tolerance);
    EXPECT_EQ(a.same_digit_once, b.same_digit_once);
}

// Turns the outcome of a read into a string that can be compared: the text of the orvanta_error,
// or an empty string when all lines were accepted. The groups that were read are thrown away. An
// exception of another type passes through and fails the test.
std::string error_of(const lines& text, group_kind kind) {
    try {
        read_group_lines(text, kind);
    } catch (const orvanta_error& e) {
        return e.what();
    }
    return "";
}

class group_text_files_test : public combination_fixture {
protected:
    scratch_folder files;
};

TEST_F(group_text_files_test, written_and_read_forms) {
    // Number groups are padded to two digits, tail groups are not. The once-only flag is written
    // for tail groups alone, and before 容错. The third case sets that flag on a number group and it
    // leaves no trace in the line.
    EXPECT_EQ(group_file_line(tolerant_group({3, 17}, {0, 1}, true), group_kind::number_group), "03 17=0 1 容错");
    EXPECT_EQ(group_file_line(tolerant_group({1, 3}, {2}, true, true), group_kind::tail_group), "1 3=2 不计相同 容错");
    EXPECT_EQ(group_file_line(tolerant_group({1, 3}, {2}, false, true), group_kind::number_group), "01 03=2");

    // Four lines give three groups, because the empty one is skipped. Commas and blanks both
    // separate numbers, outer blanks are dropped, and "1-3,5" expands to 1, 2, 3 and 5.
    const auto read = read_group_lines({"05,01:3 容错", "", "  1-3,5:2  ", "7=1:2"}, group_kind::number_group);
    ASSERT_EQ(read.size(), 3u);
    expect_same(read[0], tolerant_group({1, 5}, {3}, true));
    expect_same(read[1], tolerant_group({1, 2, 3, 5}, {2}, false));
    expect_same(read[2], tolerant_group({1, 7}, {2}, false));  // ":" before "=": the numbers "7=1", sorted

    // Tail groups look for "容" first, so a 容错 before 不计相同 loses the once-only flag.
    const auto tails = read_group_lines({"1 3=2 不计相同 容错", "2=1 容错 不计相同"}, group_kind::tail_group);
    // The first line has the order the writer uses, 不计相同 before 容错, so a written tail group keeps
    // both flags when it is read again.
    expect_same(tails[0], tolerant_group({1, 3}, {2}, true, true));
    expect_same(tails[1], tolerant_group({2}, {1}, true, false));
}

TEST_F(group_text_files_test, bad_lines_are_named) {
    // The empty first line still counts here: the bad line is reported as 第2行, its position in the
    // text as passed in.
    EXPECT_EQ(error_of({"", "01 02 03"}, group_kind::number_group), "第2行没有=或:作为分隔符");
    std::string many;
    // Fifty numbers, one more than the 49 a line may hold. They stand on the second line, after a
    // good one, so the message must also carry the right line number.
    for (int n = 1; n <= 50; ++n) many += std::to_string(n) + " ";
    EXPECT_EQ(error_of({"1=1", many + "=1"}, group_kind::number_group), "第2行的号码超过49个");
    // 256 is one more than a byte can hold. It must be refused and not wrap round to 0.
    EXPECT_EQ(error_of({"256=1"}, group_kind::number_group), "第1行的号码超出范围");
    // 0-3000 expands to 3001 values, above the limit of 2001, so the limit applies to the expanded
    // values and not to what is typed.
    EXPECT_EQ(error_of({"1=0-3000"}, group_kind::tail_group), "第1行的数值超过2001个");
    // The limit on the number of lines depends on the kind: 501 tail groups are refused as a
    // whole, with a message that names no line, while 1000 number groups still read.
    EXPECT_EQ(error_of(lines(501, "1=1"), group_kind::tail_group), "最多可添加500个出号条件");
    EXPECT_EQ(error_of(lines(1000, "1=1"), group_kind::number_group), "");
}

TEST_F(group_text_files_test, a_saved_list_loads_back_replacing_or_appending) {
    use_ssq();
    number_group_conds.append(tolerant_group({3, 17}, {0, 1}, true));
    number_group_conds.append(tolerant_group({1, 2, 33}, {2}, false));
    save_group_file(files("groups.chs"), group_kind::number_group);
    // The file is compared as raw bytes, which pins the GBK encoding and the CRLF after every
    // line, the last one included.
    EXPECT_EQ(read_file_bytes(files("groups.chs")), utf8_to_gbk("03 17=0 1 容错\r\n01 02 33=2\r\n"));

    // The last argument decides between replacing (true) and appending (false). Replacing leaves
    // the count at 2; appending the same file then gives 2 + 2 = 4, with the file's second group
    // at one-based position 4.
    EXPECT_TRUE(load_group_file(files("groups.chs"), group_kind::number_group, true));
    ASSERT_EQ(number_group_conds.count, 2);
    expect_same(number_group_conds[1], tolerant_group({3, 17}, {0, 1}, true));
    EXPECT_TRUE(load_group_file(files("groups.chs"), group_kind::number_group, false));
    ASSERT_EQ(number_group_conds.count, 4);
    expect_same(number_group_conds[4], tolerant_group({1, 2, 33}, {2}, false));

    // A file with a bad line loads nothing, whichever way.
    write_file_atomic(files("bad.chs"), "01=1\r\n01 02 03\r\n");
    // Replace is asked for and the file's first line is good, yet the four groups stay. The list
    // may be touched only after the whole file has been read.
    EXPECT_FALSE(load_group_file(files("bad.chs"), group_kind::number_group, true));
    EXPECT_EQ(messages.texts(), lines{"第2行没有=或:作为分隔符"});
    EXPECT_EQ(number_group_conds.count, 4);

    tail_group_conds.append(tolerant_group({1, 3}, {2}, true, true));
    save_group_file(files("tails.whs"), group_kind::tail_group);
    // Emptied first, so that the group found afterwards can only have come from the file.
    tail_group_conds.count = 0;
    EXPECT_TRUE(load_group_file(files("tails.whs"), group_kind::tail_group, true));
    ASSERT_EQ(tail_group_conds.count, 1);
    expect_same(tail_group_conds[1], tolerant_group({1, 3}, {2}, true, true));

    // The extension is added to the bare name alone. The other three names already have one and
    // come back as they are, even where it differs from the second argument.
    EXPECT_EQ(group_file_name("a", ".chs", ".txt"), "a.chs");
    EXPECT_EQ(group_file_name("a.chs.bak", ".chs", ".txt"), "a.chs.bak");
    EXPECT_EQ(group_file_name("a.txt", ".whs", ".txt"), "a.txt");
    EXPECT_EQ(group_file_name("a.chs", ".txt", ".chs"), "a.chs");
}

TEST_F(group_text_files_test, the_tab_buttons_ask_for_the_file_and_whether_to_replace) {
    tail_group_conds.append(tolerant_group({1, 3}, {2}, false));
    // The fixture answers the dialogs from queues: files feeds the file dialogs and answers the
    // questions, so each entry must be pushed before the call that uses it. The name is given
    // without an extension and the list is saved as tails.whs.
    messages.files.push_back(files("tails"));
    save_group_list(group_kind::tail_group);
    EXPECT_TRUE(file_exists(files("tails.whs")));
    messages.files.push_back(files("tails.whs"));
    messages.answers.push_back(answer::no);  // 否: append
    // The answer decides what happens, not the second argument: here that argument is true and the
    // file is appended (1 + 1 = 2), below it is false and the list is replaced. The argument shows
    // in the caption of the load dialog, 载入尾号设置 against 载入出号设置.
    EXPECT_TRUE(load_group_list(group_kind::tail_group, true));
    EXPECT_EQ(tail_group_conds.count, 2);
    messages.files.push_back(files("tails.whs"));
    messages.answers.push_back(answer::yes);  // 是: replace
    EXPECT_TRUE(load_group_list(group_kind::tail_group, false));
    EXPECT_EQ(tail_group_conds.count, 1);
    messages.files.push_back(std::nullopt);  // cancelled
    EXPECT_FALSE(load_group_list(group_kind::number_group, true));
    // One save dialog, two loads of a file dialog plus a question each, and the cancelled file
    // dialog make 1 + 2 * 2 + 1 = 6. Cancelling therefore ends the load before the question is
    // asked.
    ASSERT_EQ(messages.log.size(), 6u);
    EXPECT_EQ(messages.log[0].caption, "保存出号设置");
    EXPECT_EQ(messages.log[1].caption, "载入尾号设置");
    EXPECT_EQ(messages.log[2].text, group_file_texts::replace_or_append);
    EXPECT_EQ(messages.log[2].caption, "选择");
    EXPECT_EQ(messages.log[3].caption, "载入出号设置");
    EXPECT_EQ(messages.log[5].text, group_file_texts::chs_filter);
}

TEST_F(group_text_files_test, notepad_operations) {
    lines text{"01 02=1", "", "05:1 2 容错"};
    // swap_sides works in place and returns a message only on failure. It exchanges the raw text
    // round the separator, so 容错 travels with its side and each line keeps its own "=" or ":". The
    // empty line is dropped, which is why a second swap gives back two lines and not three.
    EXPECT_FALSE(swap_sides(text));
    EXPECT_EQ(text, (lines{"1=01 02", "1 2 容错:05"}));
    EXPECT_FALSE(swap_sides(text));
    EXPECT_EQ(text, (lines{"01 02=1", "05:1 2 容错"}));

    lines broken{"01=1", "02", "03=1"};
    EXPECT_EQ(swap_sides(broken), "第2行没有=或:作为分隔符");
    EXPECT_EQ(broken, (lines{"1=01", "02", "03=1"}));

    lines all{"01 02=0 1 容错", "05 06", " "};
    // Everything from the separator on is replaced by the trimmed value, so 容错 goes too. A line
    // without a separator gets one, and the blank line is dropped.
    unify_hit_counts(all, " 2 ");
    EXPECT_EQ(all, (lines{"01 02=2", "05 06=2"}));

    lines tolerance{"01=1 容错", "02=1"};
    // A line that already ends in 容错 does not get a second one.
    add_tolerance(tolerance);
    EXPECT_EQ(tolerance, (lines{"01=1 容错", "02=1 容错"}));
    drop_tolerance(tolerance);
    EXPECT_EQ(tolerance, (lines{"01=1", "02=1"}));
}

TEST_F(group_text_files_test, writing_back_replaces_the_list_only_when_every_line_reads) {
    number_group_conds.append(tolerant_group({9}, {1}, false));
    lines text = notepad_lines_of_groups();
    EXPECT_EQ(text, lines{"09=1"});
    text = {"", "01 02=1 容错", "03", "04=0"};
    // Unlike read_group_lines on its own, the count here passes over empty lines: "03" is the
    // third entry of the text but is reported as 第2行.
    EXPECT_EQ(write_back_groups(text), "第2行没有=或:作为分隔符");
    EXPECT_EQ(number_group_conds.count, 1);
    text = {"01 02=1 容错", "", "04=0"};
    // No message means success. Both lists then hold the two groups, number_group_conds and
    // number_group_conds_tmp.
    EXPECT_FALSE(write_back_groups(text));
    ASSERT_EQ(number_group_conds.count, 2);
    expect_same(number_group_conds[1], tolerant_group({1, 2}, {1}, true));
    expect_same(number_group_conds[2], tolerant_group({4}, {0}, false));
    EXPECT_EQ(number_group_conds_tmp.count, 2);
}

}  // namespace
