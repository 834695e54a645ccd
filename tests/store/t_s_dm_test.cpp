/*
 * Exercises t_s_dm, a table of fixed 248-byte records with 1-based rows, one current row and a
 * state that decides where set_field writes. Rows are built in memory by append and set_field;
 * post sorts them by issue and, when a file name is set, writes them out, and open reads them
 * back. The file tests compare raw bytes, so the record layout itself is under test. Later groups
 * cover the content stamp that tells caches whether rows changed, and tables that read a shared
 * snapshot in place until a change forces their own copy.
 */
#include "store/t_s_dm.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "store/draw_tables.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"

namespace {

// Appends a row with the given issue and numbers in fields 1.. .
void add_row(t_s_dm& t, int32_t issue, std::initializer_list<int32_t> numbers = {}) {
    // append makes the new row current and leaves the table accepting field writes, so the
    // set_field calls below land in that row. Nothing is posted here: callers that need sorted
    // rows or the browse state must call post themselves.
    t.append();
    t.set_field(0, issue);
    int i = 1;
    for (int32_t n : numbers) t.set_field(i++, n);
}

std::vector<int32_t> issues_of(const t_s_dm& t) {
    std::vector<int32_t> out;
    // Rows count from 1 to record_count inclusive. Since t is const, this uses the reading form of
    // row, which neither marks the row as written nor makes a table over a snapshot copy its rows.
    for (int32_t r = 1; r <= t.record_count(); ++r) out.push_back(t.row(r).fields[0]);
    return out;
}

}  // namespace

// Fixture for the tests that touch files. The plain TEST cases further down never set a file name,
// so their post calls stay in memory and need no folder.
class t_s_dm_file_test : public program_folder_test {};

TEST_F(t_s_dm_file_test, real_history_round_trips_byte_identical) {
    const auto draws = read_history_text("ssq.txt");
    ASSERT_EQ(draws.size(), 3493u);
    t_s_dm table;
    table.set_file_name(history_file_name(0));
    for (const auto& d : draws) {
        table.append();
        table.set_field(0, d.issue);
        // Field 0 holds the issue, so the number at index i goes to field i + 1; numbers[6], for
        // example, is read back below as field 7.
        for (std::size_t i = 0; i < d.numbers.size(); ++i) table.set_field(static_cast<int>(i + 1), d.numbers[i]);
        table.set_text("2003-02-23 21:30:00");
    }
    table.post();
    const std::string written = read_file_bytes(history_file_name(0));
    // The file has no header or trailer: its size is exactly the row count times the record size,
    // 3493 * 248 = 866264 bytes.
    ASSERT_EQ(written.size(), 3493u * 248);

    t_s_dm loaded;
    loaded.set_file_name(history_file_name(0));
    ASSERT_TRUE(loaded.open());
    EXPECT_EQ(loaded.record_count(), 3493);
    // open leaves the cursor on the last row, not the first, and with neither end flag set. Code
    // that walks the rows after opening has to call first.
    EXPECT_EQ(loaded.rec_no(), 3493);
    EXPECT_FALSE(loaded.eof());
    EXPECT_FALSE(loaded.bof());
    EXPECT_EQ(loaded.get_field(0), 2026096);
    EXPECT_EQ(loaded.get_text(), "2003-02-23 21:30:00");
    loaded.first();
    EXPECT_EQ(loaded.get_field(0), 2003001);
    EXPECT_EQ(loaded.get_field(7), draws[0].numbers[6]);
    // Posting rows that are already in order must reproduce the file byte for byte, so loading and
    // saving loses nothing.
    loaded.post();
    EXPECT_EQ(read_file_bytes(history_file_name(0)), written);
}

TEST_F(t_s_dm_file_test, record_layout_is_little_endian_and_keeps_padding) {
    // The layout adds up as 51 four-byte fields in bytes 0 to 203, a text length byte at 204, up
    // to 40 text bytes from 205 to 244, and 3 padding bytes from 245 to 247.
    std::string bytes(248, '\0');
    bytes[0] = 0x01;  // issue 0x04030201
    bytes[1] = 0x02;
    bytes[2] = 0x03;
    bytes[3] = 0x04;
    bytes[4] = static_cast<char>(0xFF);  // field 1 = -1
    bytes[5] = static_cast<char>(0xFF);
    bytes[6] = static_cast<char>(0xFF);
    bytes[7] = static_cast<char>(0xFF);
    bytes[204] = 3;
    bytes[205] = 'a';
    bytes[206] = 'b';
    bytes[207] = 'c';
    bytes[245] = 7;  // padding written by another program
    bytes[247] = 9;
    write_file_atomic(path("database/basedata3.rec"), bytes);
    t_s_dm t;
    t.set_file_name(path("database/basedata3.rec"));
    ASSERT_TRUE(t.open());
    EXPECT_EQ(t.get_field(0), 0x04030201);
    EXPECT_EQ(t.get_field(1), -1);
    EXPECT_EQ(t.get_text(), "abc");
    // The padding set above has to survive the load and the save, although no field or text
    // accessor shows it.
    t.post();
    EXPECT_EQ(read_file_bytes(path("database/basedata3.rec")), bytes);
}

TEST_F(t_s_dm_file_test, missing_file_is_created_empty) {
    t_s_dm t;
    t.set_file_name(history_file_name(5));
    ASSERT_TRUE(t.open());
    EXPECT_TRUE(t.is_empty());
    EXPECT_TRUE(file_exists(history_file_name(5)));
    EXPECT_EQ(file_size(history_file_name(5)), 0);
}

TEST_F(t_s_dm_file_test, opening_an_empty_file_leaves_no_stale_current_row) {
    t_s_dm t;
    for (int i = 1; i <= 5; ++i) add_row(t, i, {i});
    // Parks the cursor on row 4 so that open has old state to discard. If rec_no or the old slot
    // survived, get_field(0) would return 4 instead of 0.
    t.set_rec_no(4);
    write_file_atomic(history_file_name(2), "");
    t.set_file_name(history_file_name(2));
    ASSERT_TRUE(t.open());
    EXPECT_TRUE(t.is_empty());
    EXPECT_EQ(t.rec_no(), 0);
    EXPECT_EQ(t.get_field(0), 0);
    t.delete_row(false);  // nothing to delete
    EXPECT_TRUE(t.is_empty());
}

TEST_F(t_s_dm_file_test, damaged_file_is_reported_and_left_untouched) {
    // Two whole records and 100 bytes over, 596 in all. A length that is not a multiple of 248
    // cannot be split into records, so open must throw and not load the two that would fit.
    const std::string damaged(248 * 2 + 100, 'x');
    write_file_atomic(history_file_name(0), damaged);
    t_s_dm t;
    t.set_file_name(history_file_name(0));
    // A try block is used in place of EXPECT_THROW because the message is checked too: it has to
    // name the file that could not be read.
    try {
        t.open();
        FAIL() << "expected io_error";
    } catch (const io_error& e) {
        EXPECT_NE(std::string(e.what()).find("basedata0.rec"), std::string::npos);
    }
    EXPECT_TRUE(t.is_empty());
    EXPECT_EQ(read_file_bytes(history_file_name(0)), damaged);
}

TEST_F(t_s_dm_file_test, failed_write_keeps_rows_in_memory) {
    t_s_dm t;
    // The folder does not exist, so post fails when it writes. Both rows must still be there
    // afterwards, so a failed save does not lose the data.
    t.set_file_name(path("no-such-folder/basedata0.rec"));
    add_row(t, 2, {1});
    add_row(t, 1, {2});
    EXPECT_THROW(t.post(), io_error);
    EXPECT_EQ(t.record_count(), 2);
}

TEST(t_s_dm, post_sorts_stably_by_issue_and_memory_table_writes_nothing) {
    t_s_dm t;
    add_row(t, 30, {1});
    add_row(t, 10, {1});
    add_row(t, 20, {1});
    add_row(t, 10, {2});
    // The forecast row is appended before issue 5 but must end up last, so forecast_issue has to
    // compare greater than the ordinary issues used here.
    add_row(t, forecast_issue);
    add_row(t, 5, {1});
    t.post();
    EXPECT_EQ(issues_of(t), (std::vector<int32_t>{5, 10, 10, 20, 30, forecast_issue}));
    EXPECT_EQ(t.row(2).fields[1], 1);  // equal issues keep their order
    EXPECT_EQ(t.row(3).fields[1], 2);
    EXPECT_EQ(t.state(), t_s_dm::state_browse);
}

TEST(t_s_dm, moves_on_an_empty_table) {
    t_s_dm t;
    EXPECT_TRUE(t.eof());
    EXPECT_TRUE(t.bof());
    t.first();
    EXPECT_EQ(t.rec_no(), 0);
    EXPECT_TRUE(t.eof());
    EXPECT_TRUE(t.bof());
    t.last();
    EXPECT_EQ(t.rec_no(), 0);
    int visited = 0;
    // The usual walk over a table. It relies on first leaving eof set when there are no rows;
    // otherwise the body would run once with no current row.
    for (t.first(); !t.eof(); t.next()) ++visited;
    EXPECT_EQ(visited, 0);
    EXPECT_EQ(t.get_field(3), 0);  // no current row reads zeros
    EXPECT_EQ(t.move_by(-3), 0);
    EXPECT_EQ(t.rec_no(), 0);
    EXPECT_EQ(t.get_field(3), 0);
    t.delete_row(false);
    EXPECT_TRUE(t.is_empty());
}

TEST(t_s_dm, cursor_moves_and_flags) {
    t_s_dm t;
    for (int i = 1; i <= 5; ++i) add_row(t, i);
    t.first();
    // Stepping before row 1 leaves the cursor on row 1 and sets bof. The flags record an attempt
    // to pass an end, not merely standing on the first or last row.
    t.prior();
    EXPECT_EQ(t.rec_no(), 1);
    EXPECT_TRUE(t.bof());
    EXPECT_FALSE(t.eof());
    t.last();
    t.next();
    EXPECT_EQ(t.rec_no(), 5);
    EXPECT_TRUE(t.eof());
    EXPECT_FALSE(t.bof());

    // move_by returns the distance really moved, clamped at the ends. From row 3 by 9 in a table
    // of 5 it stops at row 5, returns 2 and sets eof; from row 5 by 0 it returns 0 and eof stays
    // false, although that is the last row.
    struct move_case {
        int32_t from, by, result, to;
        bool bof, eof;
    };
    for (const move_case& c :
         {move_case{3, 1, 1, 4, false, false}, move_case{3, -5, -2, 1, true, false}, move_case{3, 9, 2, 5, false, true},
          move_case{1, -1, 0, 1, true, false}, move_case{5, 0, 0, 5, false, false}}) {
        t.set_rec_no(c.from);
        EXPECT_EQ(t.move_by(c.by), c.result) << c.from << " by " << c.by;
        EXPECT_EQ(t.rec_no(), c.to);
        EXPECT_EQ(t.bof(), c.bof);
        EXPECT_EQ(t.eof(), c.eof);
    }
    t.set_rec_no(2);
    t.set_rec_no(0);
    t.set_rec_no(6);
    EXPECT_EQ(t.rec_no(), 2);  // out of range: nothing happens
}

// Resetting an empty table sets both flags, while resetting one that had a row clears both, even
// though the count is 0 in either case. After a reset, use record_count or is_empty to learn
// whether there are rows, not eof.
TEST(t_s_dm, reset_flags_depend_on_rows_before) {
    t_s_dm t;
    t.reset();
    EXPECT_TRUE(t.eof() && t.bof());
    add_row(t, 1);
    t.reset();
    EXPECT_FALSE(t.eof());
    EXPECT_FALSE(t.bof());
    EXPECT_EQ(t.record_count(), 0);
}

TEST(t_s_dm, set_field_by_state) {
    recording_messages rec;
    t_s_dm t;
    add_row(t, 100, {7});
    t.post();  // browse
    // In the browse state the write is dropped and a message is shown instead of an exception, so
    // the field keeps 7.
    t.set_field(1, 9);
    EXPECT_EQ(t.get_field(1), 7);
    EXPECT_TRUE(rec.saw("现在不是修改状态，不能修改字段值"));
    // Valid field numbers are 0 to 50. The set_field call below is made in the browse state and
    // still throws, so a bad index is an error there, not just a dropped write with a message.
    EXPECT_THROW(t.get_field(51), range_error);
    EXPECT_THROW(t.set_field(-1, 0), range_error);
    t.edit();
    t.set_field(1, 9);
    EXPECT_EQ(t.get_field(1), 9);
}

TEST(t_s_dm, key_search_finds_issue_and_stays_in_set_key_state) {
    t_s_dm t;
    for (int i = 1; i <= 9; ++i) add_row(t, 2000 + 2 * i, {i});
    t.post();
    t.set_rec_no(1);
    EXPECT_FALSE(t.goto_key());  // not in the set-key state: no search
    EXPECT_EQ(t.rec_no(), 1);
    for (int i = 1; i <= 9; ++i) {
        // In the set-key state set_field(0, ...) fills the search key and leaves the current row
        // alone; goto_key then looks for that issue and moves the cursor only on a match.
        t.set_key();
        t.set_field(0, 2000 + 2 * i);
        ASSERT_TRUE(t.goto_key());
        EXPECT_EQ(t.rec_no(), i);
    }
    t.set_key();
    // The issues are the even numbers 2002 to 2018, so 2005 falls between two rows. The failed
    // search must leave the cursor on row 4 and not on a neighbour.
    t.set_field(0, 2005);
    t.set_rec_no(4);
    EXPECT_FALSE(t.goto_key());
    EXPECT_EQ(t.rec_no(), 4);
    // Still set-key: set_field changes the key, not the row, until edit.
    t.set_key();
    t.set_field(0, 2006);
    ASSERT_TRUE(t.goto_key());
    t.set_field(1, 99);
    // Issue 2006 is row 3, whose field 1 was filled with 3. The 99 went into the key, while
    // get_field goes on reading the row.
    EXPECT_EQ(t.get_field(1), 3);
    t.edit();
    t.set_field(1, 99);
    EXPECT_EQ(t.get_field(1), 99);
}

TEST(t_s_dm, delete_rules) {
    t_s_dm t;
    for (int i = 1; i <= 4; ++i) add_row(t, i, {i * 10});
    t.set_rec_no(2);
    t.delete_row(false);
    EXPECT_EQ(issues_of(t), (std::vector<int32_t>{1, 3, 4}));
    // The cursor keeps its number and the next row slides into it: after row 2 goes, row 2 is
    // issue 3 with field 1 = 30. Deleting the last row instead moves the cursor back by one, as
    // the next deletion shows.
    EXPECT_EQ(t.rec_no(), 2);
    EXPECT_EQ(t.get_field(1), 30);
    t.last();
    t.delete_row(false);
    EXPECT_EQ(t.rec_no(), 2);
    EXPECT_EQ(t.get_field(0), 3);
    t.delete_row(false);
    t.delete_row(false);
    EXPECT_TRUE(t.is_empty());
    EXPECT_EQ(t.rec_no(), 0);
    EXPECT_TRUE(t.eof() && t.bof());

    // The only row goes even when no row is current (rows made by raising the count).
    t_s_dm raised;
    raised.set_record_count(1);
    ASSERT_EQ(raised.rec_no(), 0);
    raised.delete_row(false);
    EXPECT_TRUE(raised.is_empty());
    EXPECT_TRUE(raised.eof() && raised.bof());
}

TEST(t_s_dm, capacity_grows_and_shrinks_in_steps_of_1000) {
    t_s_dm t;
    // The 999th row still fits a capacity of 1000, but the 1000th raises it to 2000: growth comes
    // when the count reaches the capacity, not when it passes it. In the same way 3500 rows need
    // 4000.
    for (int i = 1; i <= 999; ++i) add_row(t, i);
    EXPECT_EQ(t.capacity(), 1000);
    add_row(t, 1000);
    EXPECT_EQ(t.capacity(), 2000);
    for (int i = 1001; i <= 3500; ++i) add_row(t, i);
    EXPECT_EQ(t.capacity(), 4000);
    // Ten rows would fit in 1000, but each call gives back one step only, so the capacity goes
    // from 4000 to 3000. The cursor is pulled down to the new last row, 10.
    t.set_record_count(10);  // one step per call
    EXPECT_EQ(t.capacity(), 3000);
    EXPECT_EQ(t.rec_no(), 10);

    // Lowering the count to 0 keeps the current row, whose slot stays readable.
    t_s_dm big;
    for (int i = 1; i <= 3500; ++i) add_row(big, i);
    big.set_record_count(0);
    EXPECT_EQ(big.capacity(), 3000);
    EXPECT_EQ(big.rec_no(), 3500);
    EXPECT_EQ(big.get_field(0), 3500);
    big.set_record_count(3);  // the current row stays above the count
    // The cursor is still 3500 while the count is 3, so there is no current row within the table
    // and the delete must leave the three rows alone.
    big.delete_row(false);
    EXPECT_EQ(big.record_count(), 3);
}

TEST(t_s_dm, appended_row_starts_clean_even_in_a_reused_slot) {
    t_s_dm t;
    add_row(t, 1, {5, 6, 7});
    t.set_text("2020-01-01");
    // Removing the only row frees slot 1, which the next append takes again. Old numbers or text
    // left in it would show up in the new row.
    t.delete_row(false);
    add_row(t, 2);
    EXPECT_EQ(t.get_field(1), 0);
    EXPECT_EQ(t.get_text(), "");
}

TEST(t_s_dm, text_keeps_first_40_bytes_on_whole_characters) {
    t_s_dm t;
    add_row(t, 1);
    t.set_text(std::string(45, 'x'));
    EXPECT_EQ(t.get_text(), std::string(40, 'x'));
    // The limit is 40 bytes, but characters are kept whole: 1 byte for the "a" plus 19 characters
    // of 2 bytes makes 39, and a twentieth would end at byte 41. The length byte therefore reads
    // 39.
    t.set_text("a" + std::string("双色球双色球双色球双色球双色球双色球双色球"));  // 1 + 42 bytes in GBK
    EXPECT_EQ(t.get_text(), "a双色球双色球双色球双色球双色球双色球双");
    EXPECT_EQ(t.get_text_block()[0], 39);
    tdm_text_block block{};
    block[0] = 2;
    block[1] = 'o';
    block[2] = 'k';
    // The raw block starts with its length byte, so the 2 at index 0 makes the text the two bytes
    // after it.
    t.set_text_block(block);
    EXPECT_EQ(t.get_text(), "ok");
}

TEST(t_s_dm, copy_to_replaces_target_and_restores_own_cursor) {
    t_s_dm source, target;
    for (int i = 1; i <= 3; ++i) add_row(source, i, {i + 10});
    source.set_text("last");
    source.set_rec_no(2);
    add_row(target, 99);
    source.copy_to(target);
    EXPECT_EQ(issues_of(target), (std::vector<int32_t>{1, 2, 3}));
    // The target ends up as if the rows had been appended to it: cursor on the last row, state
    // edit. Its earlier row 99 is gone, and copying an empty table empties the target as well.
    EXPECT_EQ(target.rec_no(), 3);
    EXPECT_EQ(target.get_text(), "last");
    EXPECT_EQ(target.state(), t_s_dm::state_edit);
    EXPECT_EQ(source.rec_no(), 2);

    t_s_dm empty;
    empty.copy_to(target);
    EXPECT_TRUE(target.is_empty());
}

TEST(t_s_dm, copy_to_takes_fields_and_text_but_not_padding) {
    t_s_dm source, target;
    add_row(source, 7, {1, 2});
    source.set_text("2020-01-01 21:15");
    // row on a table that is not const returns a writable reference, which is the way to reach the
    // padding here. The copy starts with zeroed padding while fields and text match.
    source.row(1).padding = {1, 2, 3};  // as read from a file written elsewhere
    source.row(1).fields[50] = -5;
    source.copy_to(target);
    ASSERT_EQ(target.record_count(), 1);
    EXPECT_EQ(target.row(1).fields, source.row(1).fields);
    EXPECT_EQ(target.row(1).text, source.row(1).text);
    EXPECT_EQ(target.row(1).padding, (std::array<uint8_t, 3>{0, 0, 0}));
}

TEST(t_s_dm, scoped_work_set_redirects_this_thread_only) {
    t_s_dm mine;
    EXPECT_EQ(&active_work_set(), &work_set);
    {
        // The redirection lasts as long as this object. The inner braces end its life before the
        // last check, which proves that the previous work set comes back.
        scoped_work_set scope(mine);
        EXPECT_EQ(&active_work_set(), &mine);
    }
    EXPECT_EQ(&active_work_set(), &work_set);
}

// The content stamp that caches over the rows rely on: new for every change of the rows as a whole
// and for every copy; single writes are noted by row and field, reads and cursor moves leave it.
TEST(t_s_dm, content_stamp_follows_every_change_of_the_rows) {
    t_s_dm t;
    for (int32_t i = 1; i <= 5; ++i) add_row(t, i * 10, {i, i + 1});
    t.post();
    // Reads the stamp anew at each call through the captured reference, while the value to compare
    // with was taken before the change.
    const auto same_stamp = [&t](uint64_t before) { return t.content_stamp().value() == before; };
    struct change {
        const char* what;
        void (*apply)(t_s_dm&);
        bool renews;
    };
    // The cases run in order on one table and build on each other. The append adds issue 5 after
    // larger issues so that the next post really has to move rows; a post of rows already in order
    // must not renew the stamp.
    const change changes[] = {
        {"cursor moves and reads",
         [](t_s_dm& x) {
             x.first();
             x.next();
             x.move_by(2);
             x.set_key();
             x.set_field(0, 30);
             x.goto_key();
             // as_const matters here: row on a table that is not const counts as a write in place,
             // even if the caller only reads through it.
             static_cast<void>(std::as_const(x).row(2).fields[1] + x.get_field(1));
         },
         false},
        {"a post of sorted rows", [](t_s_dm& x) { x.post(); }, false},
        {"a field written",
         [](t_s_dm& x) {
             x.set_rec_no(2);
             x.edit();
             x.set_field(3, 9);
         },
         false},
        {"an append", [](t_s_dm& x) { add_row(x, 5, {1}); }, true},
        {"a post that sorts", [](t_s_dm& x) { x.post(); }, true},
        {"a delete",
         [](t_s_dm& x) {
             x.set_rec_no(3);
             x.delete_row(false);
         },
         true},
        {"a lowered count", [](t_s_dm& x) { x.set_record_count(3); }, true},
        {"a reset", [](t_s_dm& x) { x.reset(); }, true},
    };
    for (const change& c : changes) {
        const uint64_t before = t.content_stamp().value();
        c.apply(t);
        EXPECT_EQ(!same_stamp(before), c.renews) << c.what;
    }

    t_s_dm u;
    for (int32_t i = 1; i <= 4; ++i) add_row(u, i, {i});
    // Renewing also forgets the writes noted so far, so the checks below start from a table with
    // no recorded change.
    u.renew_content_stamp();
    EXPECT_TRUE(u.content_stamp().unchanged_below(4, ~uint64_t{0}));
    u.set_rec_no(3);
    u.edit();
    u.set_field(10, 1);  // field 10 only
    // unchanged_below(n, mask) covers the rows with numbers less than n and the fields whose bits
    // are set. The write hit row 3, field 10: fields 1 and 2 below row 4 are unchanged, every
    // field below row 3 is unchanged, and field 10 below row 4 is not.
    EXPECT_TRUE(u.content_stamp().unchanged_below(4, uint64_t{0b110}));
    EXPECT_TRUE(u.content_stamp().unchanged_below(3, ~uint64_t{0}));
    EXPECT_FALSE(u.content_stamp().unchanged_below(4, uint64_t{1} << 10));
    u.row(2).fields[1] = 7;  // written in place: every field of row 2 on
    EXPECT_FALSE(u.content_stamp().unchanged_below(3, uint64_t{0b10}));
    EXPECT_TRUE(u.content_stamp().unchanged_below(2, ~uint64_t{0}));

    const t_s_dm copy = u;
    // A copy holds equal rows but needs a value of its own. Single writes do not change the value,
    // so two tables sharing one could drift apart while a cache took them for the same.
    EXPECT_NE(copy.content_stamp().value(), u.content_stamp().value());
    t_s_dm assigned;
    const uint64_t assigned_before = assigned.content_stamp().value();
    assigned = u;
    EXPECT_NE(assigned.content_stamp().value(), assigned_before);
    t_s_dm target;
    const uint64_t target_before = target.content_stamp().value();
    u.copy_rows_to(target);
    EXPECT_NE(target.content_stamp().value(), target_before);
}

// Tables over one snapshot: each reads the snapshot's rows in place and owns what comes after
// them; whatever writes, moves or removes a snapshot row gives that table its own copy first, so
// the snapshot and every other table over it keep what they read.
TEST(t_s_dm_snapshot, tables_over_one_snapshot_own_only_their_later_rows) {
    t_s_dm source;
    for (int32_t i = 1; i <= 5; ++i) add_row(source, 100 + i, {i, 2 * i});
    source.row(3).set_text("第三期");
    const std::shared_ptr<const t_s_dm> snapshot = source.snapshot(4);  // the fifth row left out
    ASSERT_FALSE(snapshot->reads_snapshot());
    EXPECT_EQ(issues_of(*snapshot), (std::vector<int32_t>{101, 102, 103, 104}));

    t_s_dm a(snapshot), b(snapshot);
    EXPECT_TRUE(a.reads_snapshot());
    EXPECT_EQ(a.rec_no(), 4);
    EXPECT_EQ(a.state(), t_s_dm::state_browse);
    // Comparing addresses proves the sharing. Both sides must use the const form of row, because
    // asking a for a writable row would make it copy the snapshot's rows first.
    EXPECT_EQ(&std::as_const(a).row(2), &snapshot->row(2));  // read in place, not copied
    add_row(a, 900, {7, 8});
    add_row(b, 901, {9});
    EXPECT_TRUE(a.reads_snapshot());
    EXPECT_EQ(issues_of(a), (std::vector<int32_t>{101, 102, 103, 104, 900}));
    EXPECT_EQ(issues_of(b), (std::vector<int32_t>{101, 102, 103, 104, 901}));
    a.set_rec_no(3);
    EXPECT_EQ(a.get_text(), "第三期");
    EXPECT_EQ(a.field(2), 6);
    // Row 0 can be read and gives zeros, in a table over a snapshot as in others.
    EXPECT_EQ(std::as_const(a).row(0).fields[0], 0);

    // A write to a snapshot row: a's own copy, the others unchanged.
    a.edit();
    // The cursor is on row 3, which belongs to the snapshot, so this write makes a take its own
    // copy of those rows. Its later row 900 must stay at position 5 with its fields, and b, the
    // snapshot and the source still read 3 in row 3.
    a.set_field(1, 55);
    EXPECT_FALSE(a.reads_snapshot());
    EXPECT_EQ(a.field(1), 55);
    EXPECT_EQ(issues_of(a), (std::vector<int32_t>{101, 102, 103, 104, 900}));
    EXPECT_EQ(std::as_const(a).row(5).fields[1], 7);
    EXPECT_EQ(snapshot->row(3).fields[1], 3);
    EXPECT_EQ(std::as_const(b).row(3).fields[1], 3);
    EXPECT_EQ(std::as_const(b).row(5).fields[1], 9);
    EXPECT_EQ(source.row(3).fields[1], 3);
}

TEST(t_s_dm_snapshot, every_change_below_the_snapshot_leaves_it_alone) {
    t_s_dm source;
    for (int32_t i = 1; i <= 4; ++i) add_row(source, 10 * i, {i});
    const auto snapshot = source.snapshot(100);  // more than there are: every row
    ASSERT_EQ(snapshot->record_count(), 4);
    const std::vector<int32_t> kept{10, 20, 30, 40};
    struct change {
        const char* what;
        void (*apply)(t_s_dm&);
        std::vector<int32_t> issues;
    };
    const change changes[] = {
        {"row written", [](t_s_dm& t) { t.row(2).fields[0] = 99; }, {10, 99, 30, 40, 50}},
        {"row deleted",
         [](t_s_dm& t) {
             t.set_rec_no(2);
             t.delete_row(false);
         },
         {10, 30, 40, 50}},
        {"sorted by post",
         [](t_s_dm& t) {
             // Row 5 is the table's own, so setting its issue to 5 touches no snapshot row; the
             // post then moves it to the front and shifts all four snapshot rows, which is what
             // forces the copy.
             t.set_rec_no(5);
             t.edit();
             t.set_field(0, 5);
             t.post();
         },
         {5, 10, 20, 30, 40}},
        {"cut and grown again",
         [](t_s_dm& t) {
             // Lowering the count to 2 cuts into the snapshot's part, and the append then takes
             // position 3. Without a copy of its own the table would have to put 77 where the
             // snapshot holds 30.
             t.set_record_count(2);
             add_row(t, 77);
         },
         {10, 20, 77}},
        {"text written",
         [](t_s_dm& t) {
             t.set_rec_no(1);
             // The issues do not change in this case; the check that row 1 of the snapshot still
             // has empty text is the one that would catch a leak.
             t.set_text("改");
         },
         {10, 20, 30, 40, 50}},
        {"cleared and filled",
         [](t_s_dm& t) {
             t.clear(false);
             add_row(t, 1);
         },
         {1}},
    };
    for (const change& c : changes) {
        SCOPED_TRACE(c.what);
        t_s_dm table(snapshot);
        add_row(table, 50);
        t_s_dm other;
        // Taken before the change, so it shows that a second table over the same snapshot is not
        // disturbed by what the first one does.
        table.copy_rows_to(other);  // over the same snapshot, with its own row 5
        EXPECT_TRUE(other.reads_snapshot());
        c.apply(table);
        EXPECT_EQ(issues_of(table), c.issues);
        EXPECT_EQ(issues_of(*snapshot), kept);
        EXPECT_EQ(issues_of(other), (std::vector<int32_t>{10, 20, 30, 40, 50}));
        EXPECT_EQ(snapshot->row(1).get_text(), "");
        EXPECT_EQ(std::as_const(table).row(0).fields[0], 0);
    }
}

TEST(t_s_dm_snapshot, only_a_table_that_owns_its_rows_is_shared) {
    t_s_dm source;
    add_row(source, 1);
    const auto snapshot = source.snapshot(1);
    auto over = std::make_shared<t_s_dm>(snapshot);
    // A table that itself reads a snapshot is refused as a base, and so is a null pointer below.
    // The braces are needed: with parentheses the line would declare a function with a parameter
    // named over, construct nothing and throw nothing.
    EXPECT_THROW({ t_s_dm t{std::shared_ptr<const t_s_dm>(over)}; }, range_error);
    EXPECT_THROW({ t_s_dm t(std::shared_ptr<const t_s_dm>{}); }, range_error);
    // A snapshot of a table over a snapshot owns its rows again.
    add_row(*over, 2);
    // Gathers row 1 from the first snapshot and row 2 from the table itself into one table that
    // owns both, so the result can serve as a base again.
    const auto again = over->snapshot(over->record_count());
    EXPECT_FALSE(again->reads_snapshot());
    EXPECT_EQ(issues_of(*again), (std::vector<int32_t>{1, 2}));
}
