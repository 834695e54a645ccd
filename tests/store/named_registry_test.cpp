// Registries of the install functions: one function per name, replaced or removed by registering
// again, and a run of a name nobody registered noted instead of passing silently.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/named_registry.h"
#include "support/store/scoped_registration.h"

namespace {

// The notes on unregistered runs are shared by all registries and slots, so they are cleared on
// both sides of a test.
class named_registry_test : public ::testing::Test {
protected:
    void SetUp() override { clear_unregistered_runs(); }
    void TearDown() override { clear_unregistered_runs(); }

    // The word given here becomes the prefix of the registry's notes, as in "command n_missing".
    named_registry<std::function<void(int)>> registry{"command"};
    std::vector<int> ran;
};

TEST_F(named_registry_test, a_name_runs_its_latest_function_and_an_empty_one_removes_it) {
    // add returns the function it replaced; an empty one tests false, meaning the name was free.
    EXPECT_FALSE(registry.add("n_a", [this](int v) { ran.push_back(v); }));
    EXPECT_TRUE(registry.add("n_a", [this](int v) { ran.push_back(-v); }));  // the earlier one comes back
    EXPECT_TRUE(registry.run("n_a", 3));
    EXPECT_EQ(ran, std::vector<int>{-3});
    registry.add("n_a", {});
    EXPECT_FALSE(registry.has("n_a"));
    EXPECT_TRUE(registry.names().empty());
}

TEST_F(named_registry_test, running_what_nobody_registered_does_nothing_and_is_noted_once) {
    EXPECT_FALSE(registry.run("n_missing", 1));
    EXPECT_FALSE(registry.run("n_missing", 2));
    named_slot<std::function<void()>> slot("poll_tick");
    EXPECT_FALSE(slot());
    EXPECT_TRUE(ran.empty());
    // The second run of n_missing adds nothing, and the slot is noted under its own prefix.
    EXPECT_EQ(unregistered_runs(), (std::vector<std::string>{"command n_missing", "slot poll_tick"}));
    slot.set([this] { ran.push_back(7); });
    EXPECT_TRUE(slot());
    EXPECT_EQ(ran, std::vector<int>{7});
    // A slot that has a function by now runs without a new note, but the old notes stay.
    EXPECT_EQ(unregistered_runs().size(), 2u);
}

TEST_F(named_registry_test, a_test_s_own_registration_gives_way_to_the_previous_one) {
    registry.add("n_a", [this](int v) { ran.push_back(v); });
    {
        const scoped_registration<std::function<void(int)>> mine(registry, "n_a", [this](int) { ran.push_back(0); });
        registry.run("n_a", 5);
        // n_b had no function before, so putting back the previous state at the end of the block
        // removes the name.
        const scoped_registration<std::function<void(int)>> fresh(registry, "n_b", [](int) {});
    }
    registry.run("n_a", 5);
    EXPECT_EQ(ran, (std::vector<int>{0, 5}));
    EXPECT_FALSE(registry.has("n_b"));  // registered only for the scope
}

}  // namespace
