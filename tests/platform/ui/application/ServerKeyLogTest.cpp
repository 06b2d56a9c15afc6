/*
 * Checks two ways to tell a repeat from a fresh press: by a log that compares a press with the
 * last release of the same key code, and by a mark in an event's native modifiers. The first needs
 * history, so its rows run in order through one log; the second reads single events that stand
 * alone.
 */
#include "platform/ui/application/ServerKeyLog.h"

#include <QKeyEvent>
#include <gmock/gmock.h>

namespace parvelo::test {
namespace {

constexpr quint8 space = 65;
constexpr quint8 digit = 11;

TEST(ServerKeyLogTest, APressAtTheTimeOfTheSameKeysReleaseIsARepeat)
{
    const struct {
        const char* name;
        QEvent::Type type;
        quint8 keyCode;
        quint32 time;
        bool isRepeat;
    } events[] = {
        {"the first press", QEvent::KeyPress, space, 1000, false},
        {"its release", QEvent::KeyRelease, space, 1500, false},
        {"a press at its release's time", QEvent::KeyPress, space, 1500, true},
        {"the release of the next repeat", QEvent::KeyRelease, space, 1540, false},
        {"another key's press at the release's time", QEvent::KeyPress, digit, 1540, false},
        {"a press a millisecond after its release, another key between", QEvent::KeyPress, space, 1541, true},
        {"a press of a key already down", QEvent::KeyPress, space, 1541, false},
        {"a release", QEvent::KeyRelease, space, 1600, false},
        {"a press as quick as a hand", QEvent::KeyPress, space, 1650, false},
        {"a release stamped later than what follows", QEvent::KeyRelease, space, 1700, false},
        {"a press stamped before the release", QEvent::KeyPress, space, 1699, false},
        {"a release as the server's clock wraps", QEvent::KeyRelease, space, 0xFFFFFFFF, false},
        {"a press after the wrap", QEvent::KeyPress, space, 1, true},
    };
    // All rows share this log, so a row added or moved changes what the later ones are compared
    // with. Times are 32-bit and wrap: from 0xFFFFFFFF to 1 is 2 ms, still a repeat, while the 50
    // ms from 1600 to 1650 is not.
    ui::ServerKeyLog log;
    for (const auto& each : events)
        EXPECT_EQ(log.noteSent(each.type, each.keyCode, each.time), each.isRepeat) << each.name;
}

TEST(ServerKeyLogTest, APressMarkedInItsStateIsARepeat)
{
    // The mark has to be found among other set bits, as with 0x2001, and 0x7FFF without it must
    // not pass, so comparing for equality or for nonzero would fail.
    const struct {
        const char* name;
        QEvent::Type type;
        quint32 state;
        bool isMarked;
    } events[] = {
        {"a marked press", QEvent::KeyPress, ui::repeatMark, true},
        {"its shortcut override", QEvent::ShortcutOverride, ui::repeatMark, true},
        {"with Shift and the second group", QEvent::KeyPress, ui::repeatMark | 0x2001U, true},
        {"every modifier, button and group, without the mark", QEvent::KeyPress, 0x7FFFU, false},
        {"a marked release", QEvent::KeyRelease, ui::repeatMark, false},
    };
    for (const auto& each : events) {
        // As the accessibility bridge copies it: without the server's time, with its native modifiers.
        const QKeyEvent copy(each.type, Qt::Key_Space, Qt::NoModifier, space, 0, each.state, " ");
        EXPECT_EQ(ui::isMarkedRepeat(copy), each.isMarked) << each.name;
    }
}

} // namespace
} // namespace parvelo::test
