/*
 * Works out the pressed look of a colour and judges its brightness, both without any state.
 */
#include "kits/design/colors/HighlightedColor.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace parvelo::design {

namespace {

struct KnownVariant {
    QColor color;
    QColor highlighted;
};

constexpr std::array highlightedVariants{
    KnownVariant{{0x42, 0x8B, 0xF9}, {0x15, 0x6E, 0xD4}},
    KnownVariant{{0xFF, 0xDD, 0x2D}, {0xFF, 0xCD, 0x33}},
    KnownVariant{{0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF, 0x26}},
};

// The weights add up to 1, so white has a brightness of 1 and black of 0.
constexpr double redWeight = 0.241;
constexpr double greenWeight = 0.691;
constexpr double blueWeight = 0.068;

} // namespace

QColor highlightedVariant(const QColor& color, double shift)
{
    if (!color.isValid()) {
        return color;
    }
    // Converted first, because `QColor` equality also compares the colour model. It compares alpha
    // too, so a translucent variant of a listed colour is shifted instead.
    const auto known = std::ranges::find(highlightedVariants, color.toRgb(), &KnownVariant::color);
    if (known != highlightedVariants.end()) {
        return known->highlighted;
    }
    const auto shifted = [shift](double component) {
        // A component of 0.95 shifted by 0.1 stops at 1.
        return static_cast<float>(std::clamp(component + shift, 0.0, 1.0));
    };
    return QColor::fromRgbF(shifted(color.redF()), shifted(color.greenF()), shifted(color.blueF()), color.alphaF());
}

bool isLight(const QColor& color, double threshold)
{
    // Pure green comes to about 0.83 and pure blue to about 0.26, so a threshold of 0.5 parts
    // them.
    const double squaredBrightness = redWeight * std::pow(color.redF(), 2) + greenWeight * std::pow(color.greenF(), 2)
                                     + blueWeight * std::pow(color.blueF(), 2);
    return std::sqrt(squaredBrightness) > threshold;
}

} // namespace parvelo::design
