#include "platform/ui/controls/Button.h"
#include "tests/purchase/reader/ReaderFixture.h"

#include <QProcess>
#include <QTest>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;

/// Finds the application's button of that name on the accessibility bus and does its press action, as a screen
/// reader's activate command does.
constexpr char readerPress[] = R"(
import sys, pyatspi
for application in pyatspi.Registry.getDesktop(0):
    if application is not None and application.name == sys.argv[1]:
        button = pyatspi.findDescendant(
            application, lambda node: node.name == sys.argv[2] and node.getRoleName() == "push button")
        action = button.queryAction()
        names = [action.getName(index) for index in range(action.nActions)]
        if "Press" in names and action.doAction(names.index("Press")):
            sys.exit(0)
        sys.exit(f"no press among {names}")
sys.exit("no such application")
)";

/// For the reader and the application to have had a key.
constexpr int keyPassage = 300;

/// A button that pays, on a desktop whose accessibility bus a screen reader uses.
class PressingReaderTest : public ReaderFixture {
protected:
    void SetUp() override
    {
        ReaderFixture::SetUp();
        button->onTap = [this] { ++taps; };
        button->setPausesInputOnShow(true);
        host.showView(button);
        ASSERT_TRUE(waitUntil([this] { return runReader().first; })) << runReader().second.toStdString();
    }

    void TearDown() override
    {
        m_listener.kill();
        m_listener.waitForFinished();
        ReaderFixture::TearDown();
    }

    [[nodiscard]] ::testing::AssertionResult pressThroughTheReader()
    {
        QProcess reader;
        reader.start("/usr/bin/python3", {"-c", readerPress, "parvelo-tests", "Оплатить"});
        if (waitUntil([&] { return reader.state() == QProcess::NotRunning; }) && reader.exitCode() == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << reader.readAllStandardError().toStdString() << runReader().second.toStdString();
    }

    /// Starts a reader that hears every key before the application, which the accessibility bridge then delivers
    /// again without its time.
    void listenToKeys()
    {
        m_listener.start("/usr/bin/python3",
                         {PARVELO_SOURCE_DIR "/scripts/reader-listen.py", "parvelo-tests", "--keys"});
        ASSERT_TRUE(
            waitUntil([this] { return m_listener.canReadLine() || m_listener.state() == QProcess::NotRunning; }));
        ASSERT_EQ(m_listener.readLine(), "listening\n") << m_listener.readAllStandardError().toStdString();
    }

    /// Presses and lets go of a key on the X server's keyboard.
    void pressKey(const char* key)
    {
        QProcess tool;
        tool.start("xdotool", {"key", key});
        ASSERT_TRUE(waitUntil([&] { return tool.state() == QProcess::NotRunning; }));
        QTest::qWait(keyPassage);
    }

    [[nodiscard]] QByteArray heard() { return m_listener.readAllStandardOutput(); }

    ui::Button* button = new ui::Button("Оплатить");
    int taps = 0;

private:
    QProcess m_listener;
};

TEST_F(PressingReaderTest, AReadersPressActsAtOnceAndEachKeyStrokeOnce)
{
    // At once, in the pause that the button takes on show.
    ASSERT_TRUE(pressThroughTheReader());
    EXPECT_EQ(taps, 1) << "The reader's press is deliberate, and acts in the pause too";

    time.advance(500ms);
    button->setFocus();
    listenToKeys();
    for (const char* key : {"space", "space", "Return"})
        pressKey(key);
    EXPECT_TRUE(heard().contains("key ")) << "The reader heard no key";
    EXPECT_EQ(taps, 4) << "Keys that the reader hears first, and the bridge hands on, are each a stroke";
}

} // namespace
} // namespace parvelo::test
