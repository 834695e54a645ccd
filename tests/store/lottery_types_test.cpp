/*
 * Checks how the 21 lottery types pass between the lottery_types table and database/cps.typ, what
 * the current type sets in the store's globals, and how ball numbers and padded texts are written.
 * The file tests save the table or write raw bytes themselves, then load and compare. Texts are
 * UTF-8 in memory but length-prefixed GBK on disk, so their limits count GBK bytes. The table, the
 * current type and the startup type are shared state, which the fixture resets before and after
 * each test.
 */
#include "store/lottery_types.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "support/store/saved_store_state.h"

namespace {

// Records of 162 bytes lie back to back: byte 0 the startup type, byte 1 the name's length with up
// to 50 bytes after it, eight one-byte numbers from 52, then the main label at 60 and the extra
// label at 111. The slot is not checked, so callers assert the file size first, and the pointer is
// valid only while bytes is unchanged.
const uint8_t* record_at(const std::string& bytes, int slot) {
    return reinterpret_cast<const uint8_t*>(bytes.data()) + static_cast<std::size_t>(slot) * cps_record_size;
}

// The first byte is the length and there is no terminator. The result is still GBK.
std::string short_string_at(const uint8_t* block) {
    return std::string(reinterpret_cast<const char*>(block + 1), block[0]);
}

}  // namespace

class lottery_types_test : public program_folder_test {
    saved_store_state kept_;  // the store's globals as the test found them, put back after it
protected:
    void SetUp() override {
        program_folder_test::SetUp();
        reset_lottery_types();
        cur_lottery_type = 0;
        startup_lottery_type() = 0;
    }
    // kept_ is destroyed with the fixture, after this runs, so the state it saved has the last
    // word over these resets.
    void TearDown() override {
        reset_lottery_types();
        cur_lottery_type = 0;
        startup_lottery_type() = 0;
        program_folder_test::TearDown();
    }
};

TEST_F(lottery_types_test, missing_file_is_written_with_the_default_records) {
    recording_messages rec;
    // A missing file counts as success: the defaults are written and no message appears.
    ASSERT_TRUE(load_lottery_types());
    EXPECT_TRUE(rec.texts().empty());

    const std::string bytes = read_file_bytes(path("database/cps.typ"));
    ASSERT_EQ(bytes.size(), 21u * 162u);
    for (int slot : {0, 7, 20}) {
        const uint8_t* r = record_at(bytes, slot);
        SCOPED_TRACE(slot);
        EXPECT_EQ(r[0], 0);
        EXPECT_EQ(gbk_to_utf8(short_string_at(r + 1)), "自定义彩种" + std::to_string(slot));
        // GBK: five characters of two bytes, then the digits.
        EXPECT_EQ(r[1], 10 + std::to_string(slot).size());
        const uint8_t counts[8] = {6, 1, 33, 1, 1, 16, 1, 1};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(r[52 + i], counts[i]) << "byte " << 52 + i;
        EXPECT_EQ(r[60], 0);   // main label: empty
        EXPECT_EQ(r[111], 0);  // extra label: empty
        // The name starts at byte 2, so with 11 bytes in slot 0 the unused part runs from 13 to
        // 51.
        for (std::size_t i = 1 + r[1] + 1; i < 52; ++i) EXPECT_EQ(r[i], 0) << "unused name byte " << i;
    }
    EXPECT_EQ(lottery_types[20].name, "自定义彩种20");
    EXPECT_EQ(lottery_types[3].main_max, 33);
    EXPECT_EQ(lottery_types[3].extra_max, 16);
}

TEST_F(lottery_types_test, edited_types_with_chinese_texts_survive_a_round_trip) {
    lottery_types[0] = {"双色球", 6, 1, 33, 1, 1, 16, 1, 1, "红号", "蓝号"};
    lottery_types[5] = {"福彩3D", 3, 0, 9, 0, 0, 0, 0, 0, "位", "特别号"};
    // 30 Chinese characters: 60 GBK bytes, cut to 25 characters on disk.
    std::string long_name;
    for (int i = 0; i < 30; ++i) long_name += "彩";
    lottery_types[6] = {long_name, 7, 1, 49, 7, 1, 49, 1, 1, "主号", "特别号"};
    startup_lottery_type() = 5;
    // The result tells whether a character was lost in the conversion, not whether saving worked.
    // Cutting the long name does not count as a loss.
    EXPECT_FALSE(save_lottery_types());

    const std::string bytes = read_file_bytes(path("database/cps.typ"));
    ASSERT_EQ(bytes.size(), 21u * 162u);
    EXPECT_EQ(record_at(bytes, 0)[0], 5);  // byte 0 the same in every record
    EXPECT_EQ(record_at(bytes, 20)[0], 5);
    EXPECT_EQ(record_at(bytes, 6)[1], 50);
    EXPECT_EQ(short_string_at(record_at(bytes, 0) + 60), utf8_to_gbk("红号"));

    // Empties the table first, so that what is compared below can only come from the file.
    reset_lottery_types();
    ASSERT_TRUE(load_lottery_types());
    const tcpstyle& ssq = lottery_types[0];
    EXPECT_EQ(ssq.name, "双色球");
    EXPECT_EQ(ssq.main_label, "红号");
    EXPECT_EQ(ssq.extra_label, "蓝号");
    const tcpstyle& d3 = lottery_types[5];
    EXPECT_EQ(d3.name, "福彩3D");
    EXPECT_EQ((std::array<int, 8>{d3.main_count, d3.main_min, d3.main_max, d3.extra_count, d3.extra_min, d3.extra_max,
                                  d3.has_extra, d3.lotto_style}),
              (std::array<int, 8>{3, 0, 9, 0, 0, 0, 0, 0}));
    // The 25 characters kept take 3 bytes each in UTF-8, against 2 in GBK.
    EXPECT_EQ(lottery_types[6].name, long_name.substr(0, 25 * 3));
    EXPECT_EQ(lottery_types[6].main_count, 7);
    EXPECT_EQ(lottery_types[6].extra_max, 49);
}

TEST_F(lottery_types_test, save_tells_when_a_character_has_no_gbk_form) {
    lottery_types[2].name = "彩\U0001F600";
    // True is the warning; the file is written all the same, with a question mark for the
    // character.
    EXPECT_TRUE(save_lottery_types());
    ASSERT_TRUE(load_lottery_types());
    EXPECT_EQ(lottery_types[2].name, "彩?");
}

TEST_F(lottery_types_test, odd_stored_texts_are_read_safely) {
    // Zeros of the exact file size pass the size check, so only the bytes set below are unusual.
    std::string bytes(21 * 162, '\0');
    auto* r = reinterpret_cast<uint8_t*>(bytes.data());
    // A length byte above 50 must not read into the counts.
    r[1] = 200;
    for (int i = 2; i < 52; ++i) r[i] = 'A';
    // Sits right behind the 50 name bytes, so a name read too far would take it in.
    r[52] = 9;
    // A label that ends on a dangling GBK lead byte.
    const std::string gbk = utf8_to_gbk("主号");
    // The label's 4 bytes plus 1, so the length also covers the lone lead byte stored at 65.
    r[60] = static_cast<uint8_t>(gbk.size() + 1);
    std::copy(gbk.begin(), gbk.end(), r + 61);
    r[61 + gbk.size()] = 0xB2;
    write_file_atomic(path("database/cps.typ"), bytes);

    ASSERT_TRUE(load_lottery_types());
    EXPECT_EQ(lottery_types[0].name, std::string(50, 'A'));
    EXPECT_EQ(lottery_types[0].main_count, 9);
    // Only the start is compared; what becomes of the lone byte is left open.
    EXPECT_EQ(lottery_types[0].main_label.rfind("主号", 0), 0u);
}

TEST_F(lottery_types_test, wrong_size_file_is_reported_and_left_untouched) {
    // No bytes, one short of a record, one short of the whole file, and a record too many: only
    // the exact size is accepted.
    for (std::size_t size : {std::size_t{0}, std::size_t{161}, std::size_t{21 * 162 - 1}, std::size_t{22 * 162}}) {
        SCOPED_TRACE(size);
        std::string damaged(size, '\x07');
        write_file_atomic(path("database/cps.typ"), damaged);
        lottery_types[0].name = "双色球";  // must be replaced by the defaults

        recording_messages rec;
        EXPECT_FALSE(load_lottery_types());
        ASSERT_EQ(rec.texts().size(), 1u);
        EXPECT_EQ(rec.texts()[0].rfind("彩种文件已损坏", 0), 0u) << rec.texts()[0];
        EXPECT_NE(rec.texts()[0].find(path("database/cps.typ")), std::string::npos);
        // The damaged file must stay byte for byte; the defaults go into the table only.
        EXPECT_EQ(read_file_bytes(path("database/cps.typ")), damaged);
        EXPECT_EQ(lottery_types[0].name, "自定义彩种0");
        EXPECT_EQ(lottery_types[20].main_max, 33);
    }
}

TEST_F(lottery_types_test, current_type_sets_the_derived_globals) {
    lottery_types[4] = {"七乐彩", 7, 1, 30, 1, 1, 30, 1, 1, "", ""};
    lottery_types[5] = {"排列三", 3, 0, 9, 0, 0, 0, 0, 0, "", ""};
    cur_lottery_type = 4;
    apply_cur_lottery_type();
    EXPECT_EQ(
        (std::array<int, 6>{type_main_count, type_extra_count, main_min, main_max, type_extra_min, type_extra_max}),
        (std::array<int, 6>{7, 1, 1, 30, 1, 30}));
    EXPECT_TRUE(has_extra_balls);
    cur_lottery_type = 5;
    apply_cur_lottery_type();
    EXPECT_EQ(type_main_count, 3);
    EXPECT_EQ(main_min, 0);
    EXPECT_EQ(main_max, 9);
    EXPECT_FALSE(has_extra_balls);

    // One past the last slot, 20.
    cur_lottery_type = 21;
    EXPECT_THROW(apply_cur_lottery_type(), range_error);
    EXPECT_THROW(set_zone_labels(), range_error);
}

TEST_F(lottery_types_test, zone_labels_follow_the_name_then_the_style) {
    struct label_case {
        std::string name;
        uint8_t lotto_style;
        const char* main;
        const char* extra;
    };
    const label_case cases[] = {
        {"双色球", 1, "红号", "蓝号"},     {"双色球", 0, "红号", "蓝号"},        {"超级大乐透", 0, "主号", "副号"},
        {"香港六合彩", 1, "主号", "特码"}, {"自定义彩种3", 1, "主号", "特别号"}, {"", 0, "位", "特别号"},
        {"", 2, "位", "特别号"},
    };
    // A known name decides before the style does: 双色球 gets 红号 even with style 0. For other names
    // style 1 gives 主号, while 0 and 2 both give 位. The old labels set first show that existing
    // text is overwritten.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + "/" + std::to_string(c.lotto_style));
        cur_lottery_type = 3;
        lottery_types[3].name = c.name;
        lottery_types[3].lotto_style = c.lotto_style;
        lottery_types[3].main_label = "旧";
        lottery_types[4].main_label = "别的";
        set_zone_labels();
        EXPECT_EQ(lottery_types[3].main_label, c.main);
        EXPECT_EQ(lottery_types[3].extra_label, c.extra);
        EXPECT_EQ(lottery_types[4].main_label, "别的");  // other slots keep their labels
    }
}

TEST(ball_text, format_ball_number_pads_single_characters) {
    // Padding goes by the length of the text, so -5, already two characters, stays as it is.
    const std::pair<int, const char*> cases[] = {{7, "07"}, {0, "00"}, {12, "12"}, {100, "100"}, {-5, "-5"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(format_ball_number(n), text) << n;
}

TEST(ball_text, pad_text_counts_gbk_bytes) {
    // The width is a minimum: a text that reaches it, or a negative width, changes nothing. True
    // puts the fill on the right, false on the left.
    EXPECT_EQ(pad_text("5", "0", 3, false), "005");
    EXPECT_EQ(pad_text("5", "0", 1, false), "5");
    EXPECT_EQ(pad_text("5", " ", 4, true), "5   ");
    EXPECT_EQ(pad_text("", "-", 2, true), "--");
    EXPECT_EQ(pad_text("红", " ", 3, true), "红 ");  // one character, two bytes
    EXPECT_EQ(pad_text("红号", " ", 4, false), "红号");
    // Two bytes are missing, so the fill is added twice and the result has five bytes, not three.
    EXPECT_EQ(pad_text("5", "ab", 3, false), "abab5");  // a longer fill adds all its bytes per step
    EXPECT_EQ(pad_text("5", "0", -1, false), "5");
}

TEST(ball_text, swap_integers_exchanges) {
    int32_t a = 3, b = -9;
    swap_integers(a, b);
    EXPECT_EQ(a, -9);
    EXPECT_EQ(b, 3);
}
