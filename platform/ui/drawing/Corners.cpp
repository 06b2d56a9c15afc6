/*
 * Traces a rectangle clockwise from the middle of its top edge, turning each corner either by a
 * quarter arc or by a sharp point.
 */
#include "platform/ui/drawing/Corners.h"

#include <algorithm>

namespace parvelo::ui {

QPainterPath roundedPath(const QRectF& rect, double radius, Corners corners)
{
    constexpr double quarterTurn = 90;
    // A 100 by 40 rectangle with radius 30 gets diameter 40, so its ends are half circles. A
    // negative radius gives 0 and sharp corners.
    const double diameter = std::max(0.0, std::min({2 * radius, rect.width(), rect.height()}));
    const double right = rect.right() - diameter;
    const double bottom = rect.bottom() - diameter;

    QPainterPath path(QPointF(rect.center().x(), rect.top()));
    double angle = quarterTurn;
    const auto turn = [&](bool isRounded, QPointF corner, QPointF arcOrigin) {
        if (isRounded && diameter > 0) {
            path.arcTo(QRectF(arcOrigin, QSizeF(diameter, diameter)), angle, -quarterTurn);
        } else {
            path.lineTo(corner);
        }
        // The angle moves on for sharp corners too, so the next arc starts where it should: 90, 0,
        // -90, then -180 degrees.
        angle -= quarterTurn;
    };
    turn(corners.topRight, rect.topRight(), {right, rect.top()});
    turn(corners.bottomRight, rect.bottomRight(), {right, bottom});
    turn(corners.bottomLeft, rect.bottomLeft(), {rect.left(), bottom});
    turn(corners.topLeft, rect.topLeft(), rect.topLeft());
    path.closeSubpath();
    return path;
}

} // namespace parvelo::ui
