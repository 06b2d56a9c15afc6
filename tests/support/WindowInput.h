#pragma once

#include <QPoint>
#include <QString>
#include <chrono>

class QWindow;

/// Input given to a window as the windowing system would give it. Tests link a definition over Qt Test; the benchmarks
/// one of their own.
namespace parvelo::test::input {

/// The press waits that long first, so that it never makes a double click with the last.
void mousePress(QWindow& window, QPoint position, std::chrono::milliseconds pause);
void mouseMove(QWindow& window, QPoint position, std::chrono::milliseconds after);
void mouseRelease(QWindow& window, QPoint position);
void wheel(QWindow& window, QPoint position, QPoint delta);
/// A press and release of the key, with the text that the key gives.
void keyClick(QWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers);
/// A press and release of the key, typing the text.
void keyClick(QWindow& window, Qt::Key key, const QString& text);

} // namespace parvelo::test::input
