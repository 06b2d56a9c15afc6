#include "platform/ui/controls/Button.h"
#include "platform/ui/text/TextField.h"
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
    void pressKey(const char* key) { runXdotool({"key", key}); }

    /// Holds a key down on the X server's keyboard, which repeats it all that time, and lets it go.
    void holdKey(const char* key, int milliseconds)
    {
        runXdotool({"keydown", key});
        QTest::qWait(milliseconds);
        runXdotool({"keyup", key});
    }

    void runXdotool(const QStringList& arguments) { runXTool(QStringList{"xdotool"} + arguments); }

    /// Runs an X tool while the application goes on answering the reader, and gives the keys it sends their time.
    void runXTool(const QStringList& command)
    {
        QProcess tool;
        tool.start(command.front(), command.sliced(1));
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

TEST_F(PressingReaderTest, AKeyHeldWhileTheReaderHearsKeysPressesOnce)
{
    time.advance(500ms);
    button->setFocus();
    runXTool({"xset", "r", "on"});
    listenToKeys();
    for (const char* key : {"space", "Return"}) {
        const int before = taps;
        holdKey(key, 5'000);
        EXPECT_EQ(taps - before, 1) << key << " held: the repeats that the bridge hands on are no strokes";
    }
    EXPECT_GE(heard().count("key "), 40) << "The server did not repeat the keys";
}

TEST_F(PressingReaderTest, KeysThatTheReaderHearsReachAFieldEachOnceAndAHeldDigitRepeats)
{
    auto* field = new ui::TextField(button->parentWidget());
    field->setGeometry(0, 100, 300, 44);
    field->show();
    field->becomeFirstResponder();
    runXTool({"xset", "r", "on"});
    listenToKeys();

    runXdotool({"type", "--delay", "40", "12 34"});
    EXPECT_EQ(field->text(), "12 34");
    std::ignore = heard();
    holdKey("5", 2'000);
    // The reader hears the keys at its own pace.
    QByteArray keys;
    const auto pressesHeard = [&] {
        keys += heard();
        return static_cast<int>(keys.count("KEY_PRESSED_EVENT of type Atspi.EventType> '5'"));
    };
    EXPECT_TRUE(waitUntil([&] { return pressesHeard() == field->text().count('5'); }, 5s))
        << "Each press that the server sent types once, repeats too: " << field->text().count('5') << " typed, "
        << pressesHeard() << " heard";
    EXPECT_GE(pressesHeard(), 10) << "The server did not repeat the key";
}

} // namespace
} // namespace parvelo::test
