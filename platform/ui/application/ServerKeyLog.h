#pragma once

#include <QEvent>
#include <array>
#include <optional>

class QKeyEvent;

namespace parvelo::ui {

/// The key events that the X server sent, each press told apart as a fresh stroke or a repeat of a key held down by the
/// server's own order and times, as it is read off the connection.
///
/// The server repeats a held key as a release and a press of the same key at the same time. The application's key
/// events may no longer show that: the accessibility bridge holds each key event back while the desktop's listeners
/// hear it, and then delivers a copy that has lost the server's time, or none where a listener keeps it. So the verdict
/// goes with the event itself: a repeat's press is marked in its state (`repeatMark`) before Qt reads it, and Qt hands
/// the state on as the key event's native modifiers, which every copy keeps.
class ServerKeyLog {
public:
    /// Notes a key press or release as the server sent it, in the server's order: whether the press repeats its key.
    /// A release is never one.
    bool noteSent(QEvent::Type type, quint8 keyCode, quint32 serverTime);

private:
    struct Sent {
        QEvent::Type type;
        quint32 time;
    };

    /// The last event sent of each key code.
    std::array<std::optional<Sent>, 256> m_last;
};

/// The bit of a key event's state, as the X protocol lays it out, that marks a repeat's press. The modifiers, the
/// buttons and the keyboard's group take the lower fifteen; the core protocol names the highest only in its grab
/// requests, and no server sets it in an event.
inline constexpr quint16 repeatMark = 0x8000;

/// Whether the key press, or the shortcut override sent for it, bears the mark in its native modifiers. Only where the
/// events come from an X server do they hold its state.
[[nodiscard]] bool isMarkedRepeat(const QKeyEvent& press);

} // namespace parvelo::ui
