#pragma once

#include "platform/ui/drawing/Image.h"

#include <QColor>
#include <optional>

namespace parvelo::design {

enum class ImageOrientation { up, down, left, right, upMirrored, downMirrored, leftMirrored, rightMirrored };

struct BlurEffect {
    /// In points.
    double radius = 0;
    /// Filled over the whole result.
    std::optional<QColor> tintColor;
    /// 1 keeps the colours and 0 makes them grey. It acts on the blurred layer only, so not at all without a radius.
    double saturationDeltaFactor = 1;
    /// The blurred layer shows only where this is opaque.
    std::optional<ui::Image> maskImage;
};

/// The odd width in pixels of the box whose three passes come closest to a Gaussian blur of the radius.
[[nodiscard]] int blurBoxSize(double radius, double scale);

/// This and all below give none for an empty image; this one also for an empty mask.
[[nodiscard]] std::optional<ui::Image> applyBlur(const ui::Image& image, const BlurEffect& effect);

[[nodiscard]] std::optional<ui::Image> applyBlurEffect(const ui::Image& image);
[[nodiscard]] std::optional<ui::Image> applyLightEffect(const ui::Image& image);
[[nodiscard]] std::optional<ui::Image> applyExtraLightEffect(const ui::Image& image);
[[nodiscard]] std::optional<ui::Image> applyDarkEffect(const ui::Image& image);
[[nodiscard]] std::optional<ui::Image> applyTintEffectWithColor(const ui::Image& image, QColor color);

/// The image's shape filled with the colour.
[[nodiscard]] std::optional<ui::Image> applyColor(const ui::Image& image, const QColor& color);

[[nodiscard]] std::optional<ui::Image> imageWithOrientation(const ui::Image& image, ImageOrientation orientation);
/// A half turn, not a mirror image.
[[nodiscard]] std::optional<ui::Image> imageWithVerticallyFlippedOrientation(const ui::Image& image);

} // namespace parvelo::design
