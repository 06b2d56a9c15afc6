#pragma once

#include <QColor>

namespace parvelo::design {

/// The pressed look of a colour: a hand-picked one for the brand's colours, else every component moved by `shift`
/// (negative darkens).
[[nodiscard]] QColor highlightedVariant(const QColor& color, double shift);

/// Whether the perceived brightness, from 0 to 1, is above the threshold.
[[nodiscard]] bool isLight(const QColor& color, double threshold);

} // namespace parvelo::design
