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
    bool keptSome = false;
    for (int step = 0; step < 20'000; ++step) {
        const ConsoleMessages console;
        qCWarning(developerLog, "from the step");
        const QStringList lines = console.lines();
        EXPECT_TRUE(lines.contains("from the step"));
        keptSome = keptSome || lines.contains("from another thread");
    }
    isDone = true;
    writer.join();
    EXPECT_TRUE(keptSome);
}

} // namespace
} // namespace parvelo::test
