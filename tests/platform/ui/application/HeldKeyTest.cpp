/*
 * Checks how a HeldKey, built from the press that began a hold, sorts the key events that follow
 * into a release, a repeat or some other stroke. Each test makes the tracker with pressed() and
 * feeds it through follow(), so order matters: a release has to be followed first for a press
 * close to its time to count as a repeat. isDown() is read on the way, to see that the tracker's
 * state moves with its answers.
 */
#include "platform/ui/application/HeldKey.h"

#include <QKeyEvent>
#include <gmock/gmock.h>

namespace parvelo::test {
namespace {

using Stroke = ui::HeldKey::Stroke;

constexpr quint32 returnScanCode = 36;
constexpr quint64 pressedAt = 90'000;
constexpr quint64 releasedAt = pressedAt + 500;

/// A key event as the window system delivers it, naming the physical key and stamped with the server's time.
struct Key {
    QEvent::Type type = QEvent::KeyPress;
    quint64 timestamp = pressedAt;
    quint32 scanCode = returnScanCode;
    bool isMarkedRepeat = false;
    int key = Qt::Key_Return;
};

Stroke follow(ui::HeldKey& held, const Key& key)
{
    // QKeyEvent's constructor takes no time, so the timestamp is set afterwards; left at 0, the
    // cases that differ only in time would be the same event.
    QKeyEvent event(key.type, key.key, Qt::NoModifier, key.scanCode, 0, 0, "\r", key.isMarkedRepeat);
    event.setTimestamp(key.timestamp);
    return held.follow(event);
}

ui::HeldKey pressed(quint32 scanCode = returnScanCode)
{
    const QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, scanCode, 0, 0, "\r");
    return ui::HeldKey(press);
}

TEST(HeldKeyTest, APressRightAfterTheReleaseOfTheSameKeyIsARepeat)
{
    const struct {
        const char* name;
        Key press;
        Stroke stroke;
    } cases[] = {
        {"a press at the release's time", {.timestamp = releasedAt}, Stroke::repeat},
        {"its shortcut override", {.type = QEvent::ShortcutOverride, .timestamp = releasedAt}, Stroke::repeat},
        {"a press a millisecond later", {.timestamp = releasedAt + 1}, Stroke::repeat},
        {"a press as quick as a hand", {.timestamp = releasedAt + 40}, Stroke::other},
        {"a press stamped before the release", {.timestamp = releasedAt - 1}, Stroke::other},
        {"a press of another physical key", {.timestamp = releasedAt, .scanCode = 104}, Stroke::other},
        {"a press made by a program", {.timestamp = releasedAt, .scanCode = 0}, Stroke::other},
        {"another key", {.timestamp = releasedAt, .key = Qt::Key_A}, Stroke::other},
    };
    for (const auto& each : cases) {
        // A new tracker for each case, since a repeat leaves the last one with its key down again.
        ui::HeldKey held = pressed();
        EXPECT_EQ(follow(held, {.type = QEvent::KeyRelease, .timestamp = releasedAt}), Stroke::release) << each.name;
        EXPECT_FALSE(held.isDown()) << each.name;
        // Seen again on its way through the widgets, the event is the same stroke.
        for (int sight = 0; sight < 2; ++sight)
            EXPECT_EQ(follow(held, each.press), each.stroke) << each.name << ", sight " << sight;
        EXPECT_EQ(held.isDown(), each.stroke == Stroke::repeat) << each.name;
    }
}

TEST(HeldKeyTest, AMarkedRepeatIsARepeatWhateverItsTime)
{
    // A program's key names no physical key: only its mark says it repeats.
    for (const quint32 scanCode : {returnScanCode, 0U}) {
        ui::HeldKey held = pressed(scanCode);
        const Key repeat{.timestamp = releasedAt, .scanCode = scanCode, .isMarkedRepeat = true};
        // A marked release is part of the hold and does not end it, unlike the unmarked one below.
        EXPECT_EQ(
            follow(held,
                   {.type = QEvent::KeyRelease, .timestamp = releasedAt, .scanCode = scanCode, .isMarkedRepeat = true}),
            Stroke::repeat);
        EXPECT_EQ(follow(held, repeat), Stroke::repeat);
        EXPECT_TRUE(held.isDown());
        EXPECT_EQ(follow(held, {.type = QEvent::KeyRelease, .timestamp = releasedAt + 30, .scanCode = scanCode}),
                  Stroke::release);
        // Release and press both bear the time 90'530, so the scan code decides: 36 gives a
        // repeat, 0 gives another stroke.
        EXPECT_EQ(follow(held, {.timestamp = releasedAt + 30, .scanCode = scanCode}),
                  scanCode == 0 ? Stroke::other : Stroke::repeat)
            << scanCode;
    }
}

} // namespace
} // namespace parvelo::test
