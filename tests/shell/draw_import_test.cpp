// Importing draw text files into the stored history: the real 双色球 file, the two modes, the
// extra-number question, line ends and encodings, and bad lines that must not cost stored draws.
#include <algorithm>

#include "draw_test_fixture.h"
#include "platform/text_codec.h"
#include "shell/draw_import.h"
#include "shell/draw_maintenance.h"

namespace {

// Small text files, or a copy of the ssq file, are imported into base_set, the history in memory,
// and the rows are read back. import_draws_command goes through the dialogs and reports to the
// user, import_draw_file returns counts and an error, and import_draw_file_and_post also writes
// the history file. What the user would have seen is read from the log in rec. The last test gives
// parse_draw_text a layout of its own and touches no history.
class draw_import : public draw_history_test {
protected:
    std::string write(const std::string& name, const std::string& bytes) {
        const std::string p = path(name);
        write_file_atomic(p, bytes);
        return p;
    }
    // Runs the window's import command with the file and the answer to the extra question.
    bool run_command(import_mode mode, const std::string& file, bool extra) {
        // The command takes its file and its answer from these queues while it runs, so both have
        // to be filled before the call.
        rec.files.push_back(file);
        rec.answers.push_back(extra ? answer::yes : answer::no);
        return import_draws_command(mode);
    }
};

TEST_F(draw_import, the_real_file_adds_every_draw_once) {
    const std::string file = copy_of_ssq();
    EXPECT_TRUE(run_command(import_mode::append, file, true));
    ASSERT_EQ(base_set.record_count(), 3493);
    const auto expected = read_history_text("ssq.txt");
    for (int32_t r : {1, 1000, 3493}) {
        // Rows count from 1, the expected draws from 0. Field 0 is the issue, so number k is in
        // field k + 1: the extra number, k = 6, is in field 7.
        const auto& want = expected[static_cast<std::size_t>(r - 1)];
        EXPECT_EQ(base_set.row(r).fields[0], want.issue);
        for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(base_set.row(r).fields[k + 1], want.numbers[k]) << r;
    }
    const auto stored = issues();
    EXPECT_TRUE(std::is_sorted(stored.begin(), stored.end()));

    // The window's own dialog texts and question.
    ASSERT_GE(rec.log.size(), 2u);
    EXPECT_EQ(rec.log[0].kind, "open");
    EXPECT_EQ(rec.log[0].caption, " 追加方式导入文件");
    EXPECT_EQ(rec.log[0].text, " 所要导入的文件(*.txt)|*.txt");
    EXPECT_EQ(rec.log[1].text, "是否有蓝号?");
    EXPECT_EQ(rec.log[1].caption, "选择");

    // The same file again: its 3493 issues are stored already, so nothing is added and the command
    // returns false, yet it shows no message.
    EXPECT_FALSE(run_command(import_mode::append, file, true));
    EXPECT_EQ(base_set.record_count(), 3493);
    EXPECT_EQ(import_draw_file(file, import_mode::append, true).skipped, 3493);
    EXPECT_TRUE(std::none_of(rec.log.begin(), rec.log.end(), [](const auto& e) { return e.kind == "message"; }));
}

TEST_F(draw_import, enter_on_the_extra_question_keeps_the_extra_numbers_of_the_file) {
    rec.files.push_back(write("a.txt", "2024001 1 2 3 4 5 6 9\n"));
    EXPECT_TRUE(import_draws_command(import_mode::append));  // no answer queued: the default button
    ASSERT_EQ(rec.log.at(1).kind, "yes_no");
    // The default matters: with No the 9 would be left unread and field 7 would hold 1.
    EXPECT_EQ(rec.log.at(1).default_button, answer::yes);
    ASSERT_EQ(base_set.record_count(), 1);
    EXPECT_EQ(base_set.row(1).fields[7], 9);
}

TEST_F(draw_import, a_line_with_a_repeated_main_number_is_named_and_keeps_the_history) {
    put(2024001, {1, 2, 3, 4, 5, 6, 7});
    const auto r =
        import_draw_file(write("a.txt", "2024002 1 2 3 4 5 6 7\n2024003 1 1 2 3 4 5 5\n"), import_mode::replace, true);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.error, "导入失败，第2行：红号01重复：同一期的红号不能相同。原有数据未作改动。");
    EXPECT_EQ(issues(), std::vector<int32_t>{2024001});
    // A digit game repeats digits.
    set_type("三位", 3, 0, 9, 0, 0, 0, 0);
    EXPECT_TRUE(import_draw_file(write("b.txt", "2024005 1 1 2\n"), import_mode::append, true).complete);
}

TEST_F(draw_import, append_keeps_stored_draws_and_adds_only_new_issues) {
    put(2024001, {9, 9, 9, 9, 9, 9, 9});
    put(2024003, {8, 8, 8, 8, 8, 8, 8});
    const auto r = import_draw_file(write("a.txt",
                                          "2024003 1 2 3 4 5 6 7\n2024002 1 2 3 4 5 6 7\n"
                                          "2024004 1 2 3 4 5 6 7\n2024004 2 3 4 5 6 7 8\n"),
                                    import_mode::append, true);
    // Of the four lines two are added: 2024003 is stored already, and the second 2024004 meets the
    // first.
    EXPECT_EQ(r.added, 2);
    EXPECT_EQ(issues(), (std::vector<int32_t>{2024001, 2024002, 2024003, 2024004}));
    EXPECT_EQ(base_set.row(3).fields[1], 8);  // the stored 2024003 stays
    EXPECT_EQ(base_set.row(4).fields[1], 1);  // the first line of a repeated issue wins
    // Look-ups by issue work right after the import.
    base_set.set_key();
    // The search key is filled between set_key and goto_key: field 0 is the issue to look for.
    base_set.set_field(0, 2024002);
    EXPECT_TRUE(base_set.goto_key());
}

TEST_F(draw_import, replace_takes_the_file_whole_duplicates_included) {
    put(2020001, {1, 2, 3, 4, 5, 6, 7});
    const auto r =
        import_draw_file(write("r.txt", "2024002 1 2 3 4 5 6 7\n2024001 1 2 3 4 5 6 7\n2024001 3 4 5 6 7 8 9\n"),
                         import_mode::replace, true);
    EXPECT_TRUE(r.complete);
    // Both lines of 2024001 are kept, in the order of the file: row 1 starts with 1 and row 2 with
    // 3. An append would keep the first one alone. The old 2020001 is gone.
    EXPECT_EQ(issues(), (std::vector<int32_t>{2024001, 2024001, 2024002}));
    EXPECT_EQ(base_set.row(1).fields[1], 1);
    EXPECT_EQ(base_set.row(2).fields[1], 3);
}

TEST_F(draw_import, without_extra_numbers_each_draw_gets_extra_one) {
    EXPECT_TRUE(
        run_command(import_mode::append, write("m.txt", "2024001 1 2 3 4 5 6\n2024002 7 8 9 10 11 12 99\n"), false));
    // The 99 would be out of range as an extra number (1-16), so two stored draws show that it is
    // not checked once the answer is No.
    ASSERT_EQ(base_set.record_count(), 2);
    EXPECT_EQ(base_set.row(1).fields[7], 1);
    EXPECT_EQ(base_set.row(2).fields[6], 12);
    EXPECT_EQ(base_set.row(2).fields[7], 1);  // the 99 after the main numbers is the rest of the line
}

TEST_F(draw_import, crlf_gbk_trailing_text_blank_lines_and_issue_zero) {
    // One text holds blank lines, GBK text after the numbers, a tab and a double space as
    // separators, and a line with just 0 before the last draw.
    const std::string text = "\r\n2024001 01 02 03 04 05 06 07 " + utf8_to_gbk("周二 2024-01-02") +
                             "\r\n\r\n2024002\t1  2 3 4 5 6 7\r\n0\r\n2024003 1 2 3 4 5 6 7\r\n";
    const auto r = import_draw_file(write("c.txt", text), import_mode::append, true);
    // Stopping at issue 0 is a normal end and not an error, so the import is complete although
    // 2024003 was not read.
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(issues(), (std::vector<int32_t>{2024001, 2024002}));  // issue 0 ends the draws
}

TEST_F(draw_import, a_bad_line_names_itself_and_costs_no_stored_draw) {
    struct bad_case {
        const char* line;
        const char* message;
    };
    // Each line goes second in a file of three, hence 第2行. 17 is a good main number but too high
    // for the extra one. 300 is a range error, while 99999999999 does not fit 32 bits and is
    // reported as no valid integer.
    const bad_case cases[] = {
        {"2024002 1 2 x3 4 5 6 7", "第2行：“x3”不是有效的整数"},
        {"2024002 1 2 34 4 5 6 7", "第2行：号码34超出范围（1-33）"},
        {"2024002 1 2 300 4 5 6 7", "第2行：号码300超出范围（1-33）"},
        {"2024002 1 2 3 4 5 6 17", "第2行：号码17超出范围（1-16）"},
        {"2024002 1 2 3 4 5 6", "第2行：号码不足7个"},
        {"20240x2 1 2 3 4 5 6 7", "第2行：“20240x2”不是有效的整数"},
        {"2024002 1 2 3 4 5 6 99999999999", "第2行：“99999999999”不是有效的整数"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string file =
            write("bad.txt", std::string("2024001 1 2 3 4 5 6 7\n") + c.line + "\n2024003 1 2 3 4 5 6 7\n");
        // The append of the round before left 2024001 behind, so each round starts again from one
        // stored draw.
        base_set.clear(false);
        put(2019001, {5, 6, 7, 8, 9, 10, 11});
        rec.clear();
        EXPECT_FALSE(run_command(import_mode::replace, file, true));
        EXPECT_TRUE(rec.saw(std::string("导入失败，") + c.message + "。原有数据未作改动。")) << rec.texts().back();
        EXPECT_EQ(issues(), (std::vector<int32_t>{2019001}));
        EXPECT_EQ(base_set.row(1).fields[1], 5);

        rec.clear();
        // The failed replace left 2019001 alone, so the append starts from the same history. It
        // keeps what came before the bad line: 2024001 goes in, 2024003 does not, and the command
        // returns true because a draw was added.
        EXPECT_TRUE(run_command(import_mode::append, file, true));
        EXPECT_TRUE(rec.saw(std::string("导入中止，") + c.message + "。此前的1期已导入。")) << rec.texts().back();
        EXPECT_EQ(issues(), (std::vector<int32_t>{2019001, 2024001}));
    }
}

TEST_F(draw_import, a_replace_that_reads_no_draw_keeps_the_history_and_says_so) {
    // Four ways to read no draw: an empty file, blank lines, an issue 0 ahead of the first draw,
    // and a byte order mark before that 0, which has to be skipped for the 0 to be read as an
    // issue. The last literal is split because \xBF0 would be taken as one hex escape.
    const char* const texts[] = {"", "\r\n\r\n", "0 1 2 3 4 5 6 7\n2024001 1 2 3 4 5 6 7\n",
                                 "\xEF\xBB\xBF"
                                 "0\n"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        base_set.clear(false);
        put(2019001, {5, 6, 7, 8, 9, 10, 11});
        rec.clear();
        EXPECT_FALSE(run_command(import_mode::replace, write("none.txt", text), true));
        EXPECT_EQ(rec.texts().back(), "导入失败，文件中没有读到开奖数据。原有数据未作改动。");
        EXPECT_EQ(issues(), std::vector<int32_t>{2019001});
    }
    // The entry that prepares a program folder leaves the history file as it was.
    base_set.post();
    // Bytes are compared because a replace that reads nothing must skip the writing too, not just
    // leave the rows in memory alone.
    const std::string before = read_file_bytes(history_file_name(0));
    const auto r = import_draw_file_and_post(write("none.txt", ""), import_mode::replace, true);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.added, 0);
    EXPECT_EQ(read_file_bytes(history_file_name(0)), before);
}

TEST_F(draw_import, an_append_that_stops_at_its_first_line_says_that_nothing_was_imported) {
    put(2019001, {5, 6, 7, 8, 9, 10, 11});
    EXPECT_FALSE(run_command(import_mode::append, write("bad.txt", "2024001 1 2 3\n2024002 1 2 3 4 5 6 7\n"), true));
    EXPECT_EQ(rec.texts().back(), "导入中止，第1行：号码不足7个。没有导入任何数据。");
    EXPECT_EQ(issues(), std::vector<int32_t>{2019001});
}

TEST_F(draw_import, cancelling_the_file_dialog_changes_nothing) {
    put(2024001, {1, 2, 3, 4, 5, 6, 7});
    // A nullopt in the queue is a cancelled dialog. The log then holds that dialog alone, since
    // the extra question is not asked.
    rec.files.push_back(std::nullopt);
    EXPECT_FALSE(import_draws_command(import_mode::replace));
    EXPECT_EQ(rec.log.size(), 1u);
    EXPECT_EQ(rec.log[0].caption, " 覆盖方式导入文件");
    EXPECT_EQ(base_set.record_count(), 1);
}

TEST_F(draw_import, a_missing_file_is_reported) {
    put(2024001, {1, 2, 3, 4, 5, 6, 7});
    EXPECT_FALSE(run_command(import_mode::replace, path("none.txt"), true));
    // The question comes before the missing file is noticed, so the error is the third entry.
    ASSERT_EQ(rec.log.size(), 3u);  // file, question, then the error naming the file
    EXPECT_EQ(rec.log[2].kind, "message");
    EXPECT_NE(rec.log[2].text.find("none.txt"), std::string::npos);
    EXPECT_EQ(base_set.record_count(), 1);
}

TEST_F(draw_import, the_command_line_entry_writes_the_history_file) {
    const auto r = import_draw_file_and_post(copy_of_ssq(), import_mode::replace, true);
    EXPECT_EQ(r.added, 3493);
    // A record takes 248 bytes and nothing else is in the file, so its size gives the number of
    // draws.
    EXPECT_EQ(file_size(history_file_name(0)), 3493 * 248);
    // A second table reads the file back, so the check does not rest on what base_set holds in
    // memory.
    t_s_dm reread;
    reread.set_file_name(history_file_name(0));
    ASSERT_TRUE(reread.open());
    EXPECT_EQ(reread.record_count(), 3493);
    EXPECT_EQ(reread.row(1).fields[0], 2003001);
    EXPECT_EQ(reread.row(3493).fields[0], 2026096);
}

TEST(draw_text_parser, digit_games_read_single_digits_with_zero) {
    draw_line_layout l;
    l.main_count = 3;
    l.extra_count = 0;
    l.main_low = 0;
    l.main_high = 9;
    l.distinct_main = false;
    const auto p = parse_draw_text("2004001 0 9 5\n2004002 1 1 1 extra words\n", l);
    ASSERT_TRUE(p.ok());
    ASSERT_EQ(p.draws.size(), 2u);
    EXPECT_EQ(p.draws[0].numbers, (std::vector<int32_t>{0, 9, 5}));  // no extra number made up
    // The parser's error has no line number in it; the import's messages put 第N行 in front.
    EXPECT_EQ(parse_draw_text("2004001 0 10 5\n", l).error, "号码10超出范围（0-9）");
}

}  // namespace
