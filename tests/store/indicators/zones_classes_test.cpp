// Zone partitions, number classes, caption numerals, shape codes and labels, three-value shapes.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "store/lottery_types.h"
#include "store/indicators/number_classes.h"
#include "store/indicators/shape_codes.h"
#include "store/indicators/zones.h"
#include "platform/errors.h"

namespace {

// Copies the bounds out so that a whole table compares with one EXPECT_EQ. They belong to the
// range main_min and main_max held at the last build_zone_tables call.
std::vector<int32_t> zone_bounds_vector(int32_t k) {
    const auto b = zone_bounds(k);
    return {b.begin(), b.end()};
}

// k zones need k + 1 bounds: bounds[0] is low - 1, and bounds[i] is the last number of zone i. Two
// zones of 1..16 give {0, 8, 16}, that is 1..8 and 9..16. A negative k would turn into a huge size
// in the cast, so the bad counts are tested on an array instead.
std::vector<int32_t> partition(int32_t k, int32_t low, int32_t high) {
    std::vector<int32_t> bounds(static_cast<std::size_t>(k) + 1);
    partition_range(k, low, high, bounds);
    return bounds;
}

TEST(partition_range_test, last_zones_take_the_extra_numbers) {
    struct split {
        int32_t k, low, high;
        std::vector<int32_t> bounds;
    };
    // Each zone gets the whole quotient and the last ones take one more each. The ten numbers 0..9
    // in 4 zones leave 2 over, so the sizes are 2, 2, 3, 3 and the bounds run -1, 1, 3, 6, 9. With
    // 5 zones for 3 numbers the quotient is 0: the first two zones stay empty, which shows as a
    // repeated bound.
    for (const auto& c : std::vector<split>{{2, 1, 16, {0, 8, 16}},
                                            {4, 0, 9, {-1, 1, 3, 6, 9}},
                                            {3, 1, 33, {0, 11, 22, 33}},
                                            {3, 1, 35, {0, 11, 23, 35}},
                                            {2, 1, 33, {0, 16, 33}},
                                            {5, 1, 3, {0, 0, 0, 1, 2, 3}},
                                            {1, 1, 49, {0, 49}}}) {
        EXPECT_EQ(partition(c.k, c.low, c.high), c.bounds) << c.k << " zones of " << c.low << ".." << c.high;
    }
}

TEST(partition_range_test, bad_zone_counts) {
    // The sevens mark elements that were not written. Four elements are enough for three zones, so
    // four zones must be refused.
    std::array<int32_t, 4> bounds{7, 7, 7, 7};
    EXPECT_THROW(partition_range(0, 1, 33, bounds), division_error);
    EXPECT_THROW(partition_range(4, 1, 33, bounds), range_error);
    EXPECT_EQ(bounds, (std::array<int32_t, 4>{7, 7, 7, 7}));  // nothing written before the error
    // A negative count is no error: low - 1 = 0 is stored and no zone follows.
    partition_range(-2, 1, 33, bounds);
    EXPECT_EQ(bounds, (std::array<int32_t, 4>{0, 7, 7, 7}));  // bounds[0] only
    // This range holds 2^32 numbers and its low - 1 lies below INT_MIN, so 32-bit arithmetic has
    // to report it.
    EXPECT_THROW(partition_range(2, INT_MIN, INT_MAX, bounds), overflow_error);
}

// The zone tables and the main range are globals, so the fixture saves the range and leaves both
// as other tests expect them.
class zone_tables_test : public ::testing::Test {
protected:
    void SetUp() override {
        saved_min_ = main_min;
        saved_max_ = main_max;
    }
    void TearDown() override {
        main_min = saved_min_;
        main_max = saved_max_;
        // Has to follow the two assignments, since the tables are computed from them; otherwise
        // later tests would read the bounds of 0..9.
        build_zone_tables();
    }

private:
    int saved_min_ = 0, saved_max_ = 0;
};

TEST_F(zone_tables_test, built_from_the_main_range) {
    main_min = 1;
    main_max = 33;
    build_zone_tables();
    EXPECT_EQ(zone_bounds_vector(2), (std::vector<int32_t>{0, 16, 33}));
    EXPECT_EQ(zone_bounds_vector(3), (std::vector<int32_t>{0, 11, 22, 33}));
    EXPECT_EQ(zone_bounds(15).front(), 0);
    EXPECT_EQ(zone_bounds(15)[1], 2);  // 33 = 15 * 2 + 3: the last three zones hold 3 numbers
    // Twelve zones of 2 end at 24, and the thirteenth, the first of the larger ones, ends at 27.
    EXPECT_EQ(zone_bounds(15)[13], 27);
    // Whatever the remainder, the last bound must be main_max, or the highest numbers would belong
    // to no zone.
    for (int32_t k = 2; k <= 15; ++k) {
        const auto bounds = zone_bounds(k);
        ASSERT_EQ(bounds.size(), static_cast<std::size_t>(k) + 1);
        EXPECT_EQ(bounds.back(), 33) << k;
    }
    // Tables exist for 2 to 15 zones; the counts just outside are refused.
    EXPECT_THROW(zone_bounds(1), range_error);
    EXPECT_THROW(zone_bounds(16), range_error);

    // A second build must replace the first one's bounds. Starting at 0 also shows that the first
    // bound follows main_min and drops to -1.
    main_min = 0;
    main_max = 9;
    build_zone_tables();
    EXPECT_EQ(zone_bounds_vector(4), (std::vector<int32_t>{-1, 1, 3, 6, 9}));
    EXPECT_EQ(zone_bounds_vector(2), (std::vector<int32_t>{-1, 4, 9}));
}

// Classes and their members both count from 1, so element 0 is skipped; member_count tells how
// much of the fixed array is in use.
std::vector<int32_t> members(int32_t c) {
    const auto& cls = number_classes().classes[static_cast<std::size_t>(c)];
    return {cls.members.begin() + 1, cls.members.begin() + 1 + cls.member_count};
}

TEST(number_classes_test, remainder_classes_and_their_order) {
    // Mode 3 sorts by remainder: class 1 holds remainder 0, class 2 remainder 1 and class 3
    // remainder 2.
    build_number_classes(3, 1, 10);
    ASSERT_EQ(number_classes().class_count, 3);
    EXPECT_EQ(members(1), (std::vector<int32_t>{3, 6, 9}));
    EXPECT_EQ(members(2), (std::vector<int32_t>{1, 4, 7, 10}));
    EXPECT_EQ(members(3), (std::vector<int32_t>{2, 5, 8}));
    // The totals are cumulative: 3 members, then 3 + 4 = 7, then 7 + 3 = 10. The last one is the
    // count of all classified numbers.
    EXPECT_EQ(number_classes().class_totals[1], 3);
    EXPECT_EQ(number_classes().class_totals[2], 7);
    EXPECT_EQ(number_classes().class_totals[3], 10);
    // Positions run through the classes one after another. Position 4 is past the first total of
    // 3, so it is the first member of class 2, the number 1.
    std::vector<int32_t> order;
    for (int32_t pos = 1; pos <= 10; ++pos) order.push_back(class_order_number(pos));
    EXPECT_EQ(order, (std::vector<int32_t>{3, 6, 9, 1, 4, 7, 10, 2, 5, 8}));
    // Valid positions go from 1 to the last total, here 10.
    EXPECT_THROW(class_order_number(0), range_error);
    EXPECT_THROW(class_order_number(11), range_error);
}

TEST(number_classes_test, modes_all_prime_and_none) {
    // Mode 1 makes two classes, primes first and the rest second. The number 1 is counted with the
    // primes.
    build_number_classes(1, 1, 6);
    ASSERT_EQ(number_classes().class_count, 2);
    EXPECT_EQ(members(1), (std::vector<int32_t>{1, 2, 3, 5}));
    EXPECT_EQ(members(2), (std::vector<int32_t>{4, 6}));

    build_number_classes(1, -2, 2);  // negatives and 0 are composite
    EXPECT_EQ(members(1), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(members(2), (std::vector<int32_t>{-2, -1, 0}));

    // Mode 0 puts the whole range into one class in ascending order, so position 10 of 0..9 is 9.
    build_number_classes(0, 0, 9);
    ASSERT_EQ(number_classes().class_count, 1);
    EXPECT_EQ(class_order_number(10), 9);
    EXPECT_EQ(number_classes().classes[2].member_count, 0);  // the earlier build is cleared

    // Twenty remainders with two numbers each. Position 40 is the second member of class 20, which
    // holds remainder 19, hence 39.
    build_number_classes(20, 1, 40);
    EXPECT_EQ(number_classes().class_count, 20);
    EXPECT_EQ(members(1), (std::vector<int32_t>{20, 40}));
    EXPECT_EQ(class_order_number(40), 39);

    // Modes above 20 build no classes. The position lookup then answers 1 even for -3, where a
    // built table throws range_error.
    for (uint8_t mode : {21, 255}) {
        build_number_classes(mode, 1, 10);
        EXPECT_EQ(number_classes().class_count, 0);
        EXPECT_EQ(class_order_number(5), 1);
        EXPECT_EQ(class_order_number(-3), 1);
    }
}

TEST(number_classes_test, capacity_and_negative_remainders) {
    // A class holds at most 2000 members. The limit is per class and not on the range: 0..3999 in
    // mode 2 gives 2000 even and 2000 odd numbers and fits, while 0..4001 gives 2001 of each.
    build_number_classes(0, 1, 2000);
    EXPECT_EQ(number_classes().class_totals[1], 2000);
    EXPECT_THROW(build_number_classes(0, 1, 2001), range_error);
    EXPECT_THROW(build_number_classes(2, 0, 4001), range_error);
    EXPECT_NO_THROW(build_number_classes(2, 0, 3999));
    // In C++ -1 % 3 is -1, which matches no class, so a remainder mode refuses a negative number
    // that the prime mode accepts.
    EXPECT_THROW(build_number_classes(3, -1, 10), range_error);
    EXPECT_NO_THROW(build_number_classes(3, -1, -5));  // an empty range has nothing to classify
    EXPECT_EQ(number_classes().class_count, 3);
    EXPECT_EQ(number_classes().class_totals[3], 0);
}

TEST(chinese_numeral_test, numerals_zero_to_fifteen) {
    const std::vector<std::string> expected{"0",  "一", "二", "三",   "四",   "五",   "六",   "七",
                                            "八", "九", "十", "十一", "十二", "十三", "十四", "十五"};
    // The text starts as "x" to show that a numeral replaces it and is not appended.
    for (uint8_t n = 0; n < expected.size(); ++n) {
        std::string text = "x";
        chinese_numeral(n, text);
        EXPECT_EQ(text, expected[n]) << int(n);
    }
    // Above 15 there is no numeral, and the caller's text must stay as it was.
    for (uint8_t n : {16, 255}) {
        std::string text = "原样";
        chinese_numeral(n, text);
        EXPECT_EQ(text, "原样");
    }
}

TEST(shape_codes_test, code_tables_list_the_sorted_codes) {
    // Sorted pairs/triples of attribute values 0..m-1 read as decimals, ascending.
    auto codes = [](int values, int size) {
        // b starts at a and c at b, so each combination appears once, with its digits in ascending
        // order. Three values in pairs give 0, 1, 2, 11, 12, 22; leading zeros vanish because the
        // codes are plain integers.
        std::vector<int> out;
        for (int a = 0; a < values; ++a)
            for (int b = a; b < values; ++b) {
                if (size == 2) {
                    out.push_back(a * 10 + b);
                    continue;
                }
                for (int c = b; c < values; ++c) out.push_back(a * 100 + b * 10 + c);
            }
        return out;
    };
    EXPECT_EQ(std::vector<int>(pair_codes_2.begin(), pair_codes_2.end()), codes(2, 2));
    EXPECT_EQ(std::vector<int>(pair_codes_3.begin(), pair_codes_3.end()), codes(3, 2));
    EXPECT_EQ(std::vector<int>(triple_codes_2.begin(), triple_codes_2.end()), codes(2, 3));
    EXPECT_EQ(std::vector<int>(triple_codes_3.begin(), triple_codes_3.end()), codes(3, 3));
    // The fifth code, counting from index 0: 0, 1, 2, 11, 12.
    EXPECT_EQ(pair_codes_3[4], 12);
}

// Builds the four label tables of an attribute by the naming rules, independently of the tables.
struct built_tables {
    std::vector<std::string> labels2, counts2, labels3, counts3;
};

// The label tables list ordered picks with the first value changing slowest, while the count
// tables list each unordered pick once, in the order of the shape codes. Three labels give 9 pairs
// and 27 triples, but only 6 and 10 counts.
built_tables build_by_rule(const std::vector<std::string>& labels, bool road) {
    const int m = static_cast<int>(labels.size());
    built_tables t;
    for (int a = 0; a < m; ++a)
        for (int b = 0; b < m; ++b) {
            t.labels2.push_back(labels[a] + labels[b]);
            for (int c = 0; c < m; ++c) t.labels3.push_back(labels[a] + labels[b] + labels[c]);
        }
    const char* count_words[] = {"", "一", "两", "三"};
    // Counts how often each label was picked and names them in label order, leaving out those with
    // none. For 奇 and 偶 the pick {0, 0, 1} becomes 两奇一偶; with road set, 路 follows each label, as
    // in 两0路.
    auto describe = [&](const std::vector<int>& picked) {
        std::string text;
        for (int l = 0; l < m; ++l) {
            int n = 0;
            for (int p : picked) n += p == l;
            if (n > 0) text += count_words[n] + labels[l] + (road ? "路" : "");
        }
        return text;
    };
    for (int a = 0; a < m; ++a)
        for (int b = a; b < m; ++b) {
            t.counts2.push_back(describe({a, b}));
            for (int c = b; c < m; ++c) t.counts3.push_back(describe({a, b, c}));
        }
    return t;
}

// Turns the tables' views into strings, the type build_by_rule produces, so the two sides compare
// directly.
std::vector<std::string> strings(std::span<const std::string_view> table) { return {table.begin(), table.end()}; }

TEST(shape_codes_test, label_tables_follow_the_naming_rules) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> attributes{
        {"jo", {"奇", "偶"}},        {"zh", {"质", "合"}},        {"dx", {"大", "小"}},
        {"dzx", {"大", "中", "小"}}, {"012l", {"0", "1", "2"}},   {"fgz", {"复", "隔", "中"}},
        {"lgc", {"邻", "孤", "传"}}, {"yy", {"阴", "阳"}},        {"sj", {"升", "降"}},
        {"spj", {"升", "平", "降"}}, {"lwr", {"冷", "温", "热"}}, {"sxp", {"上", "下", "平"}}};
    // The tables are matched by position, so the list above must keep their order. A differing
    // count stops here, before an index could run past the shorter one.
    ASSERT_EQ(attribute_label_tables.size(), attributes.size());
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        const auto& [name, labels] = attributes[i];
        const auto& tables = attribute_label_tables[i];
        EXPECT_EQ(tables.short_name, name);
        const built_tables expected = build_by_rule(labels, name == "012l");
        EXPECT_EQ(strings(tables.labels2), expected.labels2) << name;
        EXPECT_EQ(strings(tables.counts2), expected.counts2) << name;
        EXPECT_EQ(strings(tables.labels3), expected.labels3) << name;
        EXPECT_EQ(strings(tables.counts3), expected.counts3) << name;
        // The count tables are indexed by the shape number of the code tables.
        EXPECT_EQ(tables.counts2.size(), labels.size() == 2 ? pair_codes_2.size() : pair_codes_3.size());
        EXPECT_EQ(tables.counts3.size(), labels.size() == 2 ? triple_codes_2.size() : triple_codes_3.size());
    }
    // Entries as written out for the system's captions.
    EXPECT_EQ(strings(labels2_jo), (std::vector<std::string>{"奇奇", "奇偶", "偶奇", "偶偶"}));
    EXPECT_EQ(strings(counts2_012l),
              (std::vector<std::string>{"两0路", "一0路一1路", "一0路一2路", "两1路", "一1路一2路", "两2路"}));
    EXPECT_EQ(strings(counts3_dzx),
              (std::vector<std::string>{"三大", "两大一中", "两大一小", "一大两中", "一大一中一小", "一大两小", "三中",
                                        "两中一小", "一中两小", "三小"}));
    EXPECT_EQ(labels3_dzx.front(), "大大大");
    // Index 3 is 0 * 9 + 1 * 3 + 0, the pick 大, 中, 大.
    EXPECT_EQ(labels3_dzx[3], "大中大");
    EXPECT_EQ(labels3_dzx.back(), "小小小");
    // Index 1 belongs to code 001: two of the first label and one of the second.
    EXPECT_EQ(counts3_jo[1], "两奇一偶");
    EXPECT_EQ(predict_method_names[2], "智算");
}

// Some of the values below pin down a rule. The distinct gaps are taken over all three pairs: {1,
// 3, 5} has 2, 2 and 4, so 2 different ones. The integer mean cuts toward zero, -7 / 3 being -2,
// and the tail of a negative sum keeps its sign, so -6 stays -6.
TEST(shape3_test, worked_values) {
    using shape_fn = int32_t (*)(std::span<const int32_t>);
    struct shape_case {
        const char* name;
        shape_fn fn;
        std::array<int32_t, 3> values;
        int32_t expected;
    };
    // clang-format off
    for (const auto& c : std::vector<shape_case>{
             {"gap_diff", shape3_gap_diff, {1, 4, 6}, 1},
             {"gap_diff", shape3_gap_diff, {9, 0, 9}, 0},
             {"weighted_sum", shape3_weighted_sum, {1, 2, 3}, 14},
             {"distinct_gaps", shape3_distinct_gaps, {1, 3, 5}, 2},
             {"distinct_gaps", shape3_distinct_gaps, {2, 2, 2}, 1},
             {"distinct_gaps", shape3_distinct_gaps, {1, 2, 4}, 3},
             {"distinct_gaps", shape3_distinct_gaps, {5, 5, 1}, 2},
             {"span", shape3_span, {7, 2, 5}, 5},
             {"max_gap", shape3_max_gap, {1, 2, 8}, 6},
             {"max_gap", shape3_max_gap, {5, 6, 0}, 14},
             {"int_mean", shape3_int_mean, {1, 2, 4}, 2},
             {"int_mean", shape3_int_mean, {-1, -2, -4}, -2},
             {"max", shape3_max, {3, 9, 1}, 9},
             {"min", shape3_min, {3, 9, 1}, 1},
             {"nearest_mean", shape3_nearest_mean, {1, 2, 3}, 2},
             {"nearest_mean", shape3_nearest_mean, {1, 3, 5}, 3},
             {"nearest_mean", shape3_nearest_mean, {0, 0, 9}, 0},
             {"nearest_mean", shape3_nearest_mean, {1, 1, 2}, 1},   // mean 1.3: a and b tie, b wins
             {"nearest_mean", shape3_nearest_mean, {2, 9, 9}, 9},   // mean 6.7: b and c tie, c wins
             {"nearest_mean", shape3_nearest_mean, {4, 0, 9}, 4},   // mean 4.3: a strictly nearest
             {"sum", shape3_sum, {4, 5, 9}, 18},
             {"sum_tail", shape3_sum_tail, {4, 5, 9}, 8},
             {"sum_tail", shape3_sum_tail, {-1, -2, -3}, -6}}) {
        // clang-format on
        EXPECT_EQ(c.fn(c.values), c.expected) << c.name << " " << ::testing::PrintToString(c.values);
    }
}

TEST(shape3_test, short_arrays_and_overflow) {
    const std::array<int32_t, 2> two{1, 2};
    // Each function needs three values and must refuse a shorter span before reading the third.
    for (auto fn : {shape3_gap_diff, shape3_weighted_sum, shape3_distinct_gaps, shape3_span, shape3_max_gap,
                    shape3_int_mean, shape3_max, shape3_nearest_mean, shape3_min, shape3_sum, shape3_sum_tail}) {
        EXPECT_THROW(fn(two), range_error);
    }
    const std::array<int32_t, 4> longer{1, 2, 3, 100};  // only the first three count
    EXPECT_EQ(shape3_sum(longer), 6);
    // INT_MAX + 1 already leaves the 32-bit range, although the third value is 0.
    const std::array<int32_t, 3> big{INT_MAX, 1, 0};
    EXPECT_THROW(shape3_sum(big), overflow_error);
    EXPECT_THROW(shape3_weighted_sum(big), overflow_error);
    EXPECT_THROW(shape3_max_gap(big), overflow_error);
    // The distance from INT_MIN to 0 is 2^31, one more than INT_MAX, so even a single gap
    // overflows here.
    const std::array<int32_t, 3> wide{INT_MIN, 0, INT_MAX};
    EXPECT_THROW(shape3_span(wide), overflow_error);
    EXPECT_THROW(shape3_gap_diff(wide), overflow_error);
}

}  // namespace
