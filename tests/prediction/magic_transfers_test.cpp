// The members and single conditions the prediction page hands to the combination window: formulas,
// captions, chosen values and lines for each tab, the lotto kill on whole numbers, and a group that
// would overfill the member list.
#include "prediction/magic_transfers.h"

#include <gtest/gtest.h>

namespace {

std::vector<int32_t> values_of(const tselfzbnode& e) {
    return std::vector<int32_t>(e.values.values().begin(), e.values.values().end());
}

tmlszh_fa_data kill_plan(uint8_t kind) {
    tmlszh_fa_data p;
    p.b_kind = kind;
    p.str_zb = "z_hz%6";
    p.str_caption = "和值尾";
    p.i_zb_min = 0;
    p.i_zb_max = 5;
    return p;
}

TEST(magic_transfers, split_and_fixed_members) {
    EXPECT_EQ(magic_split_cells_formula(" 019", "234 ", "5678"), "fw_ljfs(0,1,9,jgf,2,3,4,jgf,5,6,7,8)");
    const magic_member s = magic_split_member("019", "234", "5678");
    EXPECT_EQ(s.entry.caption, "分位不定位垃圾复式(019,234,5678)");
    EXPECT_EQ(values_of(s.entry), (std::vector<int32_t>{1}));
    EXPECT_EQ(s.line, "分位不定位垃圾复式(019,234,5678) 取值：1 ");

    const magic_member f = magic_fixed_member("01 05 09", 3, true);
    EXPECT_EQ(f.entry.formula, "e_hmzh(0,01,05,09)");
    EXPECT_EQ(f.entry.caption, "3码胆组(01,05,09)(重复号不累加)");
    EXPECT_EQ(values_of(f.entry), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(f.line, "3码胆组(01,05,09)(重复号不累加) 取值：1 2 3 ");
}

TEST(magic_transfers, kill_members_by_category) {
    const magic_member ind = magic_kill_member(kill_plan(1), 2, false, true);
    EXPECT_EQ(ind.entry.formula, "z_hz%6");
    EXPECT_EQ(values_of(ind.entry), (std::vector<int32_t>{0, 1, 3, 4, 5}));
    EXPECT_EQ(ind.line, "和值尾 取值：0 1 3 4 5 （滤除：2）");
    EXPECT_EQ(values_of(magic_kill_member(kill_plan(3), 2, false, true).entry), (std::vector<int32_t>{2}));
    // A whole-number kill of 12 counts the number 12 itself on lotto-style types, also as a single
    // condition (a last digit is never 12); digit games keep the last-digit count.
    const magic_member lotto = magic_kill_member(kill_plan(0), 12, true, true);
    EXPECT_EQ(lotto.entry.formula, "e_hmzh(0,12)");
    EXPECT_EQ(values_of(lotto.entry), (std::vector<int32_t>{0}));
    EXPECT_EQ(lotto.entry.caption, "号码<12>是否滤除(结果:0代表滤除,1代表保留)");
    EXPECT_EQ(magic_kill_member(kill_plan(2), 7, true, false).entry.formula, "e_whzh(0,1,7)");
    EXPECT_EQ(values_of(magic_kill_member(kill_plan(2), 7, true, false).entry), (std::vector<int32_t>{1}));
    EXPECT_EQ(magic_kill_member(kill_plan(2), 7, false, false).entry.formula, "e_hmzh(0,7)");
}

TEST(magic_transfers, a_group_fills_the_member_list_or_is_refused) {
    std::vector<magic_member> members{magic_split_member("012", "345", "6789"), magic_fixed_member("01", 1, false)};
    const auto request = prepare_magic_condition_group(members);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->caption, magic_group_caption);
    EXPECT_EQ(request->lines.size(), 2u);
    EXPECT_EQ(cond_group_members.count, 2);
    EXPECT_EQ(cond_group_members[1].formula, "fw_ljfs(0,1,2,jgf,3,4,5,jgf,6,7,8,9)");

    // No member at all still opens the dialog.
    ASSERT_TRUE(prepare_magic_condition_group({}));
    EXPECT_EQ(cond_group_members.count, 0);

    members.assign(static_cast<std::size_t>(tselfzb::capacity) + 1, magic_fixed_member("01", 1, false));
    cond_group_members.count = 0;
    EXPECT_FALSE(prepare_magic_condition_group(members));
    EXPECT_EQ(cond_group_members.count, 0);
}

}  // namespace
