// The hint of the blue-number list names the formula of the line under the mouse.
#include "combination/zh_extension_links.h"
#include "combination_fixture.h"

namespace {

class zh_extension_links_test : public combination_fixture {};

TEST_F(zh_extension_links_test, the_blue_list_hint_names_the_line_formula) {
    tselfzbnode e;
    e.formula = "z_hz";
    blue_indicator_conds.append(e);
    EXPECT_EQ(blue_list_hint(0), "该指标代码是：z_hz");
    EXPECT_EQ(blue_list_hint(1), std::nullopt);
    EXPECT_EQ(blue_list_hint(-1), std::nullopt);
}

}  // namespace
