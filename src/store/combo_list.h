#pragma once
// The bet list: every candidate ticket as one 8-byte row (the numbers as positions 1..n within the
// zone, then the hit count at position k), and the list of every extra-zone combination. Both grow
// to what the current type needs instead of holding 13,983,816 rows from the start; the enumerators
// size them from the exact number of combinations before they write.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <span>
#include <vector>

struct tcombo_row {
    static constexpr int size = 8;
    std::array<uint8_t, size> bytes{};

    // Checked access by position 0..7 (range_error beyond).
    uint8_t at(int pos) const;
    void set(int pos, uint8_t value);
};
static_assert(sizeof(tcombo_row) == 8, "a bet-list row is 8 bytes");

// Most rows a list may hold: every 7-of-49 ticket, the largest type the type editor offers.
constexpr int64_t combo_list_max_rows = 85'900'584;

// Storage of large row lists. A block of 256 KiB and more is mapped from the system on its own and
// unmapped when freed, so that the memory goes back at once instead of staying with the C library's
// allocator (a freed block of that size raises its threshold for mapping, and later blocks of the
// size then stay in its arenas after they are freed). A block of 2 MiB and more starts on a 2 MiB
// boundary and is marked for huge pages, so filling millions of fresh rows does not pay one page
// fault per 4 KB. Smaller blocks come from malloc. bad_alloc when there is no room.
void* allocate_large_block(std::size_t bytes);
// bytes: as asked of allocate_large_block.
void release_large_block(void* p, std::size_t bytes);
// Smallest block that is mapped on its own.
constexpr std::size_t large_block_mapped_from = std::size_t{256} << 10;

template <typename T>
struct large_block_allocator {
    using value_type = T;
    large_block_allocator() = default;
    template <typename U>
    large_block_allocator(const large_block_allocator<U>&) {}
    T* allocate(std::size_t n) {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_alloc();
        return static_cast<T*>(allocate_large_block(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) { release_large_block(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const large_block_allocator<U>&) const {
        return true;
    }
};

// Rows numbered from 1, as the windows count them. Only rows 1..rows() exist; the global count
// beside the list (combo_count, extra_combo_count()) says how many of them are in use.
class tcombo_list {
public:
    // Row r, 1 <= r <= rows(); range_error otherwise.
    tcombo_row& operator[](int32_t r);
    const tcombo_row& operator[](int32_t r) const;

    int32_t rows() const { return static_cast<int32_t>(rows_.size()); }
    // Makes rows 1..n exist, keeping the rows already there (new rows are zero). Grows in steps, so
    // appending row by row stays cheap. range_error above combo_list_max_rows.
    void ensure_rows(int64_t n);
    // Allocates room for exactly n rows without creating them (the enumerators know the count).
    void reserve_rows(int64_t n);
    // Gives the memory back; no row exists afterwards.
    void release();

    std::size_t bytes_reserved() const { return rows_.capacity() * sizeof(tcombo_row); }
    // Row 1 is data()[0]; for loops over millions of rows that do their own bounds.
    tcombo_row* data() { return rows_.data(); }
    const tcombo_row* data() const { return rows_.data(); }

private:
    std::vector<tcombo_row, large_block_allocator<tcombo_row>> rows_;
};

extern tcombo_list combo_list;
extern int32_t combo_count;
// Extra-zone combinations. Rows are 8 bytes like the bet list's, so up to 7 extra numbers fit.
tcombo_list& extra_combos();
int32_t& extra_combo_count();

// Number of k-combinations of m values (0 when k < 0 or k > m); saturates at INT64_MAX.
int64_t combination_count(int64_t m, int64_t k);

// Appends every work_main_count-combination of the values last + 1 .. n to combo_list in
// lexicographic order (1,2,..,k first), combo_count + 1 per row. state[0] is the depth, state[1..]
// the values already chosen (read only); the caller sets combo_count to 0, the state to zero and
// last to 0. Bytes after the k numbers of a new row, the hit count among them, are zero.
// range_error when work_main_count is outside 0..8, when the depth is above it, or when the list
// would pass combo_list_max_rows; nothing is written then.
void enum_main_combinations(const std::array<uint8_t, 8>& state, uint8_t last, uint8_t n);
// The same for work_extra_count into extra_combos() and extra_combo_count().
void enum_extra_combinations(const std::array<uint8_t, 3>& state, uint8_t last, uint8_t n);

// First row r of combo_list among 1..combo_count whose first work_main_count bytes equal the
// numbers in order (numbers[0] is the first number), 0 when there is none.
int32_t find_main_combination(std::span<const int32_t> numbers);
// The same over extra_combos() rows 1..extra_combo_count with work_extra_count numbers.
int32_t find_extra_combination(std::span<const uint8_t> numbers);

// Adds to count the number of work_main_count-combinations of last + 1 .. n that a walk from the
// given depth would list (the caller sets depth and count to 0); depth comes back unchanged.
// overflow_error when count would pass the 32-bit range.
void count_combinations(uint8_t last, uint8_t n, int32_t& depth, int32_t& count);

// Empties the bet list and gives its memory back (combo_count := 0).
void clear_combo_list();
