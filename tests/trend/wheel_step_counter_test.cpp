/*
 * Checks that every fifth count_wheel_event returns true and resets the shared counter to 0, even
 * when starting from -7.
 */
#include "trend/wheel_step_counter.h"

#include <gtest/gtest.h>

TEST(WheelStepCounter, ActsOnEveryFifthEventAndRecoversFromANegativeCount) {
    wheel_step_counter() = -7;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(count_wheel_event()) << "round " << round << " event " << i;
        EXPECT_TRUE(count_wheel_event());
        EXPECT_EQ(wheel_step_counter(), 0);
    }
}
