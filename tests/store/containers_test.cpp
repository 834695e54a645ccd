// Fixed-capacity containers and the padded number text.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/format_int_padded.h"
#include "store/tdictionary.h"
#include "store/thash.h"
#include "store/tseqlist.h"
#include "store/tsortseqlist.h"
#include "platform/errors.h"

namespace {

// Reads the entries in their present order and returns the seq of each, the 1-based number it got
// when added. After a sort the result is the permutation: {2, 1, 3} means the second value added
// now stands first.
std::vector<int32_t> seqs(const tsortseqlist& list) {
    std::vector<int32_t> out;
    for (int32_t i = 1; i <= list.count(); ++i) out.push_back(list.get(i).seq);
    return out;
}

// Clears first, so seq starts at 1 again and the expected orders can be written as positions in
// values.
void fill(tsortseqlist& list, const std::vector<float>& values) {
    list.clear();
    for (float v : values) list.add(v);
}

}  // namespace

TEST(tsortseqlist, ties_keep_insertion_order_in_both_directions) {
    auto list = std::make_unique<tsortseqlist>();
    fill(*list, {3.0f, 1.0f, 3.0f});
    // Both 3.0 entries lead and keep 1 before 3. Reversing the ascending result {2, 1, 3} would
    // give {3, 1, 2}, which is wrong for the tie.
    list->sort(true);
    EXPECT_EQ(seqs(*list), (std::vector<int32_t>{1, 3, 2}));
    fill(*list, {3.0f, 1.0f, 3.0f});
    list->sort(false);
    EXPECT_EQ(seqs(*list), (std::vector<int32_t>{2, 1, 3}));
}

TEST(tsortseqlist, sort_moves_value_and_key_with_seq) {
    auto list = std::make_unique<tsortseqlist>();
    list->add_keyed(10, 5.5f);
    list->add_keyed(20, -2.0f);
    list->add_keyed(30, 7.25f);
    list->sort(false);
    // -2.0 was added second, so its seq 2 and key 20 must travel with it to position 1.
    const tsortseqnode first = list->get(1);
    EXPECT_EQ(first.seq, 2);
    EXPECT_EQ(first.key, 20);
    EXPECT_EQ(first.value, -2.0f);
    EXPECT_EQ(list->get(3).key, 30);
}

TEST(tsortseqlist, compares_in_single_precision) {
    // Distinct as doubles, equal once stored as single: the tie keeps the insertion order.
    auto list = std::make_unique<tsortseqlist>();
    // Floats just above 1 are about 1.2e-7 apart, so 1.00000001 rounds to exactly 1.0f.
    list->add(static_cast<float>(1.00000001));
    list->add(static_cast<float>(1.0));
    list->sort(false);
    EXPECT_EQ(seqs(*list), (std::vector<int32_t>{1, 2}));
}

TEST(tsortseqlist, large_list_matches_a_stable_reference_order) {
    // Many ties over a full list, sorted both ways: the result must be the stable order.
    auto list = std::make_unique<tsortseqlist>();
    // 7919 leaves 1 when divided by 37, so the values run from 0 to 36 over and over: 2000 entries
    // share 37 values, and each value occurs 54 or 55 times.
    for (int32_t i = 0; i < tsortseqlist::capacity; ++i) list->add_keyed(i, static_cast<float>((i * 7919) % 37));
    for (bool descending : {false, true}) {
        // Each direction starts from the unsorted list, so the second sort does not work on the
        // output of the first.
        auto copy = std::make_unique<tsortseqlist>(*list);
        copy->sort(descending);
        for (int32_t i = 1; i < copy->count(); ++i) {
            const tsortseqnode a = copy->get(i);
            const tsortseqnode b = copy->get(i + 1);
            if (a.value == b.value) {
                EXPECT_LT(a.seq, b.seq) << "tie out of order at " << i;
            } else {
                // The values differ here, so a.value > b.value must hold exactly when the order is
                // descending.
                EXPECT_EQ(descending, a.value > b.value) << "misordered at " << i;
            }
            // Key i was added as entry i + 1, so this shows that key and seq moved together.
            EXPECT_EQ(a.key, a.seq - 1);
        }
    }
}

TEST(tsortseqlist, nan_values_give_the_bubble_sort_outcome) {
    // NaN compares false both ways, so only the exact adjacent-swap procedure fixes the result.
    auto list = std::make_unique<tsortseqlist>();
    fill(*list, {3.0f, std::numeric_limits<float>::quiet_NaN(), 2.0f, 1.0f});
    list->sort(false);
    // 3 against NaN and NaN against 2 do not swap, but 2 and 1 do, giving 3, NaN, 1, 2. NaN acts
    // as a wall: 3 stays in front of it although smaller values follow.
    EXPECT_EQ(seqs(*list), (std::vector<int32_t>{1, 2, 4, 3}));
}

TEST(tsortseqlist, short_and_sorted_lists_are_unchanged) {
    auto list = std::make_unique<tsortseqlist>();
    list->sort(false);
    EXPECT_EQ(list->count(), 0);
    list->add(4.0f);
    list->sort(true);
    EXPECT_EQ(seqs(*list), (std::vector<int32_t>{1}));
    // The two 2.0 entries check that a sort swaps only on a strict difference, not on equality.
    fill(*list, {1.0f, 2.0f, 2.0f, 3.0f});
    list->sort(false);
    EXPECT_EQ(seqs(*list), (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST(tsortseqlist, get_beyond_count_and_below_one) {
    auto list = std::make_unique<tsortseqlist>();
    list->add(8.0f);
    // One past the count, get answers with a node of -1 values instead of throwing; only an index
    // below 1 is an error.
    const tsortseqnode missing = list->get(2);
    EXPECT_EQ(missing.seq, -1);
    EXPECT_EQ(missing.value, -1.0f);
    EXPECT_THROW(list->get(0), range_error);
    EXPECT_THROW(list->get(-3), range_error);
}

TEST(tsortseqlist, clear_restarts_seq_and_add_keeps_the_old_key) {
    auto list = std::make_unique<tsortseqlist>();
    list->add_keyed(77, 1.0f);
    // clear resets the count and the numbering but does not wipe the slots, so code that reads
    // keys must fill them with add_keyed.
    list->clear();
    EXPECT_EQ(list->count(), 0);
    list->add(2.0f);
    EXPECT_EQ(list->get(1).seq, 1);
    EXPECT_EQ(list->get(1).key, 77);  // add leaves the slot's key as it was
}

TEST(tsortseqlist, holds_exactly_2000_entries) {
    auto list = std::make_unique<tsortseqlist>();
    for (int32_t i = 0; i < 2000; ++i) list->add(static_cast<float>(i));
    // Both ways of adding share the limit, and the refused calls must not move the count.
    EXPECT_THROW(list->add(1.0f), range_error);
    EXPECT_THROW(list->add_keyed(1, 1.0f), range_error);
    EXPECT_EQ(list->count(), 2000);
    EXPECT_EQ(list->get(2000).seq, 2000);
}

TEST(tseqlist, holds_exactly_2001_items) {
    auto list = std::make_unique<tseqlist>();
    // Storing i * 3 tells a value apart from its position: item 2001 is 6003.
    for (int32_t i = 1; i <= 2001; ++i) list->add(i * 3);
    EXPECT_THROW(list->add(0), range_error);
    EXPECT_EQ(list->count(), 2001);
    EXPECT_EQ(list->get(2001), 6003);
}

TEST(tseqlist, get_beyond_count_below_one_and_after_clear) {
    tseqlist list;
    list.add(-1);
    list.add(42);
    EXPECT_EQ(list.get(1), -1);
    EXPECT_EQ(list.get(2), 42);
    // -1 is also a value that can be stored, as get(1) shows, so a caller has to use count to
    // recognise a missing item.
    EXPECT_EQ(list.get(3), -1);
    EXPECT_THROW(list.get(0), range_error);
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.get(1), -1);
}

TEST(tdictionary, exact_lookup_first_pair_wins) {
    tdictionary d;
    d.add("&", 0);
    d.add(">", 1);
    d.add("ab", 5);
    // A second pair under the same text is accepted, but value_of goes on answering 5 from the
    // first.
    d.add("ab", 9);
    EXPECT_TRUE(d.contains(">"));
    EXPECT_EQ(d.value_of(">"), 1);
    EXPECT_EQ(d.value_of("ab"), 5);
    EXPECT_FALSE(d.contains("AB"));
    // Case counts, and a miss answers -1; contains is the way to tell a miss from a stored -1.
    EXPECT_EQ(d.value_of("AB"), -1);
    EXPECT_FALSE(d.contains("a"));
    EXPECT_FALSE(d.contains(""));
    EXPECT_TRUE(d.contains("&"));
}

TEST(tdictionary, holds_exactly_51_pairs) {
    tdictionary d;
    for (int32_t i = 0; i < 51; ++i) d.add(std::to_string(i), i);
    // The pairs 0 to 50 fill it. The refused one must leave neither a higher count nor a text that
    // can be found.
    EXPECT_THROW(d.add("x", 1), range_error);
    EXPECT_EQ(d.count(), 51);
    EXPECT_EQ(d.value_of("50"), 50);
    EXPECT_FALSE(d.contains("x"));
}

TEST(thash, starts_with_empty_slots_and_clear_flags) {
    auto h = std::make_unique<thash>();
    ASSERT_EQ(h->slots.size(), 1u << 20);
    ASSERT_EQ(h->flags.size(), 1u << 20);
    // ASSERT stops at the first bad slot, where EXPECT could report up to 1048576 failures.
    for (int32_t s : h->slots) ASSERT_EQ(s, -1);
    for (uint8_t f : h->flags) ASSERT_EQ(f, 0);
}

TEST(format_int_padded, pads_and_cuts_to_the_width) {
    struct row {
        int32_t n;
        int32_t width;
        bool blank;
        const char* expected;
    };
    // A number longer than the width loses its leading characters, so 1234 at width 3 gives 234,
    // and a width of 0 or less gives an empty text. The minus sign is padded and cut like a digit:
    // -5 at width 3 becomes 0-5, with the zero in front of the sign, and -123 at width 3 loses it.
    const row rows[] = {
        {5, 3, false, "005"}, {5, 3, true, "  5"},     {1234, 3, false, "234"},
        {0, 0, false, ""},    {7, -2, false, ""},      {-5, 3, false, "0-5"},
        {-5, 2, true, "-5"},  {-123, 3, false, "123"}, {2147483647, 12, false, "002147483647"},
        {0, 1, true, "0"},    {42, 2, false, "42"},
    };
    for (const row& r : rows) {
        EXPECT_EQ(format_int_padded(r.n, r.width, r.blank), r.expected)
            << r.n << " width " << r.width << (r.blank ? " blank" : " zero");
    }
}
