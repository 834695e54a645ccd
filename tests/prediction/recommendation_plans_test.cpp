// The recommendation plans and their files: the bytes of a plan file, the defaults of a missing
// file, short and damaged files that change nothing, the names of user copies.
#include "prediction/recommendation_plans.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/app_dir.h"
#include "platform/files.h"
#include "store/lottery_types.h"
#include "support/platform/recording_messages.h"

namespace {

// Gives each test its own program folder and lottery type 3, which decides the plan files' names.
// The folder's name holds the process id, so test runs side by side do not share files.
class recommendation_plans_test : public ::testing::Test {
protected:
    void SetUp() override {
        saved_dir_ = app_dir();
        saved_type_ = cur_lottery_type;
        folder_ = std::filesystem::temp_directory_path() / ("orvanta-zntj-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "save");
        set_app_dir(folder_.string());
        cur_lottery_type = 3;
    }
    void TearDown() override {
        // The program folder is set back before the temporary one is deleted, and the error code
        // keeps a failed deletion from throwing.
        set_app_dir(saved_dir_);
        cur_lottery_type = saved_type_;
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // Makes twenty plans that all differ. The lucky numbers 0 to 19 lie within 0..100, so reading
    // them back does not change them and whole sets can be compared.
    static recommendation_plans numbered(int32_t base) {
        recommendation_plans p{};
        for (int i = 0; i < recommendation_plan_count; ++i) p[static_cast<std::size_t>(i)] = {i, base + i};
        return p;
    }

    recording_messages messages;
    // A fixed seed makes the default parameters the same on every run.
    std::mt19937_64 random{7};
    std::filesystem::path folder_;

private:
    std::string saved_dir_;
    uint8_t saved_type_ = 0;
};

TEST_F(recommendation_plans_test, a_plan_file_is_twenty_little_endian_records) {
    recommendation_plans p{};
    p[0] = {8, 0x01020304};
    p[19] = {-1, 1107568};
    const std::string bytes = encode_recommendation_plans(p);
    // Twenty records of two 4-byte numbers.
    ASSERT_EQ(bytes.size(), 160u);
    // The length is passed because the bytes contain zeros, at which a plain C string would end.
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x08\0\0\0\x04\x03\x02\x01", 8));
    // The last record starts at 19 × 8 = 152. -1 is stored as four ff bytes, and 1107568 is hex
    // 10e670, lowest byte first.
    EXPECT_EQ(bytes.substr(152, 8), std::string("\xff\xff\xff\xff\x70\xe6\x10\x00", 8));
    // Read back, the lucky number is clamped into 0..100; the parameter is kept as stored.
    const auto back = decode_recommendation_plans(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)[0], p[0]);
    EXPECT_EQ((*back)[19], (tzntj_plan{0, 1107568}));
    // The clamp works at the upper end as well: 40000 is written as it stands and comes back as
    // 100.
    p[5].lucky_number = 40000;
    EXPECT_EQ((*decode_recommendation_plans(encode_recommendation_plans(p)))[5].lucky_number, 100);
    // One byte short is enough for the whole file to be refused.
    EXPECT_FALSE(decode_recommendation_plans(bytes.substr(0, 159)));
}

TEST_F(recommendation_plans_test, a_first_show_creates_both_files_with_the_defaults) {
    recommendation_plan_set set;
    // The second argument is the highest parameter a default plan may draw.
    load_recommendation_plans(set, 1107568, random);
    EXPECT_EQ(single_plan_file(), folder_.string() + "/save/dztj3.dz");
    EXPECT_EQ(compound_plan_file(), folder_.string() + "/save/fstj3.fs");
    EXPECT_EQ(file_size(single_plan_file()), 160);
    EXPECT_EQ(file_size(compound_plan_file()), 160);
    std::set<int32_t> params;
    for (const recommendation_plans* half : {&set.single, &set.compound})
        for (const tzntj_plan& p : *half) {
            EXPECT_EQ(p.lucky_number, 8);
            EXPECT_GE(p.plan_param, 1);
            EXPECT_LE(p.plan_param, 1107568);
            params.insert(p.plan_param);
        }
    // Some of the forty draws may coincide, so the test asks for more than 30 different values and
    // not for all 40.
    EXPECT_GT(params.size(), 30u);  // each plan draws its own
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(recommendation_plans_test, only_a_missing_compound_file_is_created) {
    write_file_atomic(single_plan_file(), encode_recommendation_plans(numbered(100)));
    recommendation_plan_set set;
    load_recommendation_plans(set, 1000, random);
    EXPECT_EQ(set.single, numbered(100));
    // The existing file must keep its bytes: defaults are written only for the file that is
    // missing.
    EXPECT_EQ(read_file_bytes(single_plan_file()), encode_recommendation_plans(numbered(100)));
    EXPECT_EQ(set.compound[0].lucky_number, 8);
    EXPECT_EQ(read_file_bytes(compound_plan_file()), encode_recommendation_plans(set.compound));
}

TEST_F(recommendation_plans_test, a_short_file_is_reported_and_changes_nothing) {
    // 100 bytes hold twelve whole records and half of another; even the whole ones must not be
    // taken over.
    write_file_atomic(single_plan_file(), encode_recommendation_plans(numbered(100)).substr(0, 100));
    write_file_atomic(compound_plan_file(), encode_recommendation_plans(numbered(500)));
    recommendation_plan_set set;
    // Values that differ from the file's make it visible that this half was not touched.
    set.single = numbered(7);
    load_recommendation_plans(set, 1000, random);
    EXPECT_EQ(set.single, numbered(7));
    // The two files are handled separately, so damage to one does not keep the other from loading.
    EXPECT_EQ(set.compound, numbered(500));
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0], damaged_plan_file_text(single_plan_file()));
    // The damaged file stays as it was for the user to look at.
    EXPECT_EQ(file_size(single_plan_file()), 100);
}

TEST_F(recommendation_plans_test, saving_writes_both_files_whole) {
    recommendation_plan_set set;
    set.single = numbered(1);
    set.compound = numbered(2000);
    save_recommendation_plans(set);
    recommendation_plan_set back;
    // The limit of 10 applies only to new defaults: parameters from 2000 upwards come back from
    // the files unchanged.
    load_recommendation_plans(back, 10, random);
    EXPECT_EQ(back.single, set.single);
    EXPECT_EQ(back.compound, set.compound);
}

TEST_F(recommendation_plans_test, a_chosen_name_gets_the_extension_unless_it_holds_it) {
    EXPECT_EQ(with_extension("mine", ".dz"), "mine.dz");
    // The extension is looked for anywhere in the name, not only at its end, so this name stays as
    // it is.
    EXPECT_EQ(with_extension("a.dz.old", ".dz"), "a.dz.old");
    // A different extension is not replaced; the wanted one is added behind it.
    EXPECT_EQ(with_extension("x.fs", ".dz"), "x.fs.dz");
}

}  // namespace
