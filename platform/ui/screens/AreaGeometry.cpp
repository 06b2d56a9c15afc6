#include "platform/ui/screens/AreaGeometry.h"

#include <algorithm>

namespace parvelo::ui {

namespace {

/// A window whose shorter side is within this is a phone, held one way or the other.
constexpr int widestPhone = 500;
constexpr int backdropMargin = 16;

} // namespace

QRect areaFrame(const QSize& windowSize)
{
    if (std::min(windowSize.width(), windowSize.height()) <= widestPhone)
        return {QPoint(), windowSize};
    const int width = phoneScreenSize.width();
    const int height = std::min(phoneScreenSize.height(), windowSize.height() - 2 * backdropMargin);
    return {(windowSize.width() - width) / 2, (windowSize.height() - height) / 2, width, height};
}

QRegion roundedMask(const QRect& rect, int radius, Corners corners)
{
    return QRegion(roundedPath(rect, radius, corners).toFillPolygon().toPolygon());
}

} // namespace parvelo::ui
