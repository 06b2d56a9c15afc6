#pragma once

#include <QEvent>
#include <chrono>
#include <optional>

class QKeyEvent;

namespace parvelo::ui {

/// Between the release and the press of one repeat the window system takes no time but that of reading its clock
/// twice; a hand takes tens of milliseconds to lift a key and press it again.
inline constexpr std::chrono::milliseconds longestRepeatGap{5};

/// A key's release, as the window system stamped it.
struct KeyRelease {
    quint32 scanCode;
    quint64 timestamp;

    /// Whether the press is the rest of a repeat that this release began: the same physical key down again within a
    /// few milliseconds of its release, which no hand can do. A press made by a program names no physical key, and one
    /// delivered again without its time cannot be placed: by their times, neither is one.
    [[nodiscard]] bool isFollowedAtOnceBy(const QKeyEvent& press) const;
};

/// A key held down, and what each later key event is to it.
///
/// X11 repeats a held key as a release and a press that follow each other at once. Qt marks the two as a repeat only
/// when the press has already arrived as it reads the release; otherwise they come as a plain release and a fresh
/// press. Such a press is told from a fresh one by the same physical key going down again within a few milliseconds of
/// its release, which no hand can do, or, where the event has lost its time on the way, by what the server sent (see
/// `isRepeatedPress`). An event made by a program rather than the window system names no physical key, so only its own
/// mark makes it a repeat.
class HeldKey {
public:
    /// What a key event is to the held key.
    enum class Stroke {
        /// A repeat of it, marked so or not.
        repeat,
        /// Its release, which ends it unless a repeat follows at once.
        release,
        /// Another key, or a fresh press of it.
        other,
    };

    /// The key that this press, or the shortcut override before it, puts down.
    explicit HeldKey(const QKeyEvent& press);

    [[nodiscard]] int key() const { return m_key; }

    /// Whether the key is still down: not released, or repeated since its release.
    [[nodiscard]] bool isDown() const { return m_isDown; }

    /// Tells the event apart and follows it. The same event seen again, on its way through the widgets, is told apart
    /// the same.
    Stroke follow(const QKeyEvent& event);

private:
    int m_key;
    quint32 m_scanCode;
    bool m_isDown = true;
    std::optional<KeyRelease> m_lastRelease;
};

} // namespace parvelo::ui
