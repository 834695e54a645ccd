#pragma once
// The one table class of the system: rows of tdm_record in memory with a cursor, a key search on
// the issue, an edit state, and a post that sorts the rows by issue and rewrites the table's file.
// Rows are numbered 1..count; row 0 is "no current row" and reads as zeros.
#include <cstdint>
#include <string>
#include <vector>

#include "core/store/tdm_record.h"

class t_s_dm {
public:
    enum state_t : uint8_t { state_edit = 0, state_set_key = 1, state_browse = 2 };

    t_s_dm();  // empty, browse, eof and bof set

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
    void set_rec_no(int32_t n);
    int32_t capacity() const { return capacity_; }
    state_t state() const { return state_; }

    void first();
    void last();
    void next();
    void prior();
    int32_t move_by(int32_t n);
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }

    int32_t get_field(int i) const;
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
    // table's, in browse state.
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
    const tdm_record& row(int32_t n) const { return rows_[static_cast<std::size_t>(n)]; }
    tdm_record& row(int32_t n) { return rows_[static_cast<std::size_t>(n)]; }

    // The records 1..count as file bytes, and the opposite (used by open and post).
    std::string serialize() const;
    void load_bytes(const std::string& bytes);

private:
    static void check_field_index(int i);
    void ensure_slots(int32_t slots);

    std::vector<tdm_record> rows_;  // slot 0 is never a row
    state_t state_ = state_browse;
    bool eof_ = true;
    bool bof_ = true;
    std::string file_name_;
    int32_t count_ = 0;
    int32_t cur_ = 0;
    int32_t capacity_ = 0;
    int32_t key_field_ = 0;
    int32_t key_value_ = 0;
};
