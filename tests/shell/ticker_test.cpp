// The notice lists and the movement of the two tickers, tick by tick.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "shell/ticker.h"

namespace {

// Ten pixels a byte, twelve pixels high: enough to tell narrow from wide notices.
text_extent measure(const std::string& s) { return {static_cast<int>(s.size()) * 10, 12}; }

class tickers : public ::testing::Test {
protected:
    void SetUp() override {
        clear_notices(notice_list1());
        clear_notices(notice_list2());
    }
    void TearDown() override { SetUp(); }
};

TEST_F(tickers, empty_lists_get_their_default_notice_with_an_empty_link) {
    ensure_default_notices();
    ASSERT_EQ(notice_list1().count, 1);
    EXPECT_EQ(notice_list1().items[0].text, "欢迎使用本软件");
    EXPECT_EQ(notice_list1().items[0].link, "");
    ASSERT_EQ(notice_list2().count, 1);
    EXPECT_EQ(notice_list2().items[0].text, "祝各位彩民朋友心想事成,万事如意!");

    clear_notices(notice_list1());
    add_notice(notice_list1(), "新版本", "http://example.com/");
    ensure_default_notices();
    EXPECT_EQ(notice_list1().count, 1);
    EXPECT_EQ(notice_list1().items[0].text, "新版本");
}

TEST_F(tickers, a_list_holds_fifty_notices_and_a_stale_current_index_starts_again) {
    for (int i = 0; i < notice_capacity; ++i) add_notice(notice_list1(), std::to_string(i), "");
    EXPECT_THROW(add_notice(notice_list1(), "one too many", ""), range_error);
    EXPECT_EQ(notice_list1().count, 50);
    notice_list1().current = 42;
    notice_list1().count = 3;  // refilled with fewer notices
    EXPECT_EQ(current_notice(notice_list1()).text, "0");
    EXPECT_EQ(notice_list1().current, 0);
}

TEST_F(tickers, a_narrow_notice_rolls_in_rests_400_ticks_and_rolls_out_downwards) {
    add_notice(notice_list1(), "abc", "");  // 30 pixels, narrower than the label
    add_notice(notice_list1(), "de", "");
    rolling_ticker t;
    t.restart(17);  // after the panel's resize: enters from above
    std::vector<int> ys;
    for (int i = 0; i < 17; ++i) ys.push_back(t.tick(notice_list1(), 100, 17, measure).y);
    EXPECT_EQ(ys.front(), -16);
    EXPECT_EQ(ys.back(), 0);
    // At rest: 399 ticks at the top, the 400th starts it leaving.
    for (int i = 1; i < rolling_ticker::rest_ticks; ++i) ASSERT_EQ(t.tick(notice_list1(), 100, 17, measure).y, 0) << i;
    EXPECT_EQ(t.tick(notice_list1(), 100, 17, measure).y, 1);
    EXPECT_EQ(t.ticker_pause, 0);
    ticker_draw d;
    for (int y = 2; y <= 13; ++y) {
        d = t.tick(notice_list1(), 100, 17, measure);
        ASSERT_EQ(d.y, y);
        ASSERT_EQ(d.x, 1);
    }
    // Drawn at 13, below its 12-pixel height: the next item rolls in from above the label.
    EXPECT_EQ(d.index, 0);
    EXPECT_EQ(notice_list1().current, 1);
    EXPECT_EQ(t.tag, -17);
    d = t.tick(notice_list1(), 100, 17, measure);
    EXPECT_EQ(d.index, 1);
    EXPECT_EQ(d.y, -16);
}

TEST_F(tickers, a_notice_wider_than_the_label_scrolls_left_after_its_rest) {
    add_notice(notice_list1(), std::string(15, 'w'), "");  // 150 pixels in a 100-pixel label
    rolling_ticker t;                                      // tag 0: rests at once
    for (int i = 1; i < rolling_ticker::rest_ticks; ++i) t.tick(notice_list1(), 100, 17, measure);
    ticker_draw d = t.tick(notice_list1(), 100, 17, measure);
    EXPECT_EQ(t.ticker_sideways, 1);
    EXPECT_EQ(d.x, 1);
    EXPECT_EQ(d.y, 0);
    for (int x = -1; x >= -151; --x) {
        d = t.tick(notice_list1(), 100, 17, measure);
        ASSERT_EQ(d.x, x);
        ASSERT_EQ(d.y, 1);
    }
    // It has passed completely: back to rolling, and with one item the same item comes again.
    EXPECT_EQ(t.ticker_sideways, 0);
    EXPECT_EQ(t.tag, -17);
    EXPECT_EQ(notice_list1().current, 0);
    EXPECT_EQ(t.tick(notice_list1(), 100, 17, measure).y, -16);
}

TEST_F(tickers, the_marquee_runs_right_to_left_and_each_item_enters_at_the_right_edge) {
    add_notice(notice_list2(), "ab", "");  // 20 pixels
    add_notice(notice_list2(), "c", "");
    marquee_ticker t;
    ticker_draw d;
    for (int x = -1; x >= -21; --x) {
        d = t.tick(notice_list2(), 281, measure);
        ASSERT_EQ(d.x, x);
        ASSERT_EQ(d.y, 1);
        ASSERT_EQ(d.index, 0);
    }
    EXPECT_EQ(t.tag, 281);
    EXPECT_EQ(notice_list2().current, 1);
    d = t.tick(notice_list2(), 281, measure);
    EXPECT_EQ(d.index, 1);
    EXPECT_EQ(d.x, 280);
}

TEST(ticker_links, only_web_addresses_are_opened) {
    const struct {
        const char* link;
        bool opens;
    } cases[] = {
        {"http://example.com/notice.htm", true},
        {"HTTPS://example.com", true},
        {"https://例子.中国/公告", true},
        {"", false},  // the default notices
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"calc.exe", false},
        {"javascript:alert(1)", false},
        {"http://", false},
        {"http:///local", false},
        {"http://example.com/a b", false},  // blanks: no shell-style argument splitting to exploit
        {"http://example.com/\n", false},
        {"ftp://example.com/", false},
        {" http://example.com/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_openable_link(c.link), c.opens) << c.link;
}

}  // namespace
