// The indicator catalogue: names and ranges, the shared answer record, and how the catalogue and
// the fixed codes of the evaluation cover each other.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "formula/codes/indicator_catalogue.h"
#include "formula/codes/indicator_codes.h"
#include "store/lottery_types.h"
#include "indicator_test_fixture.h"

namespace {

// Looks codes up with get_zb_name and checks the code, display name and value range it leaves in
// the record behind zb_info(). That record is shared, so the fixture saves it and restores it
// afterwards. Ranges are worked out from the play settings at the time of the lookup, which is why
// SetUp fixes them first. The last two tests walk the whole catalogue and compare it with the
// codes that can be evaluated.
class indicator_catalogue_test : public indicator_fixture {
protected:
    void SetUp() override {
        indicator_fixture::SetUp();
        saved_info_ = zb_info();
        // Many expected limits below follow from these three settings: 198 is 6*33, 32 is 33-1, 65
        // is 32+33, and 16 is the highest extra number.
        work_main_count = 6;
        main_max = 33;
        type_extra_max = 16;
    }
    void TearDown() override {
        zb_info() = saved_info_;
        indicator_fixture::TearDown();
    }

    // The lookup must come first, as the checks read only what it left in the shared record.
    void expect_entry(std::string_view code, std::string_view name, int32_t low, int32_t high) {
        get_zb_name(code);
        EXPECT_EQ(zb_info().code, code);
        EXPECT_EQ(zb_info().display_name, name) << code;
        EXPECT_EQ(zb_info().value_low, low) << code;
        EXPECT_EQ(zb_info().value_high, high) << code;
    }

private:
    tsetaccostr saved_info_;
};

TEST_F(indicator_catalogue_test, a_lookup_fills_the_shared_record_and_an_unknown_code_only_the_code) {
    expect_entry("z_hz", "主区和值", 30, 180);
    // No entry exists for this code, so the name and range are still those of the z_hz lookup just
    // before. A matching code in the record therefore does not prove that the lookup succeeded.
    get_zb_name("c_fq_0_4_2");
    EXPECT_EQ(zb_info().code, "c_fq_0_4_2");
    EXPECT_EQ(zb_info().display_name, "主区和值");
    EXPECT_EQ(zb_info().value_low, 30);
    EXPECT_EQ(zb_info().value_high, 180);
    get_zb_name("Z_HZ");  // codes compare case-sensitively
    EXPECT_EQ(zb_info().display_name, "主区和值");
    get_zb_name("z_num6ylzf");  // has a value, but no catalogue entry
    EXPECT_EQ(zb_info().display_name, "主区和值");
}

TEST_F(indicator_catalogue_test, names_and_ranges_by_row) {
    // Six main numbers of 1..33: the ranges that follow the type.
    expect_entry("z_xjhe", "小奇数和值", 0, 198);
    expect_entry("z_aver", "主区平均值", 3, 30);
    expect_entry("z_zdjj", "主区最大邻位间距", 1, 32);
    // Six numbers have five neighbouring pairs, hence at most 5.
    expect_entry("z_lmzs", "主区连码组数", 0, 5);
    expect_entry("z_maxlh", "最大升序连号", 1, 6);
    expect_entry("z_num3", "红号三", 1, 33);
    expect_entry("z_num7_w", "红号七尾数", 0, 9);
    expect_entry("z_num5ylzf", "红号五遗漏振幅", 0, 150);
    expect_entry("z_num2yl_toall", "红号二全局遗漏", 0, 150);
    expect_entry("f_num1zf", "蓝号振幅", 0, 16);
    // Two different numbers add up to at least 1+2 = 3 and at most 32+33 = 65.
    expect_entry("xh31", "线和3_1", 3, 65);
    expect_entry("xc64", "线差6_4", 1, 32);
    // An amplitude is the distance to the previous draw's value and can be 0, so its range starts
    // there even where the plain sum starts at 3 or the difference at 1.
    expect_entry("xh61zf", "线和6_1(极和)振幅", 0, 65);
    expect_entry("xc61zf", "线差6_1(极差)振幅", 0, 32);
    expect_entry("xc52zf", "线差5_2振幅", 0, 32);
    expect_entry("xh74", "线和7_4", 3, 65);  // the seventh position takes the ranges of its row
    expect_entry("xc71", "线差7_1", 1, 32);
    expect_entry("z_dzxqzshezf", "主区大中小区中数和振幅", 0, 120);
    expect_entry("z_c5y4", "除5余4个数", 0, 6);
    expect_entry("z_3fq_2qgs", "三分区的二区个数", 0, 6);
    expect_entry("z_ylhzzf", "遗漏和值振幅", 0, 100);
    expect_entry("z_hzylzf", "主区和值遗漏振幅", 0, 500);
    expect_entry("f_sd", "副区散度", 0, 16);
    // Another play way moves the ranges with it.
    work_main_count = 5;
    // The same codes now answer with 5*35 = 175, 5-1 = 4 gaps and 12, so a range must not be kept
    // across a change of play type.
    main_max = 35;
    type_extra_max = 12;
    expect_entry("z_xjhe", "小奇数和值", 0, 175);
    expect_entry("z_jjgs", "主区邻位间距个数", 1, 4);
    expect_entry("f_num1zf", "蓝号振幅", 0, 12);
}

TEST_F(indicator_catalogue_test, f_num1_is_named_by_the_extra_zone_label) {
    // A reference, because the new label has to reach the table that the lookup reads.
    tcpstyle& type = lottery_types[cur_lottery_type];
    type.extra_label = "副号";
    // This label gets the position appended, while the two labels below are used as they stand.
    expect_entry("f_num1", "副号一", 1, 16);
    type.extra_label = "蓝号";
    expect_entry("f_num1", "蓝号", 1, 16);
    type.extra_label = "特别号";
    expect_entry("f_num1", "特别号", 1, 16);
    // The other extra codes keep "蓝号" whatever the label.
    expect_entry("f_num1yl", "蓝号遗漏", 0, 150);
    expect_entry("f_num1ylzf", "蓝号遗漏振幅", 0, 150);
}

TEST(indicator_catalogue, every_entry_is_distinct_and_named) {
    const auto entries = indicator_catalogue();
    // Adding or removing an entry means changing this count as well.
    ASSERT_EQ(entries.size(), 239u);
    std::set<std::string_view> codes;
    for (const catalogue_entry& e : entries) {
        // insert reports false when the code is already present, which catches duplicates.
        EXPECT_TRUE(codes.insert(e.code).second) << e.code;
        EXPECT_FALSE(e.display_name.empty()) << e.code;
    }
}

// The catalogue and the evaluation differ by exactly the documented codes.
TEST(indicator_catalogue, covers_the_fixed_codes_but_for_the_documented_differences) {
    // These codes have a name and a range but no evaluation function.
    const std::set<std::string_view> no_value{
        // clang-format off
        "xh21zf", "xh32zf", "xh43zf", "xh54zf", "xh65zf", "xh31zf", "xh42zf", "xh53zf", "xh64zf", "xh41zf",
        "xh52zf", "xh63zf", "xh51zf", "xh62zf", "xh61zf", "xc21zf", "xc32zf", "xc43zf", "xc54zf", "xc65zf",
        "xc31zf", "xc42zf", "xc53zf", "xc64zf", "xc41zf", "xc52zf", "xc63zf", "xc51zf", "xc62zf", "xc61zf",
        "f_hzzf", "f_czzf", "z_gwgszf", "z_jshezf", "z_oshezf", "z_zshezf", "z_hshezf", "z_dxqdshezf",
        "z_dxqxshezf", "z_dzxqdshezf", "z_dzxqzshezf", "z_dzxqxshezf", "z_c3yshezf", "z_c4yshezf", "z_c5yshezf",
        "z_0lhezf", "z_1lhezf", "z_2lhezf", "f_sd", "z_dsgszf", "z_jsgszf", "z_zsgszf", "z_cmgszf", "z_wzgszf",
        "z_lmzszf", "z_nmzszf", "z_aczf", "f_averzf", "f_pdzf", "f_sdzf"};
    // clang-format on
    const std::set<std::string_view> no_name{"test",           "z_whlwr_lmgs_0", "z_whlwr_wmgs_0",
                                             "z_whlwr_rmgs_0", "z_whlwr_lmgs_1", "z_whlwr_wmgs_1",
                                             "z_whlwr_rmgs_1", "z_num6ylzf",     "z_num7ylzf"};
    // A code typed twice would collapse in the set and lower this count.
    ASSERT_EQ(no_value.size(), 60u);
    std::set<std::string_view> catalogue_codes;
    for (const catalogue_entry& e : indicator_catalogue()) {
        catalogue_codes.insert(e.code);
        // Comparing the two conditions checks both directions: an unlisted code without a function
        // fails, and so does a listed code that has gained one.
        EXPECT_EQ(find_fixed_indicator(e.code) == nullptr, no_value.count(e.code) == 1) << e.code;
    }
    // The other direction, possible once the loop above has collected all the codes. The counts
    // fit: 239 entries less 60 without a value leave 179, as do 188 fixed codes less the 9 without
    // a name.
    for (const fixed_indicator& f : fixed_indicators())
        EXPECT_EQ(catalogue_codes.count(f.code) == 0, no_name.count(f.code) == 1) << f.code;
}

}  // namespace
