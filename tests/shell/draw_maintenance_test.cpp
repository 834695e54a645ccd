// The draw maintenance window's logic: grid texts, typed draws, change, delete, clear, export,
// the history-limit options and the picture dialog. The history stays sorted after every change.
#include <algorithm>

#include "draw_test_fixture.h"
#include "platform/errors.h"
#include "shell/draw_export.h"
#include "shell/draw_import.h"
#include "shell/draw_maintenance.h"
#include "shell/draw_maintenance_picture.h"
#include "platform/files.h"

namespace {

using draw_maintenance = draw_history_test;

// Typed draws, edited rows, deletions, exports and picks in the picture dialog are run against
// base_set, the history in memory, and its rows are then read back, counted from 1. rec plays the
// user: it hands out queued files and answers, gives a question its default button when no answer
// is queued, and logs each message. Rows have to stay in issue order, which sorted_history checks
// by comparing neighbours; equal issues pass, and so does a history of no or one row. The two
// draw_picture tests use a picker alone, without a history.
bool sorted_history() {
    for (int32_t r = 2; r <= base_set.record_count(); ++r) {
        if (base_set.row(r - 1).fields[0] > base_set.row(r).fields[0]) return false;
    }
    return true;
}

// Looks the issue up by key instead of walking the rows, so it fails when a change left a row
// where the search cannot reach it. set_key has to come first, so that set_field fills the key and
// not a stored row.
bool found_by_key(int32_t issue) {
    base_set.set_key();
    base_set.set_field(0, issue);
    return base_set.goto_key();
}

TEST_F(draw_maintenance, grid_headers_follow_the_type) {
    // The fixture's type has six main numbers and one extra, which with the row and issue columns
    // makes nine.
    EXPECT_EQ(draw_grid_headers(),
              (std::vector<std::string>{"序号", "期数", "红号1", "红号2", "红号3", "红号4", "红号5", "红号6", "蓝号"}));
    set_type("七星", 5, 1, 35, 2, 1, 12, 1);
    const auto h = draw_grid_headers();
    // Five main numbers and two extras make nine columns again, but the extras now start at column
    // 7 and are numbered, as there are two.
    ASSERT_EQ(h.size(), 9u);
    EXPECT_EQ(h[2], "主号1");
    EXPECT_EQ(h[7], "特别号1");
    EXPECT_EQ(h[8], "特别号2");
    set_type("三位", 3, 0, 9, 0, 0, 0, 0);
    EXPECT_EQ(draw_grid_headers(), (std::vector<std::string>{"序号", "期数", "位1", "位2", "位3"}));
}

TEST_F(draw_maintenance, grid_cells_show_row_issue_and_two_digit_numbers) {
    put(2024001, {1, 2, 3, 4, 5, 33, 7});
    put(forecast_issue, {1, 2, 3, 4, 5, 6, 7});
    // The cursor is set to row 1 so that reading row 2 below would show if it moved it.
    base_set.set_rec_no(1);
    EXPECT_EQ(draw_grid_text(1, 0), "1");
    EXPECT_EQ(draw_grid_text(1, 1), "2024001");
    EXPECT_EQ(draw_grid_text(1, 2), "01");
    // From column 2 on, column c shows field c - 1: column 7 is the sixth main number, column 8
    // the extra one.
    EXPECT_EQ(draw_grid_text(1, 7), "33");
    EXPECT_EQ(draw_grid_text(1, 8), "07");
    EXPECT_EQ(draw_grid_text(2, 1), "预测区");
    EXPECT_EQ(base_set.rec_no(), 1);  // reading the grid does not move the cursor
}

TEST_F(draw_maintenance, edit_masks) {
    // number_list_mask gives each number two places and digit_list_mask one, joined by dashes.
    // main_entry_mask chooses by the type: six numbers up to 33 get the first, three digits from 0
    // to 9 the second.
    EXPECT_EQ(number_list_mask(6), "!99-99-99-99-99-99;1;_");
    EXPECT_EQ(number_list_mask(1), "!99;1;_");
    EXPECT_EQ(digit_list_mask(3), "!9-9-9;1;_");
    EXPECT_EQ(main_entry_mask(), number_list_mask(6));
    set_type("三位", 3, 0, 9, 0, 0, 0, 0);
    EXPECT_EQ(main_entry_mask(), "!9-9-9;1;_");
}

TEST_F(draw_maintenance, a_typed_draw_is_added_in_issue_order_with_its_date) {
    put(2024001, {1, 2, 3, 4, 5, 6, 7});
    put(2024005, {1, 2, 3, 4, 5, 6, 7});
    // The blanks round the issue are dropped before it is checked for seven digits. The draw goes
    // between the two stored ones and the cursor stays on it, which is why get_text() below gives
    // its date.
    EXPECT_EQ(add_typed_draw({" 2024003 ", "03-09-12-20-28-33", "16"}, "2024-01-06 21:15:00"), add_outcome::added);
    EXPECT_EQ(issues(), (std::vector<int32_t>{2024001, 2024003, 2024005}));
    EXPECT_EQ(base_set.rec_no(), 2);
    EXPECT_EQ(base_set.get_text(), "2024-01-06 21:15:00");
    EXPECT_EQ(base_set.row(2).fields[6], 33);
    EXPECT_EQ(base_set.row(2).fields[7], 16);
    EXPECT_TRUE(found_by_key(2024005));
    EXPECT_TRUE(rec.log.empty());

    EXPECT_EQ(add_typed_draw({"2024003", "01-02-03-04-05-06", "01"}, ""), add_outcome::duplicate);
    EXPECT_TRUE(rec.saw("数据库中已经存在此期的记录"));
    // The stored draw still starts with 3, so the duplicate has not overwritten it with 1.
    EXPECT_EQ(base_set.row(2).fields[1], 3);
}

TEST_F(draw_maintenance, typed_draws_that_are_refused) {
    put(2024001, {1, 2, 3, 4, 5, 6, 7});
    struct refused {
        draw_entry_text entry;
        const char* message;
    };
    // These are refused with a message. Seven digits are not enough if the issue is zero, and an
    // extra text of blanks counts as not typed.
    const refused messages[] = {
        {{"202400", "01-02-03-04-05-06", "07"}, "期号不正确，必须是7个数字"},
        {{"0000000", "01-02-03-04-05-06", "07"}, "期号不正确，必须是7个数字"},
        {{"2024002", "01-02-03-04-05-06", "  "}, "请输入蓝号"},
    };
    for (const auto& c : messages) {
        rec.clear();
        EXPECT_EQ(add_typed_draw(c.entry, ""), add_outcome::refused);
        EXPECT_EQ(rec.texts(), std::vector<std::string>{c.message});
    }
    // Bad number texts throw instead of giving a message. A missing number, as in the second and
    // third entry, is a conversion_error like a letter; a number that converts but lies outside
    // the type's range is a range_error.
    EXPECT_THROW(add_typed_draw({"2024002", "01-02-0x-04-05-06", "07"}, ""), conversion_error);
    EXPECT_THROW(add_typed_draw({"2024002", "01-02-03-04-05-", "07"}, ""), conversion_error);
    EXPECT_THROW(add_typed_draw({"2024002", "01-02-03-04-05", "07"}, ""), conversion_error);
    EXPECT_THROW(add_typed_draw({"2024002", "01-02-03-04-05-06", "0x"}, ""), conversion_error);
    try {
        add_typed_draw({"2024002", "01-02-03-04-05-34", "07"}, "");
        // Reached when nothing was thrown. EXPECT_THROW would not let the text of the error be
        // checked.
        ADD_FAILURE() << "expected range_error";
    } catch (const range_error& e) {
        EXPECT_STREQ(e.what(), "红号34超出范围（1-33）");
    }
    EXPECT_THROW(add_typed_draw({"2024002", "01-02-03-04-05-06", "17"}, ""), range_error);
    // Seven characters long, so the length alone does not stop it; the letter does, as a
    // conversion_error.
    EXPECT_THROW(add_typed_draw({"2024a02", "01-02-03-04-05-06", "07"}, ""), conversion_error);
    EXPECT_EQ(base_set.record_count(), 1);  // nothing half-stored
}

TEST_F(draw_maintenance, a_lotto_draw_with_a_repeated_main_number_is_refused) {
    put(2024001, {1, 2, 3, 4, 5, 6, 7});
    const std::string repeated = "红号01重复：同一期的红号不能相同";
    // A repeat is refused with a message, unlike a number out of range, which throws.
    EXPECT_EQ(add_typed_draw({"2024002", "01-01-02-03-04-05", "05"}, ""), add_outcome::refused);
    EXPECT_EQ(rec.texts(), std::vector<std::string>{repeated});
    rec.clear();
    // The two 02 stand in places 2 and 6, so repeats are found when they are not neighbours. The
    // sixth number stored stays 6.
    EXPECT_FALSE(change_draw(1, {"2024001", "01-02-03-04-05-02", "07"}));
    EXPECT_EQ(rec.texts(), std::vector<std::string>{"红号02重复：同一期的红号不能相同"});
    EXPECT_EQ(issues(), std::vector<int32_t>{2024001});
    EXPECT_EQ(base_set.row(1).fields[6], 6);
    // An extra number may equal a main number, and a digit game repeats digits.
    EXPECT_EQ(add_typed_draw({"2024002", "01-02-03-04-05-06", "06"}, ""), add_outcome::added);
    set_type("三位", 3, 0, 9, 0, 0, 0, 0);
    // An empty extra text is accepted here because the type has no extra numbers.
    EXPECT_EQ(add_typed_draw({"2024003", "1-1-2", ""}, ""), add_outcome::added);
}

TEST_F(draw_maintenance, a_type_with_two_extras_reads_them_split) {
    set_type("大乐", 5, 1, 35, 2, 1, 12, 1);
    EXPECT_EQ(add_typed_draw({"2024001", "01-02-03-04-35", "03-12"}, ""), add_outcome::added);
    // The five main numbers take fields 1 to 5, so the extras follow in fields 6 and 7.
    EXPECT_EQ(base_set.row(1).fields[6], 3);
    EXPECT_EQ(base_set.row(1).fields[7], 12);
    EXPECT_EQ(extra_entry_mask(), "!99-99;1;_");
    // The dash is what the mask leaves when nothing is typed. It has to count as empty, so that
    // the user gets the message and not a conversion_error.
    EXPECT_EQ(add_typed_draw({"2024002", "01-02-03-04-35", "-"}, ""), add_outcome::refused);  // empty masked edit
    EXPECT_EQ(rec.texts(), std::vector<std::string>{"请输入特别号"});
}

TEST_F(draw_maintenance, change_fills_the_editor_and_keeps_the_history_sorted) {
    put(2024001, {1, 2, 3, 4, 5, 6, 7});
    put(2024002, {11, 12, 13, 14, 15, 16, 8});
    put(2024003, {21, 22, 23, 24, 25, 26, 9});

    // Rows start at 1, and row 0 means that none is selected.
    EXPECT_FALSE(draw_entry_of_row(0));
    EXPECT_TRUE(rec.saw("请先在上边的列表中选择一期需要修改的号码"));
    // The texts come padded to two digits and joined by dashes, the form in which change_draw
    // takes them back.
    const auto e = draw_entry_of_row(2);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->issue, "2024002");
    EXPECT_EQ(e->main, "11-12-13-14-15-16");
    EXPECT_EQ(e->extra, "08");
    const draw_edit_request shown = draw_change_request(*e);
    EXPECT_EQ(shown.caption, "修改开奖号");
    EXPECT_EQ(shown.main_mask, "!99-99-99-99-99-99;1;_");
    EXPECT_EQ(shown.extra_mask, "!99;1;_");
    EXPECT_TRUE(shown.show_issue && shown.show_main && shown.show_extra);
    EXPECT_EQ(shown.texts.main, "11-12-13-14-15-16");

    // A new issue past the others moves the draw to the end.
    EXPECT_TRUE(change_draw(1, {"2024009", "01-02-03-04-05-06", "07"}));
    // The draw of row 1 is now in row 3 and row 1 holds 2024002, which is the draw the calls below
    // change.
    EXPECT_EQ(issues(), (std::vector<int32_t>{2024002, 2024003, 2024009}));
    EXPECT_TRUE(sorted_history());
    EXPECT_TRUE(found_by_key(2024002));
    EXPECT_TRUE(found_by_key(2024009));

    rec.clear();
    EXPECT_FALSE(change_draw(1, {"2024003", "01-02-03-04-05-06", "07"}));  // held by another row
    EXPECT_EQ(rec.texts(), std::vector<std::string>{"数据库中已经存在此期的记录"});
    // The duplicate check has to leave out the row being changed, or a draw could not keep its
    // issue.
    EXPECT_TRUE(change_draw(1, {"2024002", "31-02-03-04-05-06", "07"}));  // same issue, new numbers
    EXPECT_EQ(base_set.row(1).fields[1], 31);

    rec.clear();
    EXPECT_FALSE(change_draw(1, {"24002", "01-02-03-04-05-06", "07"}));
    EXPECT_EQ(rec.texts(), std::vector<std::string>{"期数必须是七位比如2009001"});
    // The first number would turn 31 into 01, but the text is converted as a whole before anything
    // is stored, so row 1 keeps its 31.
    EXPECT_THROW(change_draw(1, {"2024002", "01-02-03-04-05-xx", "07"}), conversion_error);
    EXPECT_EQ(base_set.row(1).fields[1], 31);
}

TEST_F(draw_maintenance, delete_asks_and_removes_the_row_shown) {
    put(2024001, {1, 2, 3, 4, 5, 6, 7});
    put(2024002, {1, 2, 3, 4, 5, 6, 7});
    put(2024003, {1, 2, 3, 4, 5, 6, 7});
    EXPECT_FALSE(delete_draw(0));
    EXPECT_TRUE(rec.saw("请先在上边的列表中选择一期需要删除的号码"));
    rec.clear();
    // No answer is queued, so the question gets its default, No.
    EXPECT_FALSE(delete_draw(2));  // answered No
    ASSERT_EQ(rec.log.size(), 1u);
    EXPECT_EQ(rec.log[0].text, "是否删除当前记录？");
    EXPECT_EQ(rec.log[0].caption, "删除");
    rec.answers.push_back(answer::yes);
    EXPECT_TRUE(delete_draw(2));
    EXPECT_EQ(issues(), (std::vector<int32_t>{2024001, 2024003}));
    // -1 is the size given for a file that does not exist: delete_draw changes memory alone.
    EXPECT_EQ(file_size(history_file_name(0)), -1);  // nothing written until the program closes
}

TEST_F(draw_maintenance, clear_asks_first) {
    put(2024001, {1, 2, 3, 4, 5, 6, 7});
    // The default of this question is No as well, so a clear needs the yes queued below.
    EXPECT_FALSE(clear_draws());
    EXPECT_EQ(rec.log.at(0).text, "清空数据库后，数据库里的数据都将被删除，是否继续?");
    EXPECT_EQ(rec.log.at(0).caption, "确认");
    EXPECT_EQ(base_set.record_count(), 1);
    rec.answers.push_back(answer::yes);
    EXPECT_TRUE(clear_draws());
    EXPECT_TRUE(base_set.is_empty());
}

TEST_F(draw_maintenance, export_writes_the_line_layout) {
    put(2024001, {1, 2, 3, 4, 5, 33, 7});
    put(2024002, {10, 11, 12, 13, 14, 15, 16});
    // The name has no extension, so the export adds one and writes out.txt.
    rec.files.push_back(path("out"));
    rec.answers.push_back(answer::yes);
    ASSERT_TRUE(export_draws_command());
    EXPECT_EQ(rec.log.at(0).caption, "导出到文本文件");
    EXPECT_EQ(rec.log.at(0).text, "文本文件(*.txt)|*.txt");
    EXPECT_EQ(rec.log.at(1).text, "是否有蓝号？");
    // A space follows each number, the last one too, so it stands before the line end.
    EXPECT_EQ(read_file_bytes(path("out.txt")), "2024001 01 02 03 04 05 33 07 \r\n2024002 10 11 12 13 14 15 16 \r\n");

    EXPECT_EQ(rec.log.at(1).default_button, answer::yes);
    rec.files.push_back(path("main.txt"));
    rec.answers.push_back(answer::no);
    ASSERT_TRUE(export_draws_command());  // main numbers only
    EXPECT_EQ(read_file_bytes(path("main.txt")), "2024001 01 02 03 04 05 33 \r\n2024002 10 11 12 13 14 15 \r\n");

    set_type("三位", 3, 0, 9, 0, 0, 0, 0);
    // A digit type is written without spaces or padding, here the first three numbers of each
    // draw: 1, 2, 3 gives 123. The rows still hold the draws of the earlier type, hence 101112 for
    // 10, 11, 12.
    EXPECT_EQ(draw_export_text(base_set, 3, false), "2024001 123\r\n2024002 101112\r\n");
    EXPECT_EQ(with_extension("a.txt", ".txt"), "a.txt");
    // Another extension is left as it is, with no .txt put after it.
    EXPECT_EQ(with_extension("a.txt.bak", ".txt"), "a.txt.bak");
}

TEST_F(draw_maintenance, an_export_imports_back_to_the_same_history) {
    ASSERT_EQ(import_draw_file(copy_of_ssq(), import_mode::append, true).added, 3493);
    // Seven numbers take in the extra one. With six, the import below would stop for want of a
    // seventh.
    write_draw_export(path("round.txt"), base_set, 7, true);
    // The replace overwrites base_set, so the rows to compare with are copied first.
    t_s_dm before;
    base_set.copy_to(before);
    ASSERT_TRUE(import_draw_file(path("round.txt"), import_mode::replace, true).complete);
    ASSERT_EQ(base_set.record_count(), before.record_count());
    for (int32_t r = 1; r <= base_set.record_count(); ++r) {
        ASSERT_EQ(base_set.row(r).fields, before.row(r).fields) << r;
    }
}

TEST_F(draw_maintenance, history_limit_options_of_the_current_type) {
    cur_lottery_type = 3;
    set_gxsjq_limit(true, 8000, 800);
    // A reference, so it shows what the later calls change.
    const tgxsjq& g = cpdatainfo.types[3].gxsjq;
    EXPECT_EQ(g.b_gxsjq_limit, 1);
    EXPECT_EQ(g.i_gxsjq_over_qs, 8000);
    EXPECT_EQ(g.i_gxsjq_retain_qs, 800);
    set_gxsjq_limit(false, 1, 1);
    EXPECT_EQ(g.b_gxsjq_limit, 0);
    EXPECT_EQ(g.i_gxsjq_over_qs, 8000);  // unchecking keeps the counts
    set_gxsjq_overjq(true);
    EXPECT_EQ(g.b_gxsjq_overjq, 1);
    // The calls wrote to type 3, the current one; type 0 keeps its own flag.
    EXPECT_EQ(cpdatainfo.types[0].gxsjq.b_gxsjq_overjq, 0);
}

TEST(draw_picture, clicks_fill_each_zone_in_ascending_order) {
    draw_picture_picker p;
    // Three main numbers up to 33 and one extra up to 16.
    p.configure(3, 1, 33, 16);
    using r = draw_picture_picker::click_result;
    EXPECT_EQ(p.click(20), r::chosen);
    EXPECT_EQ(p.click(5), r::chosen);
    EXPECT_EQ(p.click(34), r::refused);
    // 20 was clicked first, but the main numbers are kept in ascending order; the refused 34 took
    // no slot.
    EXPECT_EQ(p.slot_texts(), (std::vector<std::string>{"05", "20", "", ""}));
    EXPECT_EQ(p.click(12), r::chosen);
    // The three main slots are full, so the next click is for the extra number and its limit of 16
    // applies.
    EXPECT_EQ(p.next_slot(), 4);
    EXPECT_EQ(p.click(17), r::refused);  // above the extra range
    EXPECT_EQ(p.click(12), r::chosen);   // the same number may be the extra one
    EXPECT_TRUE(p.all_slots_filled());
    // With no slot free a click is ignored, which is not the same result as refused, given for a
    // number out of range.
    EXPECT_EQ(p.click(1), r::ignored);
    // The order holds within each zone: the extra 12 stays last, behind 20.
    EXPECT_EQ(p.slot_numbers(), (std::vector<int32_t>{5, 12, 20, 12}));
    p.reset();
    EXPECT_EQ(p.slot_texts(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(p.next_slot(), 1);
}

TEST(draw_picture, labels_light_under_the_mouse_and_stay_chosen) {
    draw_picture_picker p;
    // One main slot up to 33 and no extra, so label 34 can light up but cannot be chosen.
    p.configure(1, 0, 33, 0);
    using look = draw_picture_picker::look;
    p.hover(34);
    EXPECT_EQ(p.label_look(34), look::hover);
    EXPECT_EQ(p.click(34), draw_picture_picker::click_result::refused);
    EXPECT_EQ(p.label_look(34), look::hover);  // a refused number keeps its look
    p.leave(34);
    EXPECT_EQ(p.label_look(34), look::normal);
    p.hover(7);
    p.click(7);
    p.leave(7);
    EXPECT_EQ(p.label_look(7), look::chosen);
    p.reset();
    EXPECT_EQ(p.label_look(7), look::normal);
}

TEST_F(draw_maintenance, the_picture_dialog_adds_to_the_stored_history) {
    draw_picture_picker p;
    p.configure_for_current_type();
    EXPECT_EQ(p.slot_count(), 7);
    for (int n : {6, 5, 4, 3, 2, 1}) p.click(n);
    // Six of seven slots are filled, so nothing is added.
    EXPECT_FALSE(p.add_to(base_set, "2024001", 0));
    EXPECT_EQ(rec.texts(), std::vector<std::string>{"本彩票中，添加的开奖数据不能少于7个"});
    // The failed add left the six picks in place, so this click fills the last slot, the extra
    // one.
    p.click(9);
    rec.clear();
    EXPECT_FALSE(p.add_to(base_set, "202401", 0));
    EXPECT_EQ(rec.texts(), std::vector<std::string>{"期数必须是七位比如2009001"});
    // Ones throughout, so that the change to this draw further down shows in field 7, where 1
    // becomes 9.
    put(2024005, {1, 1, 1, 1, 1, 1, 1});
    const auto added = p.add_to(base_set, "2024001", 0);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->issue, 2024001);
    EXPECT_EQ(added->numbers, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 9}));
    EXPECT_EQ(issues(), (std::vector<int32_t>{2024001, 2024005}));
    EXPECT_EQ(base_set.row(1).fields[6], 6);
    EXPECT_EQ(base_set.row(1).fields[7], 9);
    rec.clear();
    // The picks are still there after an add and can be used again. Mode 0 adds, so it refuses an
    // issue already stored.
    EXPECT_FALSE(p.add_to(base_set, "2024005", 0));
    EXPECT_EQ(rec.texts(), std::vector<std::string>{"数据库中已经存在此期的记录"});
    EXPECT_TRUE(p.add_to(base_set, "2024005", 1));  // another mode changes the stored draw
    EXPECT_EQ(base_set.record_count(), 2);
    EXPECT_EQ(base_set.row(2).fields[1], 1);
    EXPECT_EQ(base_set.row(2).fields[7], 9);
    EXPECT_EQ(file_size(history_file_name(0)), -1);
}

TEST_F(draw_maintenance, a_main_number_clicked_again_takes_no_second_slot) {
    // The picture dialog cannot build a lotto draw with a repeated main number: a second click on a
    // chosen main number leaves the slots as they were, and the draw stored has distinct numbers.
    draw_picture_picker p;
    p.configure_for_current_type();
    for (int n : {5, 12, 5, 12, 5}) p.click(n);
    EXPECT_EQ(p.next_slot(), 3);
    EXPECT_EQ(p.slot_texts(), (std::vector<std::string>{"05", "12", "", "", "", "", ""}));
    EXPECT_FALSE(p.add_to(base_set, "2024001", 0));
    EXPECT_EQ(rec.texts(), std::vector<std::string>{"本彩票中，添加的开奖数据不能少于7个"});
    rec.clear();
    // 5 and 12 are already chosen, so the second 12 takes no slot and 1, 2, 3, 4 fill the six main
    // slots. The 5 then goes to the extra slot, where it may equal a main number.
    for (int n : {1, 2, 12, 3, 4, 5}) p.click(n);  // the last one is the blue number
    const auto added = p.add_to(base_set, "2024001", 0);
    ASSERT_TRUE(added);
    EXPECT_TRUE(rec.texts().empty());
    EXPECT_EQ(added->numbers, (std::vector<int32_t>{1, 2, 3, 4, 5, 12, 5}));
    EXPECT_EQ(base_set.row(1).fields[6], 12);
}

}  // namespace
