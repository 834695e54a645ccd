/*
 * Keeps numbered records in memory behind a cursor and moves them to and from a file of fixed-size
 * records. Rows below split_ are read from a shared snapshot and the rest from rows_, so code that
 * indexes rows_ by row number must first call own_every_row or drop_snapshot. Structural changes
 * renew the content stamp, while single writes are only noted in it, which lets caches judge what
 * is still good. A usual edit runs append or edit, then set_field, then post, which sorts, saves
 * and returns to browse.
 */
#include "store/t_s_dm.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"

namespace {
constexpr int32_t growth_step = 1000;
}

// Relaxed order is enough because the values only have to differ between threads; the first one is
// 1.
uint64_t table_content_stamp::fresh() {
    static std::atomic<uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

t_s_dm::t_s_dm() : rows_(1) {}

t_s_dm::t_s_dm(std::shared_ptr<const t_s_dm> snapshot) : rows_(1) {
    if (!snapshot || snapshot->reads_snapshot()) throw range_error("共享的数据表必须拥有自己的全部记录");
    count_ = snapshot->count_;
    while (capacity_ <= count_) capacity_ += growth_step;
    cur_ = std::min(snapshot->cur_, count_);
    eof_ = snapshot->eof_;
    bof_ = snapshot->bof_;
    shared_ = snapshot->rows_.data();
    // The table's own rows start right after the snapshot's: with 500 shared rows split_ is 501,
    // row 500 is shared_[500] and row 501 is rows_[0].
    split_ = count_ + 1;
    snapshot_ = std::move(snapshot);
}

std::shared_ptr<const t_s_dm> t_s_dm::snapshot(int32_t rows) const {
    auto copy = std::make_shared<t_s_dm>();
    const int32_t n = std::clamp(rows, 0, count_);
    copy->set_record_count(n);
    for (int32_t r = 1; r <= n; ++r) {
        tdm_record& to = copy->rows_[static_cast<std::size_t>(r)];
        const tdm_record& from = row(r);
        to.fields = from.fields;
        to.text = from.text;
    }
    copy->cur_ = n;
    copy->eof_ = copy->bof_ = n == 0;
    return copy;
}

// Afterwards a row number is again its index in rows_. Contents and numbering stay the same, so
// the stamp is not renewed here; callers that go on to change rows do that.
void t_s_dm::own_every_row() {
    if (split_ == 0) return;
    const int32_t slots = std::max({capacity_ + 1, count_ + 1, split_ + static_cast<int32_t>(rows_.size())});
    std::vector<tdm_record> all(static_cast<std::size_t>(slots));
    std::copy(shared_, shared_ + split_, all.begin());
    std::copy(rows_.begin(), rows_.end(), all.begin() + split_);
    rows_ = std::move(all);
    // Released only after the copy, since shared_ points into the snapshot's storage.
    snapshot_.reset();
    shared_ = nullptr;
    split_ = 0;
}

// Leaves count_ alone, so the caller must set the count anew before a row is read again.
void t_s_dm::drop_snapshot() {
    if (split_ == 0) return;
    rows_.assign(1, tdm_record{});
    snapshot_.reset();
    shared_ = nullptr;
    split_ = 0;
}

void t_s_dm::reset() {
    drop_snapshot();
    stamp_.renew();
    eof_ = bof_ = (count_ == 0);
    count_ = 0;
    cur_ = 0;
    capacity_ = 0;
    state_ = state_browse;
}

void t_s_dm::ensure_slots(int32_t slots) {
    if (rows_.size() < static_cast<std::size_t>(slots)) rows_.resize(static_cast<std::size_t>(slots));
}

void t_s_dm::set_record_count(int32_t n) {
    if (n < 0) throw range_error("记录数超出范围");
    // Fewer rows than the snapshot's: the table keeps what it reads as its own.
    if (n < split_ - 1) own_every_row();
    stamp_.renew();
    if (split_ > 0) {
        // Over a snapshot: just the own rows that the count needs, never fewer than there are.
        while (capacity_ <= n) capacity_ += growth_step;
        // Row n lies at rows_[n - split_], so with split_ 501 a count of 502 needs 2 slots.
        ensure_slots(n - split_ + 1);
    } else if (n >= capacity_) {
        while (capacity_ <= n) capacity_ += growth_step;
        // One slot more than the capacity, because slot 0 stands for "no current row".
        ensure_slots(capacity_ + 1);
    } else if (n < capacity_ - growth_step) {
        // Shrinks by one step per call and only when more than a step is spare: at capacity 3000 a
        // count of 1999 gives 2000, while 2000 changes nothing.
        capacity_ -= growth_step;
        // The current row may stay above the new count; its slot must still exist to be read.
        rows_.resize(static_cast<std::size_t>(std::max(capacity_, cur_)) + 1);
    }
    // A cursor beyond a lowered count moves to the new last row; lowering to 0 leaves it where it
    // was.
    if (n < cur_ && n >= 1 && n <= count_) cur_ = n;
    count_ = n;
}

void t_s_dm::first() {
    if (count_ == 0) {
        cur_ = 0;
        eof_ = bof_ = true;
        return;
    }
    cur_ = 1;
    eof_ = false;
}

void t_s_dm::last() {
    if (count_ == 0) {
        cur_ = 0;
        eof_ = bof_ = true;
        return;
    }
    cur_ = count_;
    bof_ = false;
}

// Returns the distance really moved. With 10 rows and the cursor on 8, a move by 5 stops on row
// 10, sets eof and returns 2; a move by -9 stops on row 1, sets bof and returns -7. Landing
// exactly on row 1 or 10 sets neither flag.
int32_t t_s_dm::move_by(int32_t n) {
    if (count_ == 0) {  // no row to land on
        cur_ = 0;
        eof_ = bof_ = true;
        return 0;
    }
    eof_ = bof_ = false;
    // Widened to 64 bits so that a large n cannot overflow the sum.
    const int64_t target = static_cast<int64_t>(cur_) + n;
    const int32_t old = cur_;
    if (target <= 0) {
        cur_ = 1;
        bof_ = true;
        return 1 - old;
    }
    if (target > count_) {
        cur_ = count_;
        eof_ = true;
        return count_ - old;
    }
    cur_ = static_cast<int32_t>(target);
    return n;
}

void t_s_dm::raise_field_index() { throw range_error("字段序号超出范围"); }

// The state decides what a value means: in edit it goes into the current row, in set_key it
// becomes the one pending search key and no row changes, in browse it is refused with a message.
void t_s_dm::set_field(int i, int32_t v) {
    check_field_index(i);
    switch (state_) {
    case state_edit:
        stamp_.note_written(cur_, uint64_t{1} << i);
        slot(cur_).fields[static_cast<std::size_t>(i)] = v;
        break;
    case state_set_key:
        key_field_ = i;
        key_value_ = v;
        break;
    case state_browse: show_message("现在不是修改状态，不能修改字段值"); break;
    }
}

// Binary search, so the rows must be ascending in the key field; post orders them by field 0 only.
// Among duplicates it takes the first one the halving meets: five equal rows give row 3. A miss
// leaves cursor and flags alone, and the state stays set_key either way.
bool t_s_dm::goto_key() {
    if (state_ != state_set_key) return false;
    int32_t low = 1;
    int32_t high = count_;
    const auto k = static_cast<std::size_t>(key_field_);
    while (low <= high) {
        const int32_t middle = low + (high - low) / 2;
        const int32_t v = row(middle).fields[k];
        if (v == key_value_) {
            cur_ = middle;
            eof_ = bof_ = false;
            return true;
        }
        if (v < key_value_) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return false;
}

void t_s_dm::append() {
    // Renews the stamp too, so the writes to the new slot need no note of their own.
    set_record_count(count_ + 1);
    cur_ = count_;
    // A reused slot would carry the fields and text of a removed row; a new row starts clean.
    slot(cur_) = tdm_record{};
    state_ = state_edit;
    eof_ = bof_ = false;
}

void t_s_dm::delete_row(bool save) {
    if (count_ == 0) return;
    // Must come before the move below, which uses row numbers as indexes into rows_.
    own_every_row();
    stamp_.renew();
    if (count_ == 1) {  // whichever row is current, the only one goes
        count_ = 0;
        cur_ = 0;
        eof_ = bof_ = true;
    } else if (cur_ < 1 || cur_ > count_) {
        return;  // no current row among several (or one left above a lowered count)
    } else if (cur_ == count_) {
        --count_;
        cur_ = count_;
    } else {
        // Closes the gap while the cursor keeps its number: deleting row 2 of 5 moves rows 3 to 5
        // down, and the cursor then shows the former row 3.
        std::move(rows_.begin() + cur_ + 1, rows_.begin() + count_ + 1, rows_.begin() + cur_);
        --count_;
    }
    if (save) post();
}

void t_s_dm::clear(bool save) {
    reset();
    if (save) post();
}

std::string t_s_dm::get_text() const { return row(cur_).get_text(); }

// Unlike set_field this does not look at the state; it writes to the current row at once.
void t_s_dm::set_text(const std::string& utf8) {
    stamp_.note_written(cur_, table_content_stamp::text_bit);
    slot(cur_).set_text(utf8);
}

tdm_text_block t_s_dm::get_text_block() const { return row(cur_).text; }

void t_s_dm::set_text_block(const tdm_text_block& block) {
    stamp_.note_written(cur_, table_content_stamp::text_bit);
    slot(cur_).text = block;
}

// Walks with this table's own cursor, so it is not for concurrent readers (copy_rows_to is). The
// target must be another table, as it is emptied first, and it ends in edit state on its last row.
void t_s_dm::copy_to(t_s_dm& target) {
    const int32_t own = cur_;
    target.clear(false);
    first();
    while (!eof()) {
        target.append();
        // Fields and text only: the target's padding stays that of a new row.
        tdm_record& copy = target.slot(target.cur_);
        // The const access keeps the read from being noted as a write and from copying a shared
        // snapshot.
        const tdm_record& source = std::as_const(*this).row(cur_);
        copy.fields = source.fields;
        copy.text = source.text;
        next();
    }
    set_rec_no(own);
}

void t_s_dm::copy_rows_to(t_s_dm& target) const {
    if (&target == this) return;
    target.clear(false);
    if (split_ > 0) {
        // Set before set_record_count, which then makes slots just for the rows after the
        // snapshot.
        target.snapshot_ = snapshot_;
        target.shared_ = shared_;
        target.split_ = split_;
        target.rows_.assign(1, tdm_record{});
    }
    target.set_record_count(count_);
    // With split_ 501 and 503 rows only rows 501 to 503 are copied; without a snapshot split_ is 0
    // and the copy starts at row 1.
    for (int32_t r = std::max(1, split_); r <= count_; ++r) {
        tdm_record& copy = target.slot(r);
        const tdm_record& source = row(r);
        copy = tdm_record{};  // fields and text only: the padding stays that of a new row
        copy.fields = source.fields;
        copy.text = source.text;
    }
    target.cur_ = std::min(cur_, count_);
    target.eof_ = eof_;
    target.bof_ = bof_;
    target.state_ = state_browse;
}

void t_s_dm::restore_cursor(const cursor_state& c) {
    // Walks do not change the rows, so the remembered row still has its slot.
    cur_ = c.row >= 0 && static_cast<std::size_t>(c.row) < rows_.size() + static_cast<std::size_t>(split_) ? c.row
                                                                                                           : count_;
    eof_ = c.eof;
    bof_ = c.bof;
    state_ = c.state;
    key_field_ = c.key_field;
    key_value_ = c.key_value;
}

std::string t_s_dm::serialize() const {
    std::string bytes(static_cast<std::size_t>(count_) * tdm_record_size, '\0');
    auto* p = reinterpret_cast<uint8_t*>(bytes.data());
    // Row 0 is not written, so row r starts at byte (r - 1) * tdm_record_size.
    for (int32_t r = 1; r <= count_; ++r) row(r).write_to(p + (r - 1) * tdm_record_size);
    return bytes;
}

void t_s_dm::load_bytes(const std::string& bytes) {
    const auto n = static_cast<int32_t>(bytes.size() / tdm_record_size);
    // Row by row, as appending would, so capacity follows the same steps.
    drop_snapshot();
    set_record_count(0);
    // Room for every growth step below without reallocating: starting from capacity 0, 1000 rows
    // end at capacity 2000, which with slot 0 takes 2001 slots.
    rows_.reserve(static_cast<std::size_t>(n) + 1001);
    for (int32_t r = 1; r <= n; ++r) set_record_count(r);
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    for (int32_t r = 1; r <= n; ++r) rows_[static_cast<std::size_t>(r)].read_from(p + (r - 1) * tdm_record_size);
}

bool t_s_dm::open() {
    if (!file_exists(file_name_)) {
        write_file_atomic(file_name_, "");
        if (!file_exists(file_name_)) return false;
    }
    const std::string bytes = read_file_bytes(file_name_);
    // Checked before load_bytes, which would silently drop a partial last record and replace the
    // rows held so far.
    if (bytes.size() % tdm_record_size != 0) {
        throw io_error("数据文件已损坏（大小不是" + std::to_string(tdm_record_size) +
                       "字节的整数倍），未载入，文件保持原样：" + file_name_);
    }
    load_bytes(bytes);
    cur_ = count_;  // the last row, or no row for an empty file (never a stale one)
    if (count_ > 0) eof_ = bof_ = false;
    return true;
}

void t_s_dm::post() {
    own_every_row();
    const auto begin = rows_.begin() + 1;
    const auto end = rows_.begin() + count_ + 1;
    const auto by_issue = [](const tdm_record& a, const tdm_record& b) { return a.fields[0] < b.fields[0]; };
    // Rows already in order keep their stamp, so caches over them survive a post. After a real
    // sort the cursor keeps its row number and may stand on another record.
    if (!std::is_sorted(begin, end, by_issue)) {
        std::stable_sort(begin, end, by_issue);
        stamp_.renew();
    }
    if (!file_name_.empty()) write_file_atomic(file_name_, serialize());
    // Set last, so an exception from the write leaves the table in the state it had.
    state_ = state_browse;
}
