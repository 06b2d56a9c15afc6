#include "platform/ui/controls/KeyboardOperation.h"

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

bool isActivationKey(const QKeyEvent& event)
{
    const int key = event.key();
    return !event.isAutoRepeat() && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
}

void drawFocusRing(QPainter& painter, const View& view)
{
    if (!view.hasFocus() || !view.window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        return;
    }
    constexpr double inset = ringWidth / 2;
    const QRectF ring = QRectF(view.rect()).adjusted(inset, inset, -inset, -inset);
    const double radius = std::max(view.cornerRadius() - inset, smallestRingRadius);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(roundedPath(ring, radius), QPen(colors::systemBlue().resolved(&view), ringWidth));
}

} // namespace parvelo::ui
