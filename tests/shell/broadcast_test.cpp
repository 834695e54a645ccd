// The notification broadcast: fixed order, chart subset, and one failing window not stopping the rest.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/messages_ids.h"
#include "shell/page_broadcaster.h"
#include "support/platform/recording_messages.h"

namespace {

// One message as one window received it. The defaulted comparison lets a test compare whole logs
// at once.
struct delivery {
    std::string window;
    int message;
    bool operator==(const delivery&) const = default;
};

// Logs the message before it throws, so a failing window still shows up in receivers() and the
// order check covers it too.
class logging_window final : public message_receiver {
public:
    logging_window(std::string name, std::vector<delivery>& log) : name_(std::move(name)), log_(log) {}
    void handle_message(int message) override {
        log_.push_back({name_, message});
        if (throws) throw std::runtime_error(name_ + " 出错");
    }
    bool throws = false;

private:
    std::string name_;
    // Refers to the fixture's log, which therefore has to outlive the window.
    std::vector<delivery>& log_;
};

class broadcast_test : public ::testing::Test {
protected:
    void SetUp() override {
        // Attach in an order unlike the delivery order, so the test sees the broadcaster's order.
        const char* names[] = {"f_vedio",  "f_zbpx", "f_main", "f_set", "f_zhgl", "f_predict",
                               "f_moredb", "f_tdsh", "f_tjq",  "f_zh",  "f_fxd"};
        for (const char* n : names) {
            // The broadcaster is given a plain pointer while the vector owns the window. Holding
            // it by unique_ptr keeps that address valid when the vector grows.
            windows.emplace_back(std::make_unique<logging_window>(n, log));
            ASSERT_TRUE(pages.attach(n, windows.back().get()));
        }
    }
    // Finds the window through the broadcaster's own registration, so it also confirms that the
    // name leads to one of the windows made here. An unknown name ends the test with an exception.
    logging_window& window(const std::string& name) {
        for (auto& w : windows) {
            if (pages.receiver(name) == w.get()) return *w;
        }
        throw std::logic_error(name);
    }
    std::vector<std::string> receivers() const {
        std::vector<std::string> out;
        for (const auto& d : log) out.push_back(d.window);
        return out;
    }

    // Declared before the windows because they hold a reference to it; members are destroyed in
    // reverse order.
    std::vector<delivery> log;
    std::vector<std::unique_ptr<logging_window>> windows;
    page_broadcaster pages;
    recording_messages rec;
};

const std::vector<std::string> full_order{"f_main",    "f_fxd",  "f_zh",   "f_tjq", "f_tdsh", "f_moredb",
                                          "f_predict", "f_zhgl", "f_zbpx", "f_set", "f_vedio"};

// Pins the numeric values, since the command tests compare against them as text, such as "send
// 1035".
TEST(message_numbers, are_the_user_range_numbers_the_windows_share) {
    EXPECT_EQ(msg_draws_changed, 1034);
    EXPECT_EQ(msg_lottery_changed, 1035);
    EXPECT_EQ(msg_settings_loaded, 1036);
    EXPECT_EQ(msg_indicators_changed, 1037);
    EXPECT_EQ(msg_new_draw, 1038);
}

TEST_F(broadcast_test, send_to_pages_reaches_the_main_window_first_then_the_pages_in_fixed_order) {
    pages.send_to_pages(msg_lottery_changed);
    EXPECT_EQ(receivers(), full_order);
    for (const auto& d : log) EXPECT_EQ(d.message, msg_lottery_changed);
}

TEST_F(broadcast_test, a_sequence_of_messages_is_delivered_message_by_message) {
    pages.send_to_pages(msg_lottery_changed);
    pages.send_to_pages(msg_draws_changed);
    pages.send_to_pages(msg_settings_loaded);
    // Three messages to eleven windows make 33 entries: 0 to 10 belong to the first message, 11
    // opens the second and 32 closes the third. One message reaches every window before the next
    // begins.
    ASSERT_EQ(log.size(), 33u);
    EXPECT_EQ(log[0], (delivery{"f_main", msg_lottery_changed}));
    EXPECT_EQ(log[10], (delivery{"f_vedio", msg_lottery_changed}));
    EXPECT_EQ(log[11], (delivery{"f_main", msg_draws_changed}));
    EXPECT_EQ(log[32], (delivery{"f_vedio", msg_settings_loaded}));
}

TEST_F(broadcast_test, chart_broadcast_reaches_only_trend_statistics_and_extra_charts) {
    pages.send_to_chart_pages(msg_draws_changed);
    EXPECT_EQ(receivers(), (std::vector<std::string>{"f_fxd", "f_tjq", "f_moredb"}));
}

TEST_F(broadcast_test, new_draw_goes_to_the_main_window_alone) {
    pages.send_to("f_main", msg_new_draw);
    EXPECT_EQ(log, (std::vector<delivery>{{"f_main", msg_new_draw}}));
}

TEST_F(broadcast_test, a_throwing_receiver_is_reported_and_the_broadcast_goes_on) {
    // Two failures, so the test also shows that the first report does not end the reporting. The
    // texts come in delivery order, f_zh before f_zbpx.
    window("f_zh").throws = true;
    window("f_zbpx").throws = true;
    pages.send_to_pages(msg_draws_changed);
    EXPECT_EQ(receivers(), full_order);
    EXPECT_EQ(rec.texts(), (std::vector<std::string>{"f_zh 出错", "f_zbpx 出错"}));
}

TEST_F(broadcast_test, a_missing_page_is_skipped_and_unknown_windows_cannot_join) {
    // Attaching a null pointer takes the page out, and the chart subset shrinks from three windows
    // to two.
    pages.attach("f_tjq", nullptr);
    // A valid window under a name the broadcaster does not know is refused, and the return value
    // is the only sign of it.
    EXPECT_FALSE(pages.attach("f_zbpxz", windows.front().get()));
    EXPECT_FALSE(pages.attach("f_gxsjq", windows.front().get()));
    pages.send_to_chart_pages(msg_draws_changed);
    EXPECT_EQ(receivers(), (std::vector<std::string>{"f_fxd", "f_moredb"}));
}

}  // namespace
