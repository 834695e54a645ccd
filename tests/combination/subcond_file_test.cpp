// The .lzh/.fzh condition files byte for byte, their round trips, damaged files refused whole, and
// the pair file of the second-zone page.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combination/condition_lines.h"
#include "combination/subcond_file.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/le_bytes.h"

namespace {

// Records count from 1. The pointer leads into the given string, so the string must outlive it,
// and nothing here checks that record r exists.
const uint8_t* record(const std::string& bytes, int r) {
    return reinterpret_cast<const uint8_t*>(bytes.data()) + static_cast<std::size_t>(r - 1) * subcond_record_size;
}

tselfzbnode entry(const std::string& formula, const std::string& caption, std::vector<int32_t> values,
                  uint8_t tolerance = 0) {
    tselfzbnode e;
    e.formula = formula;
    e.caption = caption;
    e.values.assign(values);
    e.tolerance = tolerance;
    return e;
}

class subcond_file_test : public ::testing::Test {
protected:
    // Flags use -1 for ticked and 0 for not, indexed by the number itself, so entry 0 stays
    // unused. Each test starts with 1 to 12 all ticked as optional and none fixed.
    void SetUp() override {
        for (int i = 1; i <= 12; ++i) optional[static_cast<std::size_t>(i)] = -1;
    }
    blue_page_state blue;
    sub_page_state sub;
    number_flags optional{}, fixed{};
    textra_value_sets sets;
    tselfzb customs;
};

TEST_F(subcond_file_test, empty_pages_give_the_fixed_records_and_an_empty_custom_record) {
    const std::string lzh = lzh_bytes(blue, sets, customs);
    // The size is 15 records of 8643 bytes: 14 for the page itself and one for the custom
    // conditions, which is written even when there are none.
    EXPECT_EQ(lzh.size(), 129'645u);
    // The first custom record holds the number of custom records at offset 407.
    EXPECT_EQ(get_le_i32(record(lzh, 15) + 407), 0);
    EXPECT_EQ(get_le_i32(record(lzh, 14) + 419), 0);  // total tolerance bounds always written
    EXPECT_EQ(get_le_i32(record(lzh, 14) + 423), 3);
    const std::string fzh = fzh_bytes(sub, optional, fixed, sets, customs, 1, 12);
    // This file has nine records of the same size, eight for the page and one for the custom
    // conditions.
    EXPECT_EQ(fzh.size(), 77'787u);
    // The ticked numbers are stored one after another as 4-byte values from offset 419, so number
    // 1 is at 415 + 4. The place after the twelfth is 0, as is the first place of record 2 when no
    // number is fixed.
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(get_le_i32(record(fzh, 1) + 415 + 4 * i), i);
    EXPECT_EQ(get_le_i32(record(fzh, 1) + 415 + 4 * 13), 0);
    EXPECT_EQ(get_le_i32(record(fzh, 2) + 419), 0);
    // Nothing else: every byte of record 3 (副号一 unticked) is zero.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record(fzh, 3)), subcond_record_size),
              std::string(subcond_record_size, '\0'));
}

TEST_F(subcond_file_test, a_long_formula_spans_records_of_200_bytes) {
    customs.append(entry(std::string(450, 'a'), "长公式", {0, 2}, 1));
    const std::string lzh = lzh_bytes(blue, sets, customs);
    // The 450 characters need three records of at most 200, which with the 14 page records makes
    // 17. The count at offset 407 is therefore 3 although there is just one condition.
    ASSERT_EQ(lzh.size(), 17 * subcond_record_size);
    EXPECT_EQ(get_le_i32(record(lzh, 15) + 407), 3);
    const std::size_t chunks[] = {200, 200, 50};
    // The flag is 1 as long as the formula goes on in the next record, so the last piece carries
    // 0.
    const uint8_t more[] = {1, 1, 0};
    for (int i = 0; i < 3; ++i) {
        const subcond_record r = decode_subcond_record(record(lzh, 15 + i));
        EXPECT_EQ(r.chunk.size(), chunks[i]);
        EXPECT_EQ(r.more, more[i]);
    }
    // Caption, values and tolerance are read from the record that ends the formula. A set
    // tolerance is stored as -1 and comes back as 1.
    const subcond_record last = decode_subcond_record(record(lzh, 17));
    EXPECT_EQ(last.caption, "\xB3\xA4\xB9\xAB\xCA\xBD");  // 长公式 in GBK
    EXPECT_EQ(last.value_count, 2);
    EXPECT_EQ(last.values[1], 2);
    EXPECT_EQ(last.tolerance, -1);

    const blue_file_content back = read_lzh(lzh, blue_page_state{}, 16, "a.lzh");
    ASSERT_EQ(back.customs.size(), 1u);
    EXPECT_EQ(back.customs[0].formula, std::string(450, 'a'));
    EXPECT_EQ(back.customs[0].tolerance, 1);
    EXPECT_EQ(indicator_condition_line(back.customs[0], custom_line_form::loaded), "长公式  容错  取值：0 2 ");
}

TEST_F(subcond_file_test, the_blue_page_comes_back_as_saved) {
    blue.set_choice(1, true);
    blue.choices[1].choice = 1;
    blue.choices[1].tolerance = true;
    blue.set_value_set(3, true);
    sets[3] = {0, 2, 5};
    blue.set_mean(0, true, 16);
    blue.means[0].from = "5";
    blue.means[0].to = "6.5";
    blue.total = {true, "1", "2"};
    // Both formulas fit into one record each, so the file has 14 + 2 records. The first one has no
    // caption, and its line shows the formula instead.
    customs.append(entry("f_num1%2", "", {1}));
    customs.append(entry("f_num1%3", "c", {}));
    const std::string lzh = lzh_bytes(blue, sets, customs);
    EXPECT_EQ(lzh.size(), 16 * subcond_record_size);
    EXPECT_EQ(get_le_i32(record(lzh, 15) + 407), 2);

    // Reading starts from a fresh page, so whatever is set in the result came from the file and
    // not from the state that was saved.
    const blue_file_content back = read_lzh(lzh, blue_page_state{}, 16, "a.lzh");
    EXPECT_TRUE(back.page.choices[1].on);
    EXPECT_EQ(back.page.choices[1].choice, 1);
    EXPECT_TRUE(back.page.choices[1].tolerance);
    EXPECT_FALSE(back.page.choices[0].on);
    EXPECT_TRUE(back.set_loaded[3]);
    EXPECT_EQ(back.sets[3], (value_list{0, 2, 5}));
    // set_loaded tells a set that the file brought from one it did not, so an empty set is not
    // mistaken for a loaded one.
    EXPECT_FALSE(back.set_loaded[0]);
    EXPECT_EQ(back.page.means[0].from, "5");
    EXPECT_EQ(back.page.means[0].to, "6.5");
    EXPECT_TRUE(back.page.total.on);
    EXPECT_EQ(back.page.total.to, "2");
    ASSERT_EQ(back.customs.size(), 2u);
    EXPECT_EQ(indicator_condition_line(back.customs[0], custom_line_form::loaded), "f_num1%2  取值：1 ");
    EXPECT_EQ(back.customs[1].caption, "c");

    // The bounds are kept as text until the file is written. One that is no number stops the
    // writing with an exception, so no bytes are returned.
    blue.means[0].to = "六";
    EXPECT_THROW(lzh_bytes(blue, sets, customs), conversion_error);
}

TEST_F(subcond_file_test, the_second_zone_page_comes_back_as_saved) {
    // Unticking 7 to 12 leaves 1 to 6 as optional numbers, which is what the memo must list after
    // the round trip.
    for (int i = 7; i <= 12; ++i) optional[static_cast<std::size_t>(i)] = 0;
    fixed[5] = -1;
    sub.set_condition(3, true);
    sets[3] = {13};
    const std::string fzh = fzh_bytes(sub, optional, fixed, sets, customs, 1, 12);
    const sub_file_content back = read_fzh(fzh, sub_page_state{}, 1, 12, "b.fzh");
    EXPECT_EQ(number_memo(flagged_numbers(back.optional, 12)), "01 02 03 04 05 06 ");
    EXPECT_EQ(flagged_numbers(back.fixed, 12), (std::vector<uint8_t>{5}));
    EXPECT_TRUE(back.page.conds[3].on);
    EXPECT_EQ(back.sets[3], (value_list{13}));
    EXPECT_TRUE(back.customs.empty());
}

TEST_F(subcond_file_test, damaged_files_are_refused_whole) {
    customs.append(entry("f_num1", "", {1}));
    const std::string good = lzh_bytes(blue, sets, customs);
    // One byte short, the page records without a custom record, one byte too many, and an empty
    // file: the length alone has to rule these out.
    std::vector<std::string> bad{good.substr(0, good.size() - 1), good.substr(0, 14 * subcond_record_size), good + "x",
                                 ""};
    std::string count_past = good;
    // The file has one custom record but now claims two, so the length no longer agrees with the
    // count. The 14 × record size skips the page records to reach record 15.
    put_le_i32(reinterpret_cast<uint8_t*>(count_past.data()) + 14 * subcond_record_size + 407, 2);
    bad.push_back(count_past);
    std::string negative = good;
    // A negative count must be refused too, before it is used to work out a length.
    put_le_i32(reinterpret_cast<uint8_t*>(negative.data()) + 14 * subcond_record_size + 407, -1);
    bad.push_back(negative);
    std::string values_past = good;
    put_le_i32(reinterpret_cast<uint8_t*>(values_past.data()) + 8619, 2002);
    bad.push_back(values_past);
    std::string choice_past = good;
    put_le_i32(reinterpret_cast<uint8_t*>(choice_past.data()) + 411, -1);
    put_le_i32(reinterpret_cast<uint8_t*>(choice_past.data()) + 419, 7);
    bad.push_back(choice_past);
    for (const std::string& b : bad) EXPECT_THROW(read_lzh(b, blue_page_state{}, 16, "bad.lzh"), io_error) << b.size();
    // Eight records are the second-zone page without its custom record, one fewer than the
    // smallest file that is written.
    EXPECT_THROW(read_fzh(good.substr(0, 8 * subcond_record_size), sub_page_state{}, 1, 12, "bad.fzh"), io_error);
}

TEST(subcond_file_names, the_extension_is_appended_unless_the_name_holds_it) {
    EXPECT_EQ(with_extension("/d/a", ".lzh"), "/d/a.lzh");
    // The extension counts as present anywhere in the name, not just at its end, so a .bak copy
    // gets nothing appended.
    EXPECT_EQ(with_extension("/d/a.lzh.bak", ".lzh"), "/d/a.lzh.bak");
    EXPECT_EQ(with_extension("/d/a.fzh", ".fzh"), "/d/a.fzh");
}

TEST(pair_file, reads_two_numbers_a_line_and_writes_two_digits) {
    // The first two numbers of a line count and words after them are ignored. The empty line adds
    // no pair.
    const pair_file_content read = read_pair_file_text("3 11\r\n04 09 extra words\r\n\r\n");
    ASSERT_EQ(read.pairs.size(), 2u);
    EXPECT_EQ(read.pairs[0], (textra_result{3, 11}));
    EXPECT_EQ(read.pairs[1], (textra_result{4, 9}));
    EXPECT_EQ(pair_file_text(read.pairs, 2), "03 11 \r\n04 09 \r\n");
    EXPECT_THROW(read_pair_file_text("3 x\r\n"), conversion_error);
    // 300 is a proper number but too large for an entry, hence a range_error and not the
    // conversion_error that the x gives.
    EXPECT_THROW(read_pair_file_text("3 300\r\n"), range_error);

    std::string many;
    for (int i = 0; i < 1200; ++i) many += "1 2\r\n";
    const pair_file_content capped = read_pair_file_text(many);
    // Pairs past 1176 are dropped and the flag reports it; a file that is too long does not throw.
    EXPECT_EQ(capped.pairs.size(), 1176u);
    EXPECT_TRUE(capped.truncated);
}

}  // namespace
