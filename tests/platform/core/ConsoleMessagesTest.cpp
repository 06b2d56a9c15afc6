#include "tests/support/ConsoleMessages.h"
#include "platform/core/DeveloperLog.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace parvelo::test {
namespace {

// The SDK writes to the console from background threads, as the opening of the keyring does, while a test keeps the
// lines of one step after another.
TEST(ConsoleMessages, KeepsLinesFromAnotherThreadWhileEachStepsOwnComesAndGoes)
{
    const ConsoleMessages between;
    std::atomic<bool> isDone = false;
    std::thread writer([&] {
        while (!isDone)
            qCWarning(developerLog, "from another thread");
    });
    for (int step = 0; step < 20'000; ++step) {
        const ConsoleMessages console;
        qCWarning(developerLog, "from the step");
        // Whenever the free-running thread gets to write is the scheduler's choice; this one surely writes meanwhile.
        if (step % 1'000 == 0)
            std::thread([] { qCWarning(developerLog, "from a thread of the step"); }).join();
        const QStringList lines = console.lines();
        EXPECT_TRUE(lines.contains("from the step"));
        EXPECT_EQ(lines.contains("from a thread of the step"), step % 1'000 == 0) << step;
    }
    isDone = true;
    writer.join();
}

} // namespace
} // namespace parvelo::test
