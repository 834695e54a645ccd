#pragma once
// Waits for what a test needs instead of for a fixed time: the events turn until done() holds, or
// until a time generous enough for a loaded two-core machine has gone. True when done() holds; the
// test asserts that, so a condition that never comes fails it instead of hanging it. (QTRY_VERIFY
// and QTRY_COMPARE report to Qt Test's own log, which GoogleTest never reads: their failure passes.)
//   EXPECT_TRUE(eventually([&] { return !timer->isActive(); }));
#include <QTest>

inline constexpr int eventually_limit_ms = 30'000;

template <class Condition>
bool eventually(Condition done) {
    return QTest::qWaitFor(done, eventually_limit_ms);
}
