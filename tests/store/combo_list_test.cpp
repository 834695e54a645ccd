/*
 * Checks the lists of main and extra combinations: row order and count, storage, search, and
 * counting without a list. The enumerators append behind the current count and take the
 * combination size from globals, so both must be set before a call; the fixture resets this shared
 * state around each of its tests. Rows are numbered from 1 through the index operator but from 0
 * through data(). Whether storage is really mapped is asked of the Linux kernel, not of the list
 * itself.
 */
#include "store/combo_list.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "store/lottery_types.h"
#include "platform/errors.h"

namespace {

// Takes only the k numbers; the bytes behind them are not part of the combination, such as the hit
// count at position 6 of a six-number row.
std::vector<int> numbers_of(const tcombo_row& row, int k) {
    return std::vector<int>(row.bytes.begin(), row.bytes.begin() + k);
}

// Fills the bet list as the callers do: count 0, state zero, last 0.
void fill_main(int k, int n) {
    // The size must be set before the enumeration reads it, and without the zero count the new
    // rows would land behind those of an earlier fill.
    work_main_count = k;
    combo_count = 0;
    enum_main_combinations({}, 0, static_cast<uint8_t>(n));
}

void fill_extra(int k, int n) {
    work_extra_count = k;
    extra_combo_count() = 0;
    enum_extra_combinations({}, 0, static_cast<uint8_t>(n));
}

constexpr std::size_t mib = std::size_t{1} << 20;

// Rounds up to a multiple of the page size: with 4096-byte pages 5000 becomes 8192, and 8192 stays
// as it is.
std::size_t in_whole_pages(std::size_t bytes) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

// Whether every page of [p, p + bytes) is mapped in this process.
bool mapped(const void* p, std::size_t bytes) {
    // mincore writes one byte per page and fails if part of the range is unmapped. The bytes
    // themselves are ignored, as a mapped page need not be resident. The start must lie on a page
    // boundary.
    std::vector<unsigned char> pages(in_whole_pages(bytes) / static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)));
    return ::mincore(const_cast<void*>(p), in_whole_pages(bytes), pages.data()) == 0;
}

// Whether no page of [p, p + bytes) is mapped any more.
bool unmapped(const void* p, std::size_t bytes) {
    // Asks page by page, because one call over the whole range already fails when a single page is
    // missing and would not show that all are gone.
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    for (std::size_t at = 0; at < bytes; at += page) {
        unsigned char in_core = 0;
        // Only ENOMEM means "not mapped"; another error, such as a misaligned address, must not
        // pass as proof.
        if (::mincore(const_cast<char*>(static_cast<const char*>(p)) + at, page, &in_core) == 0 || errno != ENOMEM)
            return false;
    }
    return true;
}

// Start and length of the mapping of this process that holds address p (0, 0 when none does).
std::pair<uintptr_t, std::size_t> mapping_holding(const void* p) {
    const auto address = reinterpret_cast<uintptr_t>(p);
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        // A line begins with "from-to" in hexadecimal, followed by a space; the end address is
        // exclusive.
        std::istringstream range(line.substr(0, line.find(' ')));
        uintptr_t from = 0, to = 0;
        char dash = 0;
        range >> std::hex >> from >> dash >> to;
        if (address >= from && address < to) return {from, to - from};
    }
    return {0, 0};
}

}  // namespace

class combo_list_test : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    // Lists and sizes are globals that outlive a test. The extra count goes to zero before its
    // rows are released, so it never counts rows that are gone.
    static void reset() {
        clear_combo_list();
        extra_combo_count() = 0;
        extra_combos().release();
        work_main_count = 0;
        work_extra_count = 0;
    }
};

TEST_F(combo_list_test, six_of_33_in_lexicographic_order) {
    fill_main(6, 33);
    ASSERT_EQ(combo_count, 1'107'568);
    EXPECT_EQ(numbers_of(combo_list[1], 6), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(numbers_of(combo_list[2], 6), (std::vector<int>{1, 2, 3, 4, 5, 7}));
    // Rows 1..28 are 1 2 3 4 5 followed by 6..33, so row 29 is the first in which the fifth number
    // moves on.
    EXPECT_EQ(numbers_of(combo_list[29], 6), (std::vector<int>{1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(numbers_of(combo_list[combo_count], 6), (std::vector<int>{28, 29, 30, 31, 32, 33}));
    // Strictly ascending rows, each strictly ascending, hit count and spare bytes zero.
    const tcombo_row* rows = combo_list.data();
    for (int32_t r = 0; r < combo_count; ++r) {
        const auto& b = rows[r].bytes;
        // is_sorted accepts equal neighbours, so adjacent_find is needed to rule out a repeated
        // number.
        ASSERT_TRUE(std::is_sorted(b.begin(), b.begin() + 6) &&
                    std::adjacent_find(b.begin(), b.begin() + 6) == b.begin() + 6);
        ASSERT_EQ(b[6], 0);
        ASSERT_EQ(b[7], 0);
        if (r > 0) {
            ASSERT_TRUE(std::lexicographical_compare(rows[r - 1].bytes.begin(), rows[r - 1].bytes.begin() + 6,
                                                     b.begin(), b.begin() + 6));
        }
    }
    EXPECT_EQ(combo_list.bytes_reserved(), 1'107'568u * 8u);  // sized from the count, 8 bytes a row
}

TEST_F(combo_list_test, six_of_49_fills_exactly_the_classic_capacity) {
    fill_main(6, 49);
    ASSERT_EQ(combo_count, 13'983'816);
    EXPECT_EQ(numbers_of(combo_list[combo_count], 6), (std::vector<int>{44, 45, 46, 47, 48, 49}));
    EXPECT_EQ(combo_list.bytes_reserved(), 13'983'816u * 8u);
}

TEST_F(combo_list_test, the_six_of_49_list_is_mapped_in_exactly_its_pages_and_unmapped_when_cleared) {
    fill_main(6, 49);
    // Kept from before the clearing, and afterwards used only as an address to ask about, never
    // read through.
    const tcombo_row* rows = combo_list.data();
    const std::size_t bytes = 13'983'816u * 8u;
    // On a huge-page boundary and no larger than the rows' pages (not rounded up to 2 MiB).
    EXPECT_EQ(reinterpret_cast<uintptr_t>(rows) % (2 * mib), 0u);
    // The rows take 111,870,528 bytes, or 27,313 pages of 4 KiB; 2 MiB steps would need
    // 113,246,208. Equality also shows that no slack from the alignment is left mapped at either
    // end.
    EXPECT_EQ(mapping_holding(rows), std::make_pair(reinterpret_cast<uintptr_t>(rows), in_whole_pages(bytes)));
    clear_combo_list();
    EXPECT_TRUE(unmapped(rows, bytes));
}

TEST(large_block_storage, blocks_from_256_kib_are_mapped_alone_and_go_back_to_the_system) {
    // The sizes cover the threshold itself, one byte more, a length that ends inside a page, and a
    // large block.
    for (const std::size_t bytes : {large_block_mapped_from, large_block_mapped_from + 1, 3 * mib + 5, 40 * mib}) {
        SCOPED_TRACE(bytes);
        auto* p = static_cast<char*>(allocate_large_block(bytes));
        // Writing the first and last byte shows that the block is usable over its full length.
        p[0] = 1;
        p[bytes - 1] = 2;
        EXPECT_TRUE(mapped(p, bytes));
        if (bytes >= 2 * mib) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % (2 * mib), 0u);
        }
        release_large_block(p, bytes);
        EXPECT_TRUE(unmapped(p, bytes));
    }
    // Smaller blocks come from malloc and are freed there.
    for (const std::size_t bytes : {std::size_t{0}, std::size_t{8}, large_block_mapped_from - 1}) {
        void* p = allocate_large_block(bytes);
        // Zero bytes must give a pointer too, although malloc(0) itself may return null.
        EXPECT_NE(p, nullptr);
        release_large_block(p, bytes);
    }
}

TEST_F(combo_list_test, counts_beyond_the_old_fixed_sizes_are_listed_whole) {
    // Seven of 1..40 (18,643,560 rows) would overrun a 6-of-49 array; three extra numbers
    // did not fit a 2-byte row, and 2 of 1..16 gives more than 100 rows.
    fill_main(7, 40);
    EXPECT_EQ(combo_count, 18'643'560);
    EXPECT_EQ(numbers_of(combo_list[combo_count], 7), (std::vector<int>{34, 35, 36, 37, 38, 39, 40}));
    fill_extra(2, 16);
    // 16 * 15 / 2 = 120 pairs; the triples below are 12 * 11 * 10 / 6 = 220.
    EXPECT_EQ(extra_combo_count(), 120);
    fill_extra(3, 12);
    EXPECT_EQ(extra_combo_count(), 220);
    EXPECT_EQ(numbers_of(extra_combos()[extra_combo_count()], 3), (std::vector<int>{10, 11, 12}));
}

TEST_F(combo_list_test, extra_zone_and_small_cases) {
    fill_extra(1, 16);
    ASSERT_EQ(extra_combo_count(), 16);
    for (int r = 1; r <= 16; ++r) EXPECT_EQ(extra_combos()[r].bytes[0], r);

    struct enum_case {
        int k, n;
        int32_t rows;
    };
    // Choosing none gives one empty row, even from several numbers, while choosing more than there
    // are gives no row.
    for (const auto& c : {enum_case{3, 3, 1}, enum_case{4, 3, 0}, enum_case{0, 5, 1}, enum_case{1, 1, 1},
                          enum_case{2, 0, 0}, enum_case{2, 5, 10}}) {
        SCOPED_TRACE(std::to_string(c.k) + " of " + std::to_string(c.n));
        fill_main(c.k, c.n);
        EXPECT_EQ(combo_count, c.rows);
    }
}

TEST_F(combo_list_test, enumeration_appends_and_honours_a_started_state) {
    fill_main(2, 3);  // 12 13 23
    // The size changes but the count does not, so the three pairs stay in front of the new
    // triples.
    work_main_count = 3;
    std::array<uint8_t, 8> state{};
    // state[0] is how many numbers are already chosen; the numbers follow from state[1].
    state[0] = 1;
    state[1] = 9;  // value 9 already chosen; complete with two of 5..7
    // The 4 is the last value passed over, so candidates start at 5. It is independent of the
    // chosen 9, which is why 9 may stand before smaller numbers. The new rows are 9 5 6, 9 5 7 and
    // 9 6 7, giving 3 + 3 = 6.
    enum_main_combinations(state, 4, 7);
    ASSERT_EQ(combo_count, 6);
    EXPECT_EQ(numbers_of(combo_list[3], 2), (std::vector<int>{2, 3}));
    EXPECT_EQ(numbers_of(combo_list[4], 3), (std::vector<int>{9, 5, 6}));
    EXPECT_EQ(numbers_of(combo_list[6], 3), (std::vector<int>{9, 6, 7}));
    EXPECT_EQ(state[0], 1);  // the caller's state is not changed
}

TEST_F(combo_list_test, refuses_what_cannot_be_held) {
    work_main_count = 9;  // a row has 8 bytes
    combo_count = 0;
    EXPECT_THROW(enum_main_combinations({}, 0, 20), range_error);
    fill_main(3, 5);
    // The list is filled first, so that the refusal below can be shown to leave its count and
    // first row as they were.
    const int32_t before = combo_count;
    work_main_count = 7;
    EXPECT_THROW(enum_main_combinations({}, 0, 60), range_error);  // 386 million rows
    EXPECT_EQ(combo_count, before);
    EXPECT_EQ(numbers_of(combo_list[1], 3), (std::vector<int>{1, 2, 3}));
    EXPECT_THROW(combo_list[0], range_error);
    // The limit for access is rows(), and byte positions within a row run from 0 to 7.
    EXPECT_THROW(combo_list[combo_list.rows() + 1], range_error);
    EXPECT_THROW(combo_list[1].at(8), range_error);
    EXPECT_THROW(combo_list[1].set(-1, 0), range_error);
}

TEST_F(combo_list_test, find_returns_the_first_matching_row) {
    work_main_count = 6;
    const std::array<int32_t, 6> wanted{1, 2, 3, 4, 5, 7};
    EXPECT_EQ(find_main_combination(wanted), 0);  // empty list

    fill_main(6, 33);
    EXPECT_EQ(find_main_combination(wanted), 2);
    EXPECT_EQ(find_main_combination(std::array<int32_t, 6>{28, 29, 30, 31, 32, 33}), 1'107'568);
    EXPECT_EQ(find_main_combination(std::array<int32_t, 6>{2, 1, 3, 4, 5, 6}), 0);    // order matters
    // 257 cut to a byte would be 1 and would wrongly match row 1.
    EXPECT_EQ(find_main_combination(std::array<int32_t, 6>{257, 2, 3, 4, 5, 6}), 0);  // no byte wraps
    // Only the first k bytes count: a hit count stored at position 6 changes nothing.
    combo_list[2].set(6, 4);
    EXPECT_EQ(find_main_combination(wanted), 2);
    // Only rows 1..combo_count are searched; duplicates give the first.
    combo_list[1].bytes = combo_list[2].bytes;
    EXPECT_EQ(find_main_combination(wanted), 1);
    // Lowering the count erases no row, yet the search must no longer see any.
    combo_count = 0;
    EXPECT_EQ(find_main_combination(wanted), 0);
    // The number of values given must equal work_main_count, here 6.
    EXPECT_THROW(find_main_combination(std::array<int32_t, 5>{1, 2, 3, 4, 5}), range_error);

    fill_extra(2, 12);
    EXPECT_EQ(find_extra_combination(std::array<uint8_t, 2>{1, 3}), 2);
    // 12 * 11 / 2 = 66, so this is the last row.
    EXPECT_EQ(find_extra_combination(std::array<uint8_t, 2>{11, 12}), 66);
    EXPECT_EQ(find_extra_combination(std::array<uint8_t, 2>{12, 11}), 0);
}

TEST_F(combo_list_test, count_combinations_matches_the_walk) {
    struct count_case {
        int k, last, n;
        int32_t expected;
    };
    // Values run from last + 1 to n: 2 of 4..7 gives 6, and 6 of 31..33 gives none.
    for (const auto& c :
         {count_case{6, 0, 33, 1'107'568}, count_case{6, 0, 49, 13'983'816}, count_case{7, 0, 49, 85'900'584},
          count_case{6, 30, 33, 0}, count_case{2, 3, 7, 6}, count_case{0, 0, 9, 1}}) {
        work_main_count = c.k;
        int32_t depth = 0, count = 0;
        count_combinations(static_cast<uint8_t>(c.last), static_cast<uint8_t>(c.n), depth, count);
        EXPECT_EQ(count, c.expected) << c.k << " of " << c.last + 1 << ".." << c.n;
        // depth is passed by reference and must come back to zero, or the next call would start as
        // if numbers were already chosen.
        EXPECT_EQ(depth, 0);
    }
    // The count adds up and overflows like any 32-bit integer.
    work_main_count = 6;
    int32_t depth = 0, count = 5;
    count_combinations(0, 10, depth, count);
    // The result is added to what count held: 5 + 210 ways to choose 6 of 10.
    EXPECT_EQ(count, 215);
    work_main_count = 7;
    count = 0;
    // 7 of 255 is about 12.8 trillion, far above the 32-bit maximum of 2,147,483,647.
    EXPECT_THROW(count_combinations(0, 255, depth, count), overflow_error);
}
