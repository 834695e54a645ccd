// The lottery-type editor without its widgets: what a slot shows, and what "确定修改" stores and
// writes or refuses.
#include <string>

#include <gtest/gtest.h>

#include "store/lottery_types.h"
#include "platform/files.h"
#include "shell/lottery_type_editor.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"

namespace {

// Every test starts from the reset type table with one named game in slot 3, and works in a test
// folder. What the editor stores can therefore be checked twice, in the global lottery_types and
// in the file through stored().
class lottery_type_editor_test : public program_folder_test {
protected:
    void SetUp() override {
        program_folder_test::SetUp();
        // The copy must be taken before the reset, since TearDown puts it back for the tests that
        // follow.
        saved_ = lottery_types;
        reset_lottery_types();
        lottery_types[3].name = "七乐彩";
        lottery_types[3].main_count = 7;
        lottery_types[3].main_max = 30;
        lottery_types[3].extra_max = 30;
    }
    void TearDown() override {
        lottery_types = saved_;
        program_folder_test::TearDown();
    }
    // Slot n as the type file holds it.
    tcpstyle stored(int slot) {
        const std::string bytes = read_file_bytes(path("database/cps.typ"));
        EXPECT_EQ(bytes.size(), cps_record_size * lottery_type_slots);
        tcpstyle t;
        // Records have a fixed size and lie in slot order from 0, so slot 2 begins after two whole
        // records.
        decode_lottery_type(reinterpret_cast<const uint8_t*>(bytes.data()) + slot * cps_record_size, t);
        return t;
    }
    std::array<tcpstyle, lottery_type_slots> saved_;
    lottery_type_editor_model model;
    recording_messages rec;
};

TEST_F(lottery_type_editor_test, showing_slot_three_fills_its_texts_and_names_every_slot) {
    model.start({3});
    EXPECT_EQ(model.slot(), 3);
    EXPECT_EQ(model.captions().size(), 21u);
    // A slot without a name of its own is captioned with its number, counted from 0.
    EXPECT_EQ(model.captions()[0], "自定义彩种0");
    EXPECT_EQ(model.captions()[3], "七乐彩");
    EXPECT_EQ(model.texts.name, "七乐彩");
    EXPECT_EQ(model.texts.main_count, "7");
    EXPECT_EQ(model.texts.main_to, "30");
    EXPECT_EQ(model.texts.extra_to, "30");
    EXPECT_TRUE(model.texts.has_extra);
    EXPECT_EQ(model.texts.style, "乐透型");
    EXPECT_FALSE(model.result().saved);
}

TEST_F(lottery_type_editor_test, a_digit_game_without_extra_numbers_is_stored_and_written) {
    model.start({0});
    // The editor opens on slot 0 and then moves, so the checks below also prove that the store
    // goes to the chosen slot and not to the first one.
    model.choose(2);
    // The texts are name, main count, extra count, main range, extra range, the extra switch and
    // the style. The blanks around the 0 are deliberate: the text must still be read as 0.
    model.texts = {"3D", "3", "1", " 0 ", "9", "5", "12", false, "数字型"};
    ASSERT_TRUE(model.store());
    const tcpstyle& t = lottery_types[2];
    EXPECT_EQ(t.name, "3D");
    EXPECT_EQ(t.main_count, 3);
    EXPECT_EQ(t.extra_count, 0);  // whatever the count box shows
    EXPECT_EQ(t.has_extra, 0);
    EXPECT_EQ(t.main_min, 0);
    EXPECT_EQ(t.main_max, 9);
    EXPECT_EQ(t.extra_min, 5);  // the extra range as shown
    EXPECT_EQ(t.extra_max, 12);
    EXPECT_EQ(t.lotto_style, 0);
    const tcpstyle f = stored(2);
    EXPECT_EQ(f.name, "3D");
    EXPECT_EQ(f.main_count, 3);
    EXPECT_EQ(f.lotto_style, 0);
    // The neighbouring record has to survive, because the file holds all slots and not just the
    // edited one.
    EXPECT_EQ(stored(3).name, "七乐彩");
    EXPECT_EQ(model.result().chosen_slot, 2);
    EXPECT_TRUE(model.result().saved);
}

TEST_F(lottery_type_editor_test, a_long_name_is_cut_in_the_file_and_whole_in_memory) {
    model.start({1});
    // The 30 letters take one byte each and the Chinese characters two. The full name is 56 bytes
    // in GBK and the expected cut is 30 + 20 = 50, which ends between two characters.
    std::string name(30, 'x');
    std::string cut = name;
    name.append("一二三四五六七八九十一二三");  // 30 + 26 bytes in GBK
    cut.append("一二三四五六七八九十");
    model.texts.name = name;
    ASSERT_TRUE(model.store());
    EXPECT_EQ(lottery_types[1].name, name);
    EXPECT_EQ(stored(1).name, cut);
}

TEST_F(lottery_type_editor_test, a_refused_text_changes_nothing) {
    // Each case spoils one field and leaves the others valid, so the expected message can come
    // only from that field. The counts are tried just outside their limits: 0 and 8 for the main
    // numbers, 8 for the extra ones.
    const struct {
        const char* what;
        lottery_type_texts texts;
        const char* message;
    } cases[] = {
        {"no number", {"坏", "6", "1", "1", "3x", "1", "16", true, "乐透型"}, "“3x”不是有效的整数"},
        {"above 255", {"坏", "6", "1", "1", "300", "1", "16", true, "乐透型"}, "数值超出范围：300"},
        {"too many main numbers", {"坏", "8", "1", "1", "33", "1", "16", true, "乐透型"}, "开奖主号个数只能是1到7个"},
        {"no main numbers", {"坏", "0", "1", "1", "33", "1", "16", true, "乐透型"}, "开奖主号个数只能是1到7个"},
        {"too many extra numbers", {"坏", "6", "8", "1", "33", "1", "16", true, "乐透型"}, "特别号个数只能是0到7个"},
    };
    for (const auto& c : cases) {
        // The recorder is emptied for each case, because the comparison below expects exactly one
        // message.
        rec.clear();
        model.start({4});
        model.texts = c.texts;
        EXPECT_FALSE(model.store()) << c.what;
        EXPECT_EQ(rec.texts(), std::vector<std::string>{c.message}) << c.what;
        // The name is valid in every case, so finding the default name here shows that the fields
        // are not stored one by one before the faulty one is met.
        EXPECT_EQ(lottery_types[4].name, "自定义彩种4") << c.what;
        EXPECT_FALSE(file_exists(path("database/cps.typ"))) << c.what;
        EXPECT_FALSE(model.result().saved) << c.what;
    }
}

}  // namespace
