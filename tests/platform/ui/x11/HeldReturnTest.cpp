#include "platform/ui/screens/Window.h"
#include "tests/support/ProbeScreen.h"
#include "tests/support/XServer.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <xcb/xcb.h>

namespace parvelo::test {
namespace {

using testing::ElementsAre;

/// A keyboard that waits 150 ms before its first repeat and then repeats 40 times a second.
const QStringList repeatRate = {"xset", "r", "rate", "150", "40"};
/// Long enough for some 50 repeats.
constexpr int holdMs = 1500;
/// For the last key events to come from the server.
constexpr int settleMs = 300;
constexpr int fewestRepeats = 20;

/// Counts the presses of Return that the server sends, repeats included.
class ServerPresses : public QAbstractNativeEventFilter {
public:
    ServerPresses() { QAbstractEventDispatcher::instance()->installNativeEventFilter(this); }
    ~ServerPresses() override { QAbstractEventDispatcher::instance()->removeNativeEventFilter(this); }
    ServerPresses(const ServerPresses&) = delete;
    ServerPresses& operator=(const ServerPresses&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        if (eventType == "xcb_generic_event_t"
            && (static_cast<const xcb_generic_event_t*>(message)->response_type & ~0x80) == XCB_KEY_PRESS)
            ++count;
        return false;
    }

    int count = 0;
};

/// Counts the repeats that reach the application as fresh presses, before any widget or filter of ours sees them.
class UnmarkedRepeats : public QObject {
public:
    UnmarkedRepeats() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && qobject_cast<QWindow*>(watched)
            && !static_cast<const QKeyEvent*>(event)->isAutoRepeat())
            ++freshPresses;
        return false;
    }

    /// The first press is fresh.
    [[nodiscard]] int count() const { return freshPresses - 1; }

    int freshPresses = 0;
};

/// Return held down on a real keyboard, which the X server repeats as a release and a press each time.
class HeldReturnTest : public ProbeScreenTest {
protected:
    HeldReturnTest() { EXPECT_TRUE(runXTool(repeatRate)); }

    std::shared_ptr<ProbeScreen> shownWithMainButton(const std::string& name)
    {
        const auto shown = screen(name);
        window.present(shown);
        shown->setDefaultControl(shown->button);
        settle();
        return shown;
    }

    /// Presses, holds and releases Return on the keyboard, which the server must have repeated meanwhile.
    void holdReturn()
    {
        const ServerPresses presses;
        ASSERT_TRUE(runXTool({"xdotool", "keydown", "Return"}));
        QTest::qWait(holdMs);
        ASSERT_TRUE(runXTool({"xdotool", "keyup", "Return"}));
        QTest::qWait(settleMs);
        ASSERT_GE(presses.count, fewestRepeats) << "The server did not repeat the key";
    }

    void pressReturn()
    {
        ASSERT_TRUE(runXTool({"xdotool", "key", "Return"}));
        QTest::qWait(settleMs);
    }
};

TEST_F(HeldReturnTest, WorksTheMainButtonOnce)
{
    const auto shown = shownWithMainButton("main");
    const UnmarkedRepeats unmarked;
    holdReturn();
    EXPECT_THAT(settle(), ElementsAre("main.tap"));
    RecordProperty("repeatsDeliveredAsFreshPresses", unmarked.count());

    pressReturn();
    EXPECT_THAT(settle(), ElementsAre("main.tap")) << "A fresh press works the button again";
}

TEST_F(HeldReturnTest, DoesNotReachTheHostOnceTheFlowsLastScreenHasGone)
{
    auto* hostField = new QLineEdit(window.widget());
    hostField->show();
    hostField->setFocus();
    QObject::connect(hostField, &QLineEdit::returnPressed, noting("host.return"));
    const auto last = shownWithMainButton("last");
    last->button->onTap = [this, last = std::weak_ptr(last)] {
        events.push_back("last.tap");
        if (const auto screen = last.lock())
            screen->dismiss(false);
    };

    holdReturn();
    EXPECT_THAT(settle(), ElementsAre("last.tap", "last.willDisappear", "last.didDisappear"));
    ASSERT_TRUE(hostField->hasFocus());

    pressReturn();
    EXPECT_THAT(settle(), ElementsAre("host.return")) << "The host's own press is the host's";
}

} // namespace
} // namespace parvelo::test
