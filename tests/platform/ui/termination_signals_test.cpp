// A termination signal reaches the program as a Qt signal on the GUI thread instead of ending it.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <csignal>

#include <gtest/gtest.h>

#include "platform/ui/termination_signals.h"

namespace {

TEST(termination_signals, each_signal_arrives_on_the_event_loop_and_the_program_lives_on) {
    termination_signals ends;
    std::vector<int> received;
    QObject::connect(&ends, &termination_signals::requested, [&received](int s) { received.push_back(s); });
    for (int s : {SIGTERM, SIGINT, SIGHUP}) {
        ASSERT_EQ(std::raise(s), 0);
        EXPECT_TRUE(received.empty() || received.back() != s);  // nothing ran inside the handler
        QElapsedTimer clock;
        clock.start();
        const std::size_t before = received.size();
        while (received.size() == before && clock.elapsed() < 5000) QCoreApplication::processEvents();
        ASSERT_EQ(received.size(), before + 1);
        EXPECT_EQ(received.back(), s);
    }
}

}  // namespace
