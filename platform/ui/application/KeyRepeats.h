#pragma once

class QKeyEvent;

namespace parvelo::ui {

/// Whether a key press repeats a key held down, rather than being a fresh stroke of it: marked as a repeat, or the
/// press of a physical key that follows its own release at once. A key acts on a control only at a fresh stroke, so
/// that a key held down acts once, and on nothing that comes on screen while it is down.
///
/// On X11 the server's own events decide, read as they come (see `ServerKeyLog`): a repeat's press is marked before Qt
/// reads it, so that the copy that the accessibility bridge delivers late and without its time is a repeat too.
/// Elsewhere, and for a press that the log did not see the server send, the press is placed by its time after the
/// releases that have reached the application's windows since `followKeyRepeats()`.
[[nodiscard]] bool isRepeatedPress(const QKeyEvent& press);

/// Begins to note the keys as the server sends them, marking its repeats, and the releases as they reach the
/// application, for as long as the application object lives. Whatever tells a repeat from a fresh stroke calls it
/// before a key can reach it; a second call does nothing.
void followKeyRepeats();

} // namespace parvelo::ui
