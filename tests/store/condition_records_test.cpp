/*
 * Checks the fixed-capacity lists of condition records and the value lists that the records carry.
 * Lists and group numbers are addressed from 1, and an index outside the capacity throws
 * range_error, while append on a full list returns false instead. A reference taken from entry has
 * to survive later additions, and lowering count hides entries without wiping them. A value list
 * owns its values, so copying, moving or a refused assign must not disturb another list or the old
 * contents.
 */
#include "store/condition_records.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/errors.h"

TEST(condition_records, lists_hold_their_capacity_and_refuse_beyond) {
    tselfzb list;
    EXPECT_THROW(list.entry(0), range_error);
    EXPECT_THROW(list.entry(2001), range_error);
    tselfzbnode& last = list.entry(2000);
    last.caption = "末条";
    EXPECT_EQ(list[2000].caption, "末条");

    tnumber_group_list groups;
    EXPECT_NO_THROW(groups.entry(1000));
    EXPECT_THROW(groups.entry(1001), range_error);
    ttail_group_list tails;
    EXPECT_NO_THROW(tails.entry(500));
    EXPECT_THROW(tails.entry(501), range_error);
}

TEST(condition_records, entries_stay_put_while_others_are_added) {
    tselfzb list;
    tselfzbnode& first = list.entry(1);
    first.formula = "z_hz";
    first.values = {7};
    // Makes 299 more entries, enough that storage which moved its elements while growing would
    // leave first dangling.
    for (int i = 2; i <= 300; ++i) list.entry(i).formula = "z_kd";
    EXPECT_EQ(first.formula, "z_hz");  // the reference is still the entry
    EXPECT_EQ(&first, &list.entry(1));
    // Entries past the count keep what was written (writers set every field they use).
    list.count = 0;
    EXPECT_EQ(list.entry(1).values[0], 7);
    // Reading an entry never written gives an empty one without making it.
    const tselfzb& view = list;
    EXPECT_EQ(view.entry(1500).value_count(), 0);
    // These are entries 1 to 300, made by the writable calls above; setting count to 0 did not
    // lower the figure.
    EXPECT_EQ(list.entries_made(), 300);
}

TEST(condition_records, group_numbers_are_one_based) {
    tgroup_cond g;
    // Number n lives at index n - 1, so the last one, 49, lands in numbers[48].
    g.number(1) = 3;
    g.number(49) = 17;
    EXPECT_EQ(g.numbers[0], 3);
    EXPECT_EQ(g.numbers[48], 17);
    EXPECT_THROW(g.number(0), range_error);
    EXPECT_THROW(g.number(50), range_error);
}

TEST(condition_records, a_full_list_refuses_an_append_and_stays_as_it_was) {
    ttail_group_list tails;
    tgroup_cond g;
    g.number(1) = 3;
    g.hit_counts = {1};
    for (int i = 1; i <= ttail_group_list::capacity; ++i) ASSERT_TRUE(tails.append(g));
    // Makes the last entry differ from g, so a refused append that still overwrote slot 500 would
    // show as 3 instead of 7.
    tails[500].number(1) = 7;
    EXPECT_TRUE(tails.full());
    EXPECT_FALSE(tails.append(g));
    EXPECT_EQ(tails.count, 500);
    EXPECT_EQ(tails[500].number(1), 7);
}

TEST(value_lists, keep_order_and_duplicates_and_grow_to_2001_values) {
    value_list v;
    // Multiples of 7 are stored as 5, which spreads duplicates through the list; index 2000 keeps
    // its own value because 2000 % 7 is 5.
    for (int32_t i = 0; i < value_list::max_values; ++i) v.push_back(i % 7 == 0 ? 5 : i);
    EXPECT_EQ(v.size(), 2001);
    EXPECT_EQ(v[0], 5);
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(v[2000], 2000);
    EXPECT_THROW(v.push_back(1), range_error);
    EXPECT_EQ(v.size(), 2001);
    EXPECT_THROW(static_cast<void>(v.at(2001)), range_error);

    const value_list copy = v;  // a deep copy: the entries of two lists never share values
    v.assign(std::vector<int32_t>{9, 9});
    EXPECT_EQ(copy.size(), 2001);
    EXPECT_EQ(copy[2000], 2000);
    EXPECT_EQ(v, (value_list{9, 9}));
    EXPECT_TRUE(v.contains(9));
    EXPECT_FALSE(v.contains(5));

    value_list moved = std::move(v);
    EXPECT_EQ(moved, (value_list{9, 9}));
    // One value over the limit. The size has to be checked before the list is touched, since the
    // old {9, 9} must remain.
    const std::vector<int32_t> too_many(2002, 1);
    EXPECT_THROW(moved.assign(too_many), range_error);
    EXPECT_EQ(moved, (value_list{9, 9}));
}
