#pragma once

#include <QEvent>
#include <chrono>
#include <deque>
#include <optional>

class QKeyEvent;

namespace parvelo::ui {

/// The key events that the X server sent, each told apart as a fresh stroke or a repeat of a key held down by the
/// server's own order and times, for the key events that later reach the application.
///
/// The server repeats a held key as a release and a press of the same key at the same time. The application's key
/// events may no longer show that: the accessibility bridge holds each key event back while the desktop's listeners
/// hear it, and then delivers a copy that has lost the server's time. The bridge hands the copies on in the order the
/// events came, dropping those that a listener keeps, so a copy is the oldest event of its physical key and kind that
/// has had neither a copy nor a delivery of its own. An event that keeps its time is found by its time.
class ServerKeyLog {
public:
    using Clock = std::chrono::steady_clock;

    /// Notes a key press or release as the server sent it, in the server's order, at the moment it was read.
    void noteSent(QEvent::Type type, quint32 keyCode, quint32 serverTime, Clock::time_point readAt);

    /// Follows a key event as it enters a window of the application, before anything else sees it there: a copy
    /// without the server's time takes the turn of the event it stands for.
    void noteEntry(const QKeyEvent& event, Clock::time_point now);

    /// Follows a key event with the server's time as it passes from its window to the widgets: it was delivered
    /// itself, and no copy of it will come.
    void noteDelivery(const QKeyEvent& event);

    /// Whether the server sent the press, or the shortcut override sent for it, as a repeat; nothing where the log does
    /// not know the event: one made by a program, or sent before the log began.
    [[nodiscard]] std::optional<bool> isRepeat(const QKeyEvent& press) const;

private:
    struct Sent {
        QEvent::Type type;
        quint32 keyCode;
        quint32 time;
        bool isRepeat;
        Clock::time_point readAt;
    };

    /// The last events sent, for the events that keep their time.
    std::deque<Sent> m_sent;
    /// The events sent that still await a copy or a delivery, oldest first.
    std::deque<Sent> m_awaited;
    /// The event that the copy last entering a window stands for, while the copy goes on to the widgets; its key
    /// code alone where the log did not know it.
    std::optional<Sent> m_entered;
    quint32 m_enteredKeyCode = 0;
};

} // namespace parvelo::ui
