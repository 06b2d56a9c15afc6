/*
 * Sends mouse, wheel and key input to a window, at positions in the window's own coordinates. Qt
 * Test does the work except for the wheel, whose event is built here and delivered directly.
 */
#include "tests/support/WindowInput.h"

#include <QTest>
#include <QWheelEvent>
#include <QWindow>

namespace parvelo::test::input {

void mousePress(QWindow& window, QPoint position, std::chrono::milliseconds pause)
{
    // Qt Test waits for the pause before it presses, not after.
    QTest::mousePress(&window, Qt::LeftButton, {}, position, static_cast<int>(pause.count()));
}

void mouseMove(QWindow& window, QPoint position, std::chrono::milliseconds after)
{
    QTest::mouseMove(&window, position, static_cast<int>(after.count()));
}

void mouseRelease(QWindow& window, QPoint position)
{
    QTest::mouseRelease(&window, Qt::LeftButton, {}, position);
}

void wheel(QWindow& window, QPoint position, QPoint delta)
{
    // The same delta serves as pixel and as angle delta; the latter counts eighths of a degree, so
    // 120 is 15 degrees.
    QWheelEvent event(position, window.mapToGlobal(position), delta, delta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Makes the event look as if it came from the window system. notify() delivers it before
    // returning, so it can live on the stack.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(&window, &event);
}

void keyClick(QWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&window, key, modifiers);
}

void keyClick(QWindow& window, Qt::Key key, const QString& text)
{
    // The text is passed along with the key instead of being derived from it, so characters that
    // have no Qt::Key can be typed too.
    QTest::sendKeyEvent(QTest::Click, &window, key, text, {});
}

} // namespace parvelo::test::input
