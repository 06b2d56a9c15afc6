#include "platform/ui/application/ServerKeyLog.h"

#include <QKeyEvent>
#include <gmock/gmock.h>
#include <optional>
#include <vector>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;
using Clock = ui::ServerKeyLog::Clock;

constexpr quint32 space = 65;
constexpr quint32 digit = 11;
const Clock::time_point start = Clock::now();

/// A key event as it reaches the application: with the server's time, or as a copy that has lost it (time 0).
class Key : public QKeyEvent {
public:
    Key(QEvent::Type type, quint32 keyCode, quint32 time)
        : QKeyEvent(type, Qt::Key_Space, Qt::NoModifier, keyCode, 0, 0, " ")
    {
        setTimestamp(time);
    }
};

/// A key held down and repeated by the server, a release and a press at the same time each repeat, then let go.
void sendHeldKey(ui::ServerKeyLog& log, quint32 keyCode, quint32 from, int repeats, Clock::time_point readFrom = start)
{
    log.noteSent(QEvent::KeyPress, keyCode, from, readFrom);
    for (int repeat = 1; repeat <= repeats; ++repeat) {
        const quint32 time = from + 500 + static_cast<quint32>(repeat - 1) * 40;
        log.noteSent(QEvent::KeyRelease, keyCode, time, readFrom + std::chrono::milliseconds(time - from));
        log.noteSent(QEvent::KeyPress, keyCode, time, readFrom + std::chrono::milliseconds(time - from));
    }
    const quint32 end = from + 500 + static_cast<quint32>(repeats) * 40;
    log.noteSent(QEvent::KeyRelease, keyCode, end, readFrom + std::chrono::milliseconds(end - from));
}

/// What the log says of each press among the copies, as they enter a window one after the other.
std::vector<std::optional<bool>> copiedPresses(ui::ServerKeyLog& log, const std::vector<QEvent::Type>& copies,
                                               Clock::time_point now)
{
    std::vector<std::optional<bool>> verdicts;
    for (const QEvent::Type type : copies) {
        const Key copy(type, space, 0);
        log.noteEntry(copy, now);
        if (type == QEvent::KeyPress) {
            // Asked again and again on its way through the widgets.
            verdicts.push_back(log.isRepeat(copy));
            EXPECT_EQ(log.isRepeat(copy), verdicts.back());
        }
    }
    return verdicts;
}

TEST(ServerKeyLogTest, APressAtTheTimeOfTheSameKeysReleaseIsARepeat)
{
    ui::ServerKeyLog log;
    log.noteSent(QEvent::KeyPress, space, 1000, start);
    log.noteSent(QEvent::KeyRelease, space, 1500, start);
    log.noteSent(QEvent::KeyPress, space, 1500, start);
    log.noteSent(QEvent::KeyRelease, space, 1540, start);
    log.noteSent(QEvent::KeyPress, digit, 1540, start);
    log.noteSent(QEvent::KeyPress, space, 1541, start);
    log.noteSent(QEvent::KeyRelease, space, 1600, start);
    log.noteSent(QEvent::KeyPress, space, 1650, start);

    const struct {
        const char* name;
        QEvent::Type type;
        quint32 keyCode;
        quint32 time;
        std::optional<bool> isRepeat;
    } cases[] = {
        {"the first press", QEvent::KeyPress, space, 1000, false},
        {"a press at its release's time", QEvent::KeyPress, space, 1500, true},
        {"its shortcut override", QEvent::ShortcutOverride, space, 1500, true},
        {"a press a millisecond after its release, another key between", QEvent::KeyPress, space, 1541, true},
        {"another key's press at the release's time", QEvent::KeyPress, digit, 1540, false},
        {"a press as quick as a hand", QEvent::KeyPress, space, 1650, false},
        {"a press that the server did not send", QEvent::KeyPress, space, 1700, std::nullopt},
        {"a release", QEvent::KeyRelease, space, 1500, std::nullopt},
        {"a program's press", QEvent::KeyPress, 0, 1500, std::nullopt},
    };
    for (const auto& each : cases)
        EXPECT_EQ(log.isRepeat(Key(each.type, each.keyCode, each.time)), each.isRepeat) << each.name;
}

TEST(ServerKeyLogTest, CopiesWithoutTheServersTimeTakeTheirEventsTurns)
{
    ui::ServerKeyLog log;
    sendHeldKey(log, space, 1000, 2);
    log.noteSent(QEvent::KeyPress, space, 2000, start + 1s);

    // Another key's copies between them take no turn of this one's.
    const Key digitCopy(QEvent::KeyPress, digit, 0);
    log.noteEntry(digitCopy, start + 1s);
    EXPECT_EQ(log.isRepeat(digitCopy), std::nullopt);

    using enum QEvent::Type;
    EXPECT_THAT(
        copiedPresses(log, {KeyPress, KeyRelease, KeyPress, KeyRelease, KeyPress, KeyRelease, KeyPress}, start + 1s),
        testing::ElementsAre(false, true, true, false));
    EXPECT_EQ(copiedPresses(log, {KeyPress}, start + 1s), std::vector<std::optional<bool>>{std::nullopt})
        << "A copy of a press that the server never sent";
}

TEST(ServerKeyLogTest, EventsDeliveredWithTheirTimeHaveNoCopiesToAwait)
{
    ui::ServerKeyLog log;
    // Delivered as the server sent them, before the bridge held any back.
    sendHeldKey(log, space, 1000, 1);
    for (const auto& [type, time] : {std::pair{QEvent::KeyPress, 1000U},
                                     {QEvent::KeyRelease, 1500U},
                                     {QEvent::KeyPress, 1500U},
                                     {QEvent::KeyRelease, 1540U}}) {
        const Key delivered(type, space, time);
        log.noteEntry(delivered, start + 1s);
        log.noteDelivery(delivered);
    }
    EXPECT_EQ(log.isRepeat(Key(QEvent::KeyPress, space, 1500)), true) << "Still known by its time";

    // Two strokes, held back by the bridge.
    log.noteSent(QEvent::KeyPress, space, 3000, start + 2s);
    log.noteSent(QEvent::KeyRelease, space, 3100, start + 2s);
    log.noteSent(QEvent::KeyPress, space, 3200, start + 2s);
    using enum QEvent::Type;
    EXPECT_THAT(copiedPresses(log, {KeyPress, KeyRelease, KeyPress}, start + 2s), testing::ElementsAre(false, false))
        << "The second stroke taken for the repeat delivered before";
}

TEST(ServerKeyLogTest, AnEventWhoseCopyNeverCameGivesItsTurnToAYoungerOne)
{
    ui::ServerKeyLog log;
    // A stroke that a listener kept: no copy of it comes.
    sendHeldKey(log, space, 1000, 0);
    // Held down a moment later, repeated, and each event copied.
    sendHeldKey(log, space, 4000, 2, start + 3s);

    using enum QEvent::Type;
    EXPECT_THAT(copiedPresses(log, {KeyPress, KeyRelease, KeyPress, KeyRelease, KeyPress}, start + 3s + 600ms),
                testing::ElementsAre(false, true, true))
        << "A repeat taken for the kept stroke's fresh press would work a button";
}

} // namespace
} // namespace parvelo::test
