#include "platform/ui/controls/Button.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"
#include "tests/support/Wait.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <vector>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;

constexpr quint32 spaceScanCode = 65;
constexpr quint32 returnScanCode = 36;
/// As long as a keyboard waits before its first repeat, and between two.
constexpr quint64 repeatDelay = 660;
constexpr quint64 repeatInterval = 40;

/// A key event as the window system delivers it to the window, naming the physical key and stamped with its time.
struct Stroke {
    bool isPress;
    quint64 timestamp;
    bool isMarkedRepeat = false;
};

class KeyAndClickTest : public ::testing::Test {
protected:
    KeyAndClickTest()
    {
        // In the host's own window, as the shop's button is, where no flow's stage stands between it and the keys.
        button->onTap = [this] { ++taps; };
        button->setParent(host.widget());
        button->setGeometry(16, 16, 300, 44);
        button->show();
        button->setFocus();
    }

    void send(Qt::Key key, quint32 scanCode, const Stroke& stroke)
    {
        QKeyEvent event(stroke.isPress ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, scanCode, 0, 0,
                        key == Qt::Key_Space ? " " : "\r", stroke.isMarkedRepeat);
        event.setTimestamp(stroke.timestamp);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(host.widget()->windowHandle(), &event);
    }

    /// A key pressed and let go by a program, at once, whatever is on screen.
    void pressAtOnce(Qt::Key key) { QTest::keyClick(host.widget()->windowHandle(), key); }

    void clickAtOnce(QPoint point)
    {
        host.mouseDown(point);
        host.mouseUp(point);
    }

    void pressReader()
    {
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    }

    ManualTime time;
    HostWindow host;
    ui::Button* button = new ui::Button("Оплатить");
    int taps = 0;
};

/// The key held down for a while, and let go: its repeats come as a release and a press each time.
std::vector<Stroke> held(bool areRepeatsMarked)
{
    std::vector<Stroke> strokes{{true, 1'000}};
    for (quint64 at = 1'000 + repeatDelay; at < 3'000; at += repeatInterval) {
        strokes.push_back({false, at, areRepeatsMarked});
        strokes.push_back({true, at, areRepeatsMarked});
    }
    strokes.push_back({false, 3'000});
    return strokes;
}

TEST_F(KeyAndClickTest, AKeyActsOnAButtonOnlyAsItGoesDownAfresh)
{
    const struct {
        const char* name;
        std::vector<Stroke> strokes;
        bool isFromTheKeyboard;
        int taps;
    } cases[] = {
        {"a press and its release", {{true, 1'000}, {false, 1'090}}, true, 1},
        {"held, its repeats unmarked, as Qt reads them when the press comes late", held(false), true, 1},
        {"held, its repeats marked", held(true), true, 1},
        {"pressed twice by a quick hand", {{true, 1'000}, {false, 1'060}, {true, 1'100}, {false, 1'160}}, true, 2},
        // A program's key names no physical key, and only its mark makes it a repeat.
        {"a program's presses, each right after a release", {{true, 1'000}, {false, 1'000}, {true, 1'000}}, false, 2},
        // The accessibility bridge, while a reader listens, delivers each key again without its time.
        {"presses delivered again without their times", {{true, 0}, {false, 0}, {true, 0}, {false, 0}}, true, 2},
    };
    // Each case begins long after the one before.
    quint64 later = 0;
    for (const auto& each : cases) {
        for (const auto& [key, scanCode] :
             {std::pair{Qt::Key_Space, spaceScanCode}, {Qt::Key_Return, returnScanCode}}) {
            taps = 0;
            later += 10'000;
            for (const Stroke& stroke : each.strokes)
                send(key, each.isFromTheKeyboard ? scanCode : 0,
                     {stroke.isPress, stroke.timestamp == 0 ? 0 : later + stroke.timestamp, stroke.isMarkedRepeat});
            EXPECT_EQ(taps, each.taps) << each.name << ", key " << key;
        }
    }
}

TEST_F(KeyAndClickTest, AButtonThatPausesOnShowTakesNoKeyOrClickInItsFirstHalfSecond)
{
    const QPoint centre = host.frameOf(button).center();
    button->hide();
    button->setPausesInputOnShow(true);
    button->show();
    button->setFocus();

    clickAtOnce(centre);
    pressAtOnce(Qt::Key_Space);
    pressAtOnce(Qt::Key_Return);
    time.advance(400ms);
    host.mouseDown(centre);
    time.advance(200ms);
    host.mouseUp(centre);
    EXPECT_EQ(taps, 0) << "A press that began in the pause is no click either";

    clickAtOnce(centre);
    pressAtOnce(Qt::Key_Space);
    EXPECT_EQ(taps, 2);

    // Each showing has its pause, in which a reader's press is deliberate, and acts.
    button->hide();
    button->show();
    button->setFocus();
    clickAtOnce(centre);
    EXPECT_EQ(taps, 2);
    pressReader();
    EXPECT_EQ(taps, 3);
}

} // namespace
} // namespace parvelo::test
