#include "tests/shop/keys/HeldKeyAtTheShop.h"

#include <QProcess>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;

/// As at the shop, with a screen reader that hears every key before the application: the accessibility bridge holds
/// each key event back until the reader has heard it, and then delivers a copy that has lost the server's time.
class HeldKeyWhileAReaderHearsKeysTest : public HeldKeyAtTheShopTest {
protected:
    /// Runs a reader that reads the application's screens, while the application goes on answering it on the bus.
    [[nodiscard]] static bool readerFindsTheApplication()
    {
        QProcess reader;
        reader.start("/usr/bin/python3", {PARVELO_SOURCE_DIR "/scripts/reader-view.py", "parvelo-tests"});
        return waitUntil([&] { return reader.state() == QProcess::NotRunning; })
               && reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0;
    }

    void SetUp() override
    {
        // The bridge hears of a reader's listeners once the application is on the accessibility bus.
        ASSERT_TRUE(waitUntil([] { return readerFindsTheApplication(); }));
        m_reader.start("/usr/bin/python3", {PARVELO_SOURCE_DIR "/scripts/reader-listen.py", "parvelo-tests", "--keys"});
        ASSERT_TRUE(waitUntil([this] { return m_reader.canReadLine() || m_reader.state() == QProcess::NotRunning; }));
        ASSERT_EQ(m_reader.readLine(), "listening\n") << m_reader.readAllStandardError().toStdString();
        // A key that works nothing, until the reader hears it before the application.
        ASSERT_TRUE(waitUntil([this] {
            std::ignore = runXTool({"xdotool", "key", "shift"});
            std::ignore = waitUntil([this] { return m_reader.canReadLine(); }, 300ms);
            return m_reader.readAllStandardOutput().contains("key ");
        })) << "The reader hears no key";
    }

    void TearDown() override
    {
        m_reader.kill();
        m_reader.waitForFinished();
    }

    QProcess m_reader;
};

TEST_P(HeldKeyWhileAReaderHearsKeysTest, OpensNoMoreThanTheScheduleAndPaysNothing)
{
    expectHeldKeyOpensNoMoreThanTheSchedule(QString("held-%1-reader").arg(GetParam().name));
    EXPECT_GE(m_reader.readAllStandardOutput().count("key "), fewestPresses) << "The reader did not hear the keys";
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldKeyWhileAReaderHearsKeysTest, ::testing::Values(HeldKey{"space"}, HeldKey{"Return"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace parvelo::test
