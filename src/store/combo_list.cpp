/*
 * Lists every k-number combination as 8-byte rows, finds a ticket among them and manages the large
 * memory blocks that hold them. An enumerator first computes the exact number of new rows and
 * grows its list to fit. A recursive walk then fills those rows through a raw pointer, and the
 * count beside the list is raised last. Searches scan the rows up to that count, so list and count
 * must change together.
 */
#include "store/combo_list.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

#include "store/lottery_types.h"
#include "platform/checked_int.h"
#include "platform/errors.h"

tcombo_list combo_list;
int32_t combo_count = 0;
tcombo_list& extra_combos() {
    static tcombo_list value;
    return value;
}
int32_t& extra_combo_count() {
    static int32_t value = 0;
    return value;
}

namespace {

__extension__ typedef __int128 wide_int;  // room for C(m, i) * m while k stays small

void check_position(int pos) {
    if (pos < 0 || pos >= tcombo_row::size) throw range_error("组合行的位置超出范围");
}

void check_pick_count(int k) {
    if (k < 0 || k > tcombo_row::size) throw range_error("组合的号码个数超出范围");
}

[[noreturn]] void too_many_rows(int64_t rows) {
    throw range_error("组合数" + std::to_string(rows) + "超出投注列表的容量（最多" +
                      std::to_string(combo_list_max_rows) + "注）");
}

// The walk of the enumeration: take last + 1 (and go deeper), then leave it out. The writer only
// follows it; every row it reaches has been counted, so the room is already there.
struct combination_walk {
    tcombo_row* next;
    int k;
    int n;
    // Slot 0 receives the copied depth; the walk itself reads only slots 1 and up.
    std::array<uint8_t, tcombo_row::size + 1> state;  // state[1..k]: the values chosen so far

    // Each call decides about the value last + 1. Taking it before skipping it gives lexicographic
    // order: n = 4, k = 2 writes 1,2 then 1,3 then 1,4 then 2,3 then 2,4 then 3,4.
    void run(int last, int depth) {
        // Cuts branches with too few values left: n = 4, last = 3, depth 0, k = 2 leaves one value
        // for two places.
        if ((n - last) + depth < k) return;
        if (depth == k) {
            tcombo_row row{};
            // Starts after the depth slot; the bytes past k stay zero from the row's initialiser.
            std::memcpy(row.bytes.data(), state.data() + 1, static_cast<std::size_t>(k));
            *next++ = row;
            return;
        }
        if (last == n) return;
        state[static_cast<std::size_t>(depth + 1)] = static_cast<uint8_t>(last + 1);
        run(last + 1, depth + 1);
        // The slot still holds the skipped value, but a deeper call overwrites it before any row
        // is written, since a row needs depth k.
        run(last + 1, depth);
    }
};

void enumerate_into(tcombo_list& list, int32_t& count, int k, const uint8_t* state, std::size_t state_size,
                    uint8_t last, uint8_t n) {
    check_pick_count(k);
    const int depth = state[0];
    if (depth > k) throw range_error("组合的深度超出范围");
    // Values chosen before the call sit in state[1..depth]; the caller's array may be shorter than k.
    if (static_cast<std::size_t>(depth) >= state_size) throw range_error("组合的深度超出范围");
    // For n = 33, last = 0, depth 0 and k = 6 this is C(33, 6) = 1107568 rows.
    const int64_t added = combination_count(static_cast<int64_t>(n) - last, k - depth);
    if (count < 0) throw range_error("组合行号超出范围");
    const int64_t start = count;
    // Cannot overflow: n is at most 255 and k at most 8, which keeps the added rows far below the
    // 64-bit limit.
    const int64_t total = start + added;
    if (total > combo_list_max_rows) too_many_rows(total);
    if (added == 0) return;
    try {
        // Reserving the exact total first keeps ensure_rows from rounding the capacity up to twice
        // the old one.
        list.reserve_rows(total);
        list.ensure_rows(total);
    } catch (const std::bad_alloc&) {
        throw range_error("内存不足，无法列出全部" + std::to_string(total) + "注组合");
    }

    // The row pointer is taken only after the growth, because growing may move the rows.
    combination_walk walk{list.data() + start, k, n, {}};
    std::copy(state, state + depth + 1, walk.state.begin());
    walk.run(last, depth);
    // Raised only once the rows are filled, so an exception above leaves the old count in place.
    count = static_cast<int32_t>(total);
}

template <typename Number>
int32_t find_in(const tcombo_list& list, int32_t count, int k, std::span<const Number> numbers) {
    check_pick_count(k);
    if (numbers.size() < static_cast<std::size_t>(k)) throw range_error("号码个数不足");
    // The scan below reads through a raw pointer without checking each row, so the count is
    // checked against the existing rows here.
    if (count > list.rows()) throw range_error("组合行号超出范围");
    // A number that is no byte matches no row.
    std::array<uint8_t, tcombo_row::size> key{};
    for (int i = 0; i < k; ++i) {
        const auto v = static_cast<int64_t>(numbers[static_cast<std::size_t>(i)]);
        if (v < 0 || v > 255) return 0;
        key[static_cast<std::size_t>(i)] = static_cast<uint8_t>(v);
    }
    // Compare the first k bytes of each row at once.
    uint64_t want = 0;
    // Key, mask and row are all copied in memory order, so byte order does not matter. For k = 2
    // the mask covers bytes 0 and 1, and a hit count in byte 2 is ignored. The key's unused bytes
    // are zero, so it needs no masking.
    std::memcpy(&want, key.data(), key.size());
    uint64_t mask = 0;
    std::array<uint8_t, tcombo_row::size> ones{};
    std::fill_n(ones.begin(), k, uint8_t{0xFF});
    std::memcpy(&mask, ones.data(), ones.size());
    const tcombo_row* rows = list.data();
    for (int32_t r = 0; r < count; ++r) {
        uint64_t have;
        std::memcpy(&have, rows[r].bytes.data(), sizeof have);
        // With k = 0 the mask is empty and row 1 matches at once.
        if ((have & mask) == want) return r + 1;
    }
    return 0;
}

constexpr std::size_t huge_page_bytes = std::size_t{2} << 20;

std::size_t system_page_bytes() {
    static const auto size = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

// Rounds up to whole pages: with 4096-byte pages, 300000 bytes become 303104. Mapping and
// unmapping both use it, so they cover the same length.
std::size_t whole_pages_of(std::size_t bytes) {
    return (bytes + system_page_bytes() - 1) / system_page_bytes() * system_page_bytes();
}

// A mapping of `length` bytes (whole pages) that starts on a multiple of `alignment` (a power of
// two, at least a page): the slack around it is unmapped again.
void* map_aligned_block(std::size_t length, std::size_t alignment) {
    // mmap already returns page-aligned addresses, so only a larger alignment needs spare room.
    const std::size_t slack = alignment > system_page_bytes() ? alignment : 0;
    if (length > std::numeric_limits<std::size_t>::max() - slack) return nullptr;
    void* mapped = ::mmap(nullptr, length + slack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    auto* const start = static_cast<char*>(mapped);
    if (slack == 0) return start;
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    // The outer remainder gives 0 for a start that is already aligned. With 2 MiB alignment and a
    // start 0.5 MiB past a boundary, 1.5 MiB is cut in front and 0.5 MiB behind.
    const std::size_t head = (alignment - address % alignment) % alignment;
    if (head > 0) ::munmap(start, head);
    if (slack > head) ::munmap(start + head + length, slack - head);
    return start + head;
}

}  // namespace

void* allocate_large_block(std::size_t bytes) {
    if (bytes < large_block_mapped_from) {
        // malloc(0) may return null, which would look like a failure, so at least one byte is
        // requested.
        void* p = std::malloc(bytes == 0 ? 1 : bytes);
        if (!p) throw std::bad_alloc();
        return p;
    }
    const std::size_t length = whole_pages_of(bytes);
    void* p = map_aligned_block(length, bytes >= huge_page_bytes ? huge_page_bytes : system_page_bytes());
    if (!p) throw std::bad_alloc();
    if (bytes >= huge_page_bytes) ::madvise(p, length, MADV_HUGEPAGE);  // a hint; without it the rows still work
    return p;
}

// The size alone decides between free and munmap, so a size other than the requested one could
// pick the wrong call.
void release_large_block(void* p, std::size_t bytes) {
    if (!p) return;
    if (bytes < large_block_mapped_from)
        std::free(p);
    else
        ::munmap(p, whole_pages_of(bytes));
}

uint8_t tcombo_row::at(int pos) const {
    check_position(pos);
    return bytes[static_cast<std::size_t>(pos)];
}

void tcombo_row::set(int pos, uint8_t value) {
    check_position(pos);
    bytes[static_cast<std::size_t>(pos)] = value;
}

tcombo_row& tcombo_list::operator[](int32_t r) {
    if (r < 1 || r > rows()) throw range_error("组合行号超出范围");
    return rows_[static_cast<std::size_t>(r - 1)];
}

const tcombo_row& tcombo_list::operator[](int32_t r) const {
    if (r < 1 || r > rows()) throw range_error("组合行号超出范围");
    return rows_[static_cast<std::size_t>(r - 1)];
}

void tcombo_list::ensure_rows(int64_t n) {
    if (n > combo_list_max_rows) too_many_rows(n);
    if (n <= rows()) return;
    if (static_cast<std::size_t>(n) > rows_.capacity()) {
        const auto doubled = static_cast<int64_t>(rows_.capacity()) * 2;
        // A full capacity of 1000 with n = 1001 reserves 2000; a larger n wins over doubling, and
        // the row limit caps both.
        reserve_rows(std::min(std::max(n, doubled), combo_list_max_rows));
    }
    rows_.resize(static_cast<std::size_t>(n));
}

void tcombo_list::reserve_rows(int64_t n) {
    if (n > combo_list_max_rows) too_many_rows(n);
    if (n > 0) rows_.reserve(static_cast<std::size_t>(n));
}

// Swapping with an empty temporary frees the storage, which clear() would keep.
void tcombo_list::release() { decltype(rows_)().swap(rows_); }

int64_t combination_count(int64_t m, int64_t k) {
    if (k < 0 || m < k) return 0;
    // C(m, k) equals C(m, m - k), so C(49, 44) takes 5 steps instead of 44.
    k = std::min(k, m - k);
    wide_int c = 1;
    for (int64_t i = 1; i <= k; ++i) {
        // C(5, 2) runs 1 * 4 / 1 = 4, then 4 * 5 / 2 = 10.
        c = c * (m - k + i) / i;  // exact: c is C(m - k + i, i)
        // The partial results never shrink, so once one passes the limit the final value would
        // too.
        if (c > std::numeric_limits<int64_t>::max()) return std::numeric_limits<int64_t>::max();
    }
    return static_cast<int64_t>(c);
}

void enum_main_combinations(const std::array<uint8_t, 8>& state, uint8_t last, uint8_t n) {
    enumerate_into(combo_list, combo_count, work_main_count, state.data(), state.size(), last, n);
}

// The state has three slots, so a starting depth above 2 is rejected.
void enum_extra_combinations(const std::array<uint8_t, 3>& state, uint8_t last, uint8_t n) {
    enumerate_into(extra_combos(), extra_combo_count(), work_extra_count, state.data(), state.size(), last, n);
}

int32_t find_main_combination(std::span<const int32_t> numbers) {
    return find_in(combo_list, combo_count, work_main_count, numbers);
}

int32_t find_extra_combination(std::span<const uint8_t> numbers) {
    return find_in(extra_combos(), extra_combo_count(), work_extra_count, numbers);
}

void count_combinations(uint8_t last, uint8_t n, int32_t& depth, int32_t& count) {
    // The walk from this depth adds exactly C(n - last, k - depth) and leaves depth as it was.
    if (depth > work_main_count) return;
    // The combination count alone can pass 32 bits, as C(80, 7) = 3176716400 does, so it is
    // checked before the sum is.
    count = checked_add(count, checked_narrow(combination_count(static_cast<int64_t>(n) - last,
                                                                static_cast<int64_t>(work_main_count) - depth)));
}

void clear_combo_list() {
    // Reset along with the rows: a count left above rows() would make the next search throw.
    combo_count = 0;
    combo_list.release();
}
