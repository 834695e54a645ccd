// The quick value pick of the 常用指标 panel: typed values in any separation, a range, what is
// refused, and the choice of "取值" or "设定范围" kept between showings.
#include "combination/quick_pick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"

namespace {

quick_pick_request request(const std::string& values, const std::string& from = "0", const std::string& to = "2000") {
    quick_pick_request r;
    r.caption = "和值";
    r.formula = "z_hz";
    r.indicator_name = "和值";
    r.range_min = 21;
    r.range_max = 183;
    r.values_text = values;
    r.from_text = from;
    r.to_text = to;
    return r;
}

TEST(quick_pick, reads_values_separated_by_anything_that_is_no_number) {
    const std::vector<std::pair<std::string, std::vector<int32_t>>> cases = {
        {"2 4 10", {2, 4, 10}},
        {"2,4,10", {2, 4, 10}},
        {"10;4;2", {2, 4, 10}},
        {"2    4  10 ", {2, 4, 10}},
        {"-3 5", {-3, 5}},
        {"7 7 3", {3, 7, 7}},
        {"", {}},
        {"  ", {}},
        {"和值2、4和10", {2, 4, 10}},
    };
    quick_pick_model m;
    for (const auto& [text, values] : cases) {
        m.start(request(text));
        EXPECT_EQ(m.accept().values, values) << text;
    }
}

TEST(quick_pick, refuses_a_token_that_is_no_whole_number_and_too_many_values) {
    quick_pick_model m;
    for (const char* text : {"1.5", "2 4--10", "-", "99999999999"}) {
        m.start(request(text));
        EXPECT_THROW(m.accept(), conversion_error) << text;
    }
    std::string many;
    for (int i = 0; i < 2002; ++i) many += std::to_string(i) + " ";
    m.start(request(many));
    EXPECT_THROW(m.accept(), range_error);
}

TEST(quick_pick, a_range_gives_every_value_from_start_to_end) {
    quick_pick_model m;
    m.start(request("", "5", "8"));
    m.choose_range();
    EXPECT_EQ(m.accept().values, (std::vector<int32_t>{5, 6, 7, 8}));
    m.start(request("", "5", "3"));
    EXPECT_TRUE(m.accept().values.empty());
    m.start(request("", "0", "5000"));
    EXPECT_THROW(m.accept(), range_error);
    m.start(request("", "x", "3"));
    EXPECT_THROW(m.accept(), conversion_error);

    m.regular_range();  // "常规范围": the indicator's own range
    EXPECT_EQ(m.from_text, "21");
    EXPECT_EQ(m.to_text, "183");

    // The choice stays for the next showing; the caller's texts replace the old ones.
    m.start(request("1 2"));
    EXPECT_TRUE(m.range_mode());
    m.choose_values();
    EXPECT_EQ(m.accept().values, (std::vector<int32_t>{1, 2}));
    m.start(request("3"));
    EXPECT_FALSE(m.range_mode());
}

}  // namespace
