/*
 * Sends events of two types through one hub and records which handlers hear them. Handlers are
 * chosen by the event's type, and a subscription lasts as long as the handle that subscribe
 * returns, so the tests end one by resetting, moving or dropping its handle.
 */
#include "platform/typed_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
struct first_event {
    int value = 0;
};
struct second_event {
    std::string text;
};
}  // namespace

TEST(typed_events, handlers_hear_only_their_type_in_subscription_order_until_their_handle_goes) {
    event_hub hub;
    std::vector<std::string> heard;
    auto a = hub.subscribe<first_event>([&](const first_event& e) { heard.push_back("a" + std::to_string(e.value)); });
    auto b = hub.subscribe<first_event>([&](const first_event& e) { heard.push_back("b" + std::to_string(e.value)); });
    auto c = hub.subscribe<second_event>([&](const second_event& e) { heard.push_back("c" + e.text); });
    hub.publish(first_event{1});
    hub.publish(second_event{"x"});
    a.reset();
    hub.publish(first_event{2});
    {
        // The subscription moves with the handle: b hears event 3 and ends with this block, so
        // event 4 reaches nobody.
        auto moved = std::move(b);
        hub.publish(first_event{3});
    }
    hub.publish(first_event{4});
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "cx", "b2", "b3"}));
    EXPECT_EQ(hub.handler_count<first_event>(), 0u);
    EXPECT_EQ(hub.handler_count<second_event>(), 1u);
}

TEST(typed_events, a_handler_may_unsubscribe_itself_and_publish_another_event) {
    event_hub hub;
    int second_heard = 0;
    // Declared before subscribing so that the handler can capture it and drop its own subscription
    // while it runs.
    event_subscription self;
    auto other = hub.subscribe<second_event>([&](const second_event&) { ++second_heard; });
    self = hub.subscribe<first_event>([&](const first_event&) {
        self.reset();
        hub.publish(second_event{});
    });
    hub.publish(first_event{});
    hub.publish(first_event{});
    EXPECT_EQ(second_heard, 1);
}
