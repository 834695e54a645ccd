#pragma once
// The one table class of the system: rows of tdm_record in memory with a cursor, a key search on
// the issue, an edit state, and a post that sorts the rows by issue and rewrites the table's file.
// Rows are numbered 1..count; row 0 is "no current row" and reads as zeros.
//
// A table may read its first rows from a snapshot that several tables share (each worker of a job
// reads the one history through its own table, with its own cursor and its own rows after the
// snapshot's). The snapshot's rows are never written through such a table: whatever would write
// them, or move or remove them, first gives the table a copy of every row of its own.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "store/tdm_record.h"

// What lets a cache built over a table's rows tell whether they still hold what it read: a stamp
// that is new whenever rows are added, removed, reordered or replaced (and for every copy of a
// table), and, since the stamp was made, the lowest row written one by one and the fields written
// (bit i for field i, the top bit for the row text). A cache of some fields of the rows below row r
// is good while the stamp is the one it saw and r is at most that lowest row or none of its fields
// was written.
class table_content_stamp {
public:
    static constexpr uint64_t every_field = ~uint64_t{0};
    static constexpr uint64_t text_bit = uint64_t{1} << 63;

    table_content_stamp() : value_(fresh()) {}
    table_content_stamp(const table_content_stamp&) : value_(fresh()) {}
    table_content_stamp(table_content_stamp&& other) noexcept : value_(fresh()) { other.renew(); }
    table_content_stamp& operator=(const table_content_stamp&) {
        renew();
        return *this;
    }
    table_content_stamp& operator=(table_content_stamp&& other) noexcept {
        renew();
        other.renew();
        return *this;
    }

    uint64_t value() const { return value_; }
    int32_t lowest_written_row() const { return lowest_written_; }
    uint64_t written_fields() const { return written_fields_; }
    // Whether rows below `row` still hold, in the fields of the mask, what they held when the stamp
    // was made.
    bool unchanged_below(int32_t row, uint64_t fields) const {
        return row <= lowest_written_ || (written_fields_ & fields) == 0;
    }
    void renew() {
        value_ = fresh();
        lowest_written_ = std::numeric_limits<int32_t>::max();
        written_fields_ = 0;
    }
    void note_written(int32_t row, uint64_t fields) {
        if (row < lowest_written_) lowest_written_ = row;
        written_fields_ |= fields;
    }

private:
    static uint64_t fresh();

    uint64_t value_;
    int32_t lowest_written_ = std::numeric_limits<int32_t>::max();
    uint64_t written_fields_ = 0;
};

class t_s_dm {
public:
    enum state_t : uint8_t { state_edit = 0, state_set_key = 1, state_browse = 2 };

    t_s_dm();  // empty, browse, eof and bof set
    // A table whose rows 1..snapshot's count are the snapshot's, read where they lie, with the
    // snapshot's cursor and flags, in browse state; rows appended after them are its own. The
    // snapshot must own its rows (make it with snapshot()) and must not change while it is shared.
    explicit t_s_dm(std::shared_ptr<const t_s_dm> snapshot);

    // A table that owns a copy of rows 1..rows (at most every row; fields and text), the cursor on
    // its last row, for tables to share read-only.
    std::shared_ptr<const t_s_dm> snapshot(int32_t rows) const;
    // Whether some rows are read from a shared snapshot (until something writes them).
    bool reads_snapshot() const { return split_ > 0; }

    void reset();
    void set_file_name(const std::string& name) { file_name_ = name; }
    const std::string& file_name() const { return file_name_; }

    // Loads the file, creating an empty one when it is missing. False only when the file is still
    // missing after that. A file whose size is not a whole number of records raises io_error and
    // loads nothing (the file is left as it is).
    bool open();
    // Sorts the rows by issue (stable) and, for a table with a file, writes them; state := browse.
    void post();

    int32_t record_count() const { return count_; }
    void set_record_count(int32_t n);
    bool is_empty() const { return count_ == 0; }
    int32_t rec_no() const { return cur_; }
    void set_rec_no(int32_t n) {
        if (n >= 1 && n <= count_) {
            cur_ = n;
            eof_ = bof_ = false;
        }
    }
    int32_t capacity() const { return capacity_; }
    state_t state() const { return state_; }

    void first();
    void last();
    void next() {
        if (cur_ < count_) {
            ++cur_;
            eof_ = false;
        } else {
            eof_ = true;
        }
        bof_ = false;
    }
    void prior() {
        if (cur_ >= 2) {
            --cur_;
            bof_ = false;
        } else {
            bof_ = true;
        }
        eof_ = false;
    }
    int32_t move_by(int32_t n);
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }

    // Field i of the current row; a range error outside 0..50.
    int32_t get_field(int i) const {
        if (i < 0 || i >= tdm_field_count) raise_field_index();
        return row(cur_).fields[static_cast<std::size_t>(i)];
    }
    // The same without the check, for the hot paths whose index is known to be 0..50.
    int32_t field(int i) const { return row(cur_).fields[static_cast<std::size_t>(i)]; }
    void set_field(int i, int32_t v);
    void edit() { state_ = state_edit; }
    void set_key() { state_ = state_set_key; }
    bool goto_key();
    void append();
    // Removes the current row; posts afterwards when save is true.
    void delete_row(bool save);
    void clear(bool save);

    std::string get_text() const;
    void set_text(const std::string& utf8);
    tdm_text_block get_text_block() const;
    void set_text_block(const tdm_text_block& block);

    void copy_to(t_s_dm& target);
    // Replaces the target's rows by copies of all rows (fields and text) without touching this
    // table, so several threads may copy one table at once. The target's cursor and flags are this
    // table's, in browse state. A table that reads a snapshot gives the target the same snapshot
    // and copies of its own rows only.
    void copy_rows_to(t_s_dm& target) const;

    // The cursor with its flags, the state and a pending key, to be put back after a walk.
    struct cursor_state {
        int32_t row = 0;
        bool eof = true;
        bool bof = true;
        state_t state = state_browse;
        int32_t key_field = 0;
        int32_t key_value = 0;
    };
    cursor_state save_cursor() const { return {cur_, eof_, bof_, state_, key_field_, key_value_}; }
    void restore_cursor(const cursor_state& c);

    // Direct row access for readers that walk the table without moving the cursor (1..count).
    const tdm_record& row(int32_t n) const {
        return n < split_ ? shared_[n] : rows_[static_cast<std::size_t>(n - split_)];
    }
    // For writers: rows from n on count as written (see content_stamp), so readers that only read
    // a table they may change take the const access. A snapshot's row is copied first.
    tdm_record& row(int32_t n) {
        stamp_.note_written(n, table_content_stamp::every_field);
        return slot(n);
    }

    // The content stamp of the rows, for caches over them; renew_content_stamp starts a new one
    // (a cache that finds rows written below the row it is asked about rebuilds under a new one).
    const table_content_stamp& content_stamp() const { return stamp_; }
    void renew_content_stamp() { stamp_.renew(); }

    // The records 1..count as file bytes, and the opposite (used by open and post).
    std::string serialize() const;
    void load_bytes(const std::string& bytes);

private:
    [[noreturn]] static void raise_field_index();
    static void check_field_index(int i) {
        if (i < 0 || i >= tdm_field_count) raise_field_index();
    }
    void ensure_slots(int32_t slots);
    // Row n to write: a snapshot's row makes every row the table's own first.
    tdm_record& slot(int32_t n) {
        if (n < split_) [[unlikely]]
            own_every_row();
        return rows_[static_cast<std::size_t>(n - split_)];
    }
    void own_every_row();
    // Forgets the snapshot (the rows are about to go): slot 0 alone, zeros.
    void drop_snapshot();

    // Rows 0..split_ - 1 are read from shared_ (the snapshot's slots), rows from split_ on are
    // rows_[n - split_]; split_ is 0 for a table that owns every row (rows_[0] is slot 0).
    std::vector<tdm_record> rows_;
    std::shared_ptr<const t_s_dm> snapshot_;
    const tdm_record* shared_ = nullptr;
    int32_t split_ = 0;
    state_t state_ = state_browse;
    bool eof_ = true;
    bool bof_ = true;
    std::string file_name_;
    int32_t count_ = 0;
    int32_t cur_ = 0;
    int32_t capacity_ = 0;
    int32_t key_field_ = 0;
    int32_t key_value_ = 0;
    table_content_stamp stamp_;
};
