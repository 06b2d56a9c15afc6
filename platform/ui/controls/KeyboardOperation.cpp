/*
 * Decides which key presses operate a view, and paints the ring that marks the view with keyboard
 * focus, cut to what its containers show.
 */
#include "platform/ui/controls/KeyboardOperation.h"

#include "platform/ui/application/KeyRepeats.h"
#include "platform/ui/controls/View.h"
#include "platform/ui/drawing/SystemColors.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace parvelo::ui {

namespace {

constexpr double ringWidth = 2;
constexpr double smallestRingRadius = 4;

} // namespace

bool isActivationKeyCode(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isActivationKey(const QKeyEvent& event)
{
    return isActivationKeyCode(event.key()) && !isRepeatedPress(event);
}

void drawFocusRing(QPainter& painter, const View& view)
{
    drawFocusRing(painter, view, view.rect());
}

void drawFocusRing(QPainter& painter, const View& view, const QRectF& area)
{
    // Qt sets this attribute on the window when the focus is moved by keyboard, so a mouse user
    // sees no ring.
    if (!view.hasFocus() || !view.window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        return;
    }
    // A view may reach past its containers' edges, as a plain action that spans the screen does.
    QRectF shown = area & QRectF(view.rect());
    for (const QWidget* container = view.parentWidget(); container; container = container->parentWidget()) {
        // The container's rectangle in the view's coordinates: for a view at x = -20 in a
        // container 200 wide it runs from 20 to 220.
        shown &= QRectF(QRect(view.mapFrom(container, QPoint()), container->size()));
        if (container->isWindow()) {
            break;
        }
    }
    // A stroke lies half on each side of its path, so this inset keeps the whole ring inside. A
    // corner radius of 10 becomes 9, and square corners get 4.
    constexpr double inset = ringWidth / 2;
    const QRectF ring = shown.adjusted(inset, inset, -inset, -inset);
    const double radius = std::max(view.cornerRadius() - inset, smallestRingRadius);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(roundedPath(ring, radius), QPen(colors::systemBlue().resolved(&view), ringWidth));
}

} // namespace parvelo::ui
