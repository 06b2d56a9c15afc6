#pragma once

#include <QPainterPath>
#include <QRectF>

namespace parvelo::ui {

/// Which corners of a rectangle are rounded.
struct Corners {
    bool topLeft = true;
    bool topRight = true;
    bool bottomLeft = true;
    bool bottomRight = true;

    static constexpr Corners all() { return {}; }
    static constexpr Corners top() { return {true, true, false, false}; }
    static constexpr Corners bottom() { return {false, false, true, true}; }

    bool operator==(const Corners&) const = default;
};

/// The radius is limited to half of the shorter side, so a large one gives a capsule.
[[nodiscard]] QPainterPath roundedPath(const QRectF& rect, double radius, Corners corners = {});

} // namespace parvelo::ui
