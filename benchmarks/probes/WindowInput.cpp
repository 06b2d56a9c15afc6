// The benchmarks' own input, through the same entry points of Qt's GUI library that the windowing system's events
// take, so that no test framework is linked into what is measured.

#include "tests/support/WindowInput.h"

#include <QGuiApplication>
#include <QPointer>
#include <QStyleHints>
#include <QWheelEvent>
#include <QWindow>

// Exported by Qt's GUI library for input simulation; declared by no public header but Qt Test's.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers modifiers, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                                    const QString& text = QString(), bool autorepeat = false, ushort count = 1);

/// The one class that `QEvent` lets mark an event as the windowing system's own.
class QSpontaneKeyEvent {
public:
    static void setSpontaneous(QEvent* event) { event->setSpontaneous(); }
};

namespace parvelo::test::input {
namespace {

/// Of the events given so far, kept apart by more than a double click's interval where they must not make one.
int lastTimestamp = 0;
Qt::MouseButtons heldButtons;

void mouseEvent(QWindow& window, QPoint position, QEvent::Type type, Qt::MouseButton button)
{
    const QPointer<QWindow> target(&window);
    qt_handleMouseEvent(target, position, window.mapToGlobal(QPointF(position)), heldButtons, button, type, {},
                        lastTimestamp);
    QCoreApplication::processEvents();
}

/// The text of a key pressed alone, as a keyboard gives it.
QString textOf(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Space)
        return QString(QChar(key));
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const QChar letter(key);
        return modifiers & Qt::ShiftModifier ? QString(letter) : QString(letter.toLower());
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    case Qt::Key_Delete: return QStringLiteral("\x7f");
    default: return {};
    }
}

} // namespace

void mousePress(QWindow& window, QPoint position, std::chrono::milliseconds pause)
{
    lastTimestamp += std::max(1, static_cast<int>(pause.count()));
    heldButtons.setFlag(Qt::LeftButton, true);
    mouseEvent(window, position, QEvent::MouseButtonPress, Qt::LeftButton);
}

void mouseMove(QWindow& window, QPoint position, std::chrono::milliseconds after)
{
    lastTimestamp += std::max(1, static_cast<int>(after.count()));
    mouseEvent(window, position, QEvent::MouseMove, Qt::NoButton);
}

void mouseRelease(QWindow& window, QPoint position)
{
    lastTimestamp += 1;
    heldButtons.setFlag(Qt::LeftButton, false);
    mouseEvent(window, position, QEvent::MouseButtonRelease, Qt::LeftButton);
    lastTimestamp += QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

void wheel(QWindow& window, QPoint position, QPoint delta)
{
    QWheelEvent event(position, window.mapToGlobal(position), delta, delta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::instance()->notify(&window, &event);
}

void keyClick(QWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const QPointer<QWindow> target(&window);
    const QString text = textOf(key, modifiers);
    qt_handleKeyEvent(target, QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::processEvents();
    if (!target)
        return;
    qt_handleKeyEvent(target, QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::processEvents();
}

void keyClick(QWindow& window, Qt::Key key, const QString& text)
{
    const QPointer<QWindow> target(&window);
    qt_handleKeyEvent(target, QEvent::KeyPress, key, {}, text);
    QCoreApplication::processEvents();
    if (!target)
        return;
    qt_handleKeyEvent(target, QEvent::KeyRelease, key, {}, text);
    QCoreApplication::processEvents();
}

} // namespace parvelo::test::input
