// Which tabs the kill-number window shows for a lottery type and how it captions them.
#include <gtest/gtest.h>

#include "killplans/kill_plans_model.h"
#include "store/lottery_types.h"

namespace {

// Checks what tdsh_tab_looks returns for one tcpstyle whose lotto_style is rewritten for each row
// of a table, paired with a count of extra numbers. Four kinds change with the row, four stay
// visible throughout, and a last call compares the captions built from the two labels.
TEST(tdsh_tab_looks, tabs_follow_the_kind_of_game_and_the_extra_numbers) {
    tcpstyle type;
    type.main_label = "红球";
    type.extra_label = "蓝球";
    const struct {
        int lotto;
        int extras;
        bool lmsh, fqtd, hmsw, ddtj;
    } cases[] = {
        {1, 0, false, false, true, false},
        {1, 1, true, false, true, false},
        {1, 2, true, true, true, false},
        {0, 0, false, false, false, true},
    };
    for (const auto& c : cases) {
        type.lotto_style = static_cast<uint8_t>(c.lotto);
        const auto looks = tdsh_tab_looks(type, c.extras);
        const auto visible = [&](plan_kind k) { return looks[static_cast<std::size_t>(k)].visible; };
        EXPECT_EQ(visible(plan_kind::lmsh), c.lmsh) << c.lotto << c.extras;
        EXPECT_EQ(visible(plan_kind::fqtd), c.fqtd) << c.lotto << c.extras;
        EXPECT_EQ(visible(plan_kind::hmsw), c.hmsw) << c.lotto << c.extras;
        EXPECT_EQ(visible(plan_kind::ddtj), c.ddtj) << c.lotto << c.extras;
        for (plan_kind k : {plan_kind::hmsh, plan_kind::hmtd, plan_kind::xtjs, plan_kind::selfsh})
            EXPECT_TRUE(visible(k));
    }
    // The type still has lotto_style 0 from the last row, so this call pairs it with one extra
    // number, a case the table lacks. Captions are compared by position, in plan_kind order.
    const auto looks = tdsh_tab_looks(type, 1);
    const char* captions[] = {"红球杀号", "蓝球杀号", "红球定胆",           "蓝球定胆",
                              "红球杀尾", "大底推荐", "形态及常用指标荐杀", "自定义杀"};
    for (std::size_t i = 0; i < looks.size(); ++i) EXPECT_EQ(looks[i].caption, captions[i]);
}

}  // namespace
