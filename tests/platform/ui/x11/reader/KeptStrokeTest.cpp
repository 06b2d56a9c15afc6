#include "platform/ui/screens/Window.h"
#include "tests/support/ProbeScreen.h"
#include "tests/support/Wait.h"
#include "tests/support/XServer.h"

#include <QProcess>
#include <QTest>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// A keyboard that waits 150 ms before its first repeat and then repeats 40 times a second.
const QStringList repeatRate = {"xset", "r", "rate", "150", "40"};
/// Long enough for some 50 repeats.
constexpr int holdMs = 1500;
/// For the last key events to come through the reader.
constexpr int settleMs = 500;
constexpr int fewestRepeats = 20;

/// A screen whose main button Return works, while a screen reader hears every key before the application and keeps
/// the next stroke of Return for a command of its own. The accessibility bridge holds each key event back until the
/// reader has heard it and then delivers a copy that has lost the server's time, or none for a stroke that the reader
/// keeps: the copies of the keys that follow come one stroke behind the events that the server sent.
class KeptStrokeTest : public ProbeScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runXTool({"xset", "r", "on"}));
        ASSERT_TRUE(runXTool(repeatRate));
        shown = screen("main");
        window.present(shown);
        shown->setDefaultControl(shown->button);
        settle();

        // The bridge hears of a reader's listeners once the application is on the accessibility bus.
        ASSERT_TRUE(waitUntil([] { return readerFindsTheApplication(); }));
        m_reader.start("/usr/bin/python3",
                       {PARVELO_SOURCE_DIR "/scripts/reader-listen.py", "parvelo-tests", "--keep", "Return"});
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

    /// Runs a reader that reads the application's screens, while the application goes on answering it on the bus.
    [[nodiscard]] static bool readerFindsTheApplication()
    {
        QProcess reader;
        reader.start("/usr/bin/python3", {PARVELO_SOURCE_DIR "/scripts/reader-view.py", "parvelo-tests"});
        return waitUntil([&] { return reader.state() == QProcess::NotRunning; })
               && reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0;
    }

    /// What the reader has printed since the last call.
    QByteArray heard()
    {
        QTest::qWait(settleMs);
        return m_reader.readAllStandardOutput();
    }

    std::shared_ptr<ProbeScreen> shown;

private:
    QProcess m_reader;
};

TEST_F(KeptStrokeTest, ReturnHeldJustAfterTheReaderKeptAStrokeOfItWorksTheButtonOnce)
{
    ASSERT_TRUE(runXTool({"xdotool", "key", "Return"}));
    QByteArray keys;
    ASSERT_TRUE(waitUntil([&] {
        keys += heard();
        return keys.count("kept ") == 2;
    })) << "The reader kept no stroke: "
        << keys.toStdString();
    EXPECT_THAT(settle(), ElementsAre()) << "The stroke that the reader kept reached the screen";

    // Held well within a second of the kept stroke.
    ASSERT_TRUE(runXTool({"xdotool", "keydown", "Return"}));
    QTest::qWait(holdMs);
    ASSERT_TRUE(runXTool({"xdotool", "keyup", "Return"}));
    keys = heard();
    ASSERT_GE(keys.count("key "), 2 * fewestRepeats) << "The server did not repeat the key";
    EXPECT_THAT(settle(), ElementsAre("main.tap")) << "A repeat worked the button";

    ASSERT_TRUE(runXTool({"xdotool", "key", "Return"}));
    std::ignore = heard();
    EXPECT_THAT(settle(), ElementsAre("main.tap")) << "A fresh press works the button again";
}

} // namespace
} // namespace parvelo::test
