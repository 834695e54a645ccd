#include "core/store/condition_records.h"

#include <gtest/gtest.h>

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
    first.values[0] = 7;
    first.value_count = 1;
    for (int i = 2; i <= 300; ++i) list.entry(i).formula = "z_kd";
    EXPECT_EQ(first.formula, "z_hz");  // the reference is still the entry
    EXPECT_EQ(&first, &list.entry(1));
    // Entries past the count keep what was written (writers set every field they use).
    list.count = 0;
    EXPECT_EQ(list.entry(1).values[0], 7);
    // Reading an entry never written gives an empty one without making it.
    const tselfzb& view = list;
    EXPECT_EQ(view.entry(1500).value_count, 0);
    EXPECT_EQ(view.entry(1500).compiled, nullptr);
    EXPECT_EQ(list.entries_made(), 300);
}

TEST(condition_records, group_numbers_are_one_based) {
    tgroup_cond g;
    g.number(1) = 3;
    g.number(49) = 17;
    EXPECT_EQ(g.numbers[0], 3);
    EXPECT_EQ(g.numbers[48], 17);
    EXPECT_THROW(g.number(0), range_error);
    EXPECT_THROW(g.number(50), range_error);
}
