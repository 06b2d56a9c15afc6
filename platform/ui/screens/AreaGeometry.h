#pragma once

#include "platform/ui/drawing/Corners.h"

#include <QRect>
#include <QRegion>

namespace parvelo::ui {

inline constexpr QSize phoneScreenSize{390, 844};
inline constexpr int sheetCornerRadius = 16;
/// How much of the flow's area a sheet leaves showing above it, so that its header sits at the same height whether it
/// covers the host's window or another sheet.
inline constexpr int sheetTopInset = 12;

/// Where the flow's area lies in a host's window of the given size.
[[nodiscard]] QRect areaFrame(const QSize& windowSize);

/// A widget mask that cuts corners off. Unlike clipping by painting it also works on a web view.
[[nodiscard]] QRegion roundedMask(const QRect& rect, int radius, Corners corners);

} // namespace parvelo::ui
