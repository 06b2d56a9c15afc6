#pragma once

#include <QColor>
#include <cmath>

namespace parvelo::test {

/// How much a colour stands out from white, as readability rules count it: 1 for white itself, 21 for black. Text
/// needs 4.5, a mark that is no text 3.
[[nodiscard]] inline double contrastWithWhite(const QColor& color)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const double luminance =
        0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
    return 1.05 / (luminance + 0.05);
}

} // namespace parvelo::test
