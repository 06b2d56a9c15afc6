/*
 * Makes new images from given ones by blurring and tinting, recolouring or turning them. The named
 * effects only choose a `BlurEffect` for `applyBlur`, which renders the image at the screen's
 * scale, lays a blurred, saturated and masked copy over it and tints the whole.
 */
#include "kits/design/images/ImageEffects.h"

#include "platform/ui/drawing/Blur.h"
#include "platform/ui/screens/Window.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

namespace parvelo::design {

namespace {

// A radius this close to 0, or a saturation factor this close to 1, counts as no effect and skips
// its step.
constexpr double epsilon = std::numeric_limits<float>::epsilon();
constexpr double vividSaturation = 1.8;
constexpr float tintEffectAlpha = 0.6F;

/// The Rec. 709 luma weights of red, green and blue.
constexpr std::array lumaWeights{0.2126F, 0.7152F, 0.0722F};
/// How much more of its own channel each output keeps as the factor grows. For red it falls a ten-thousandth short
/// of what the weight leaves, and the effect's reds are made with that.
constexpr std::array ownChannelGains{0.7873F, 1 - lumaWeights[1], 1 - lumaWeights[2]};
constexpr int matrixDivisor = 256;

/// Red, green and blue, or their weights in 256ths.
using Channels = std::array<int, lumaWeights.size()>;

QColor gray(float white, float alpha)
{
    return QColor::fromRgbF(white, white, white, alpha);
}

/// What each channel contributes to the output channel of this index.
Channels saturationWeights(std::size_t output, double factor)
{
    // Each weight moves from the plain luma weight at factor 0, the same for every output and
    // therefore grey, to the unchanged channel at factor 1. For red at 1.8 the weights are 417,
    // -146 and -15. They add up to 256, so greys stay as they are.
    Channels weights{};
    for (std::size_t input = 0; input < weights.size(); ++input) {
        const double gain = input == output ? ownChannelGains[input] * factor : -lumaWeights[input] * factor;
        weights[input] = qRound(matrixDivisor * (lumaWeights[input] + gain));
    }
    return weights;
}

// Works in place and reads each pixel as a 32-bit `QRgb`, so the bitmap must have such a format,
// with its colours premultiplied.
void saturate(QImage& bitmap, double factor)
{
    const std::array matrix{saturationWeights(0, factor), saturationWeights(1, factor), saturationWeights(2, factor)};
    for (int y = 0; y < bitmap.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(bitmap.scanLine(y)), bitmap.width())) {
            const auto mixed = [pixel](const Channels& weights) {
                const int sum = qRed(pixel) * weights[0] + qGreen(pixel) * weights[1] + qBlue(pixel) * weights[2];
                // A premultiplied colour may not exceed its alpha, so that is the upper limit
                // rather than 255. At factor 1.8 an opaque pixel of 200, 100, 100 gets a red of
                // 262, which is cut to 255; negative weights make the lower limit necessary.
                return std::clamp(sum / matrixDivisor, 0, qAlpha(pixel));
            };
            pixel = qRgba(mixed(matrix[0]), mixed(matrix[1]), mixed(matrix[2]), qAlpha(pixel));
        }
    }
}

QImage blurredLayer(const QImage& bitmap, const BlurEffect& effect, const QRectF& bounds)
{
    // A radius of 20 at scale 2 gives a box of 75 pixels, and the whole-number division makes that
    // 37, half the box without its centre pixel.
    QImage layer = ui::blurred(bitmap, blurBoxSize(effect.radius, bitmap.devicePixelRatio()) / 2);
    if (std::abs(effect.saturationDeltaFactor - 1) > epsilon) {
        saturate(layer, effect.saturationDeltaFactor);
    }
    if (effect.maskImage) {
        QPainter painter(&layer);
        // Keeps the layer only in proportion to the mask's alpha. It comes last, so that neither
        // the blur nor the saturation can soften or shift the mask's edge.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        effect.maskImage->draw(painter, bounds);
    }
    return layer;
}

QTransform transformFor(ImageOrientation orientation)
{
    // The y axis points down, so a positive angle turns clockwise. `QTransform` applies the
    // operation added last first: the mirrored quarter turns mirror the image and then turn it.
    constexpr double quarterTurn = 90;
    switch (orientation) {
    case ImageOrientation::up: break;
    case ImageOrientation::down: return QTransform::fromScale(-1, -1);
    case ImageOrientation::left: return QTransform().rotate(-quarterTurn);
    case ImageOrientation::right: return QTransform().rotate(quarterTurn);
    case ImageOrientation::upMirrored: return QTransform::fromScale(-1, 1);
    case ImageOrientation::downMirrored: return QTransform::fromScale(1, -1);
    case ImageOrientation::leftMirrored: return QTransform().rotate(-quarterTurn).scale(-1, 1);
    case ImageOrientation::rightMirrored: return QTransform().rotate(quarterTurn).scale(-1, 1);
    }
    return {};
}

} // namespace

int blurBoxSize(double radius, double scale)
{
    // The three-box approximation that SVG 1.1 gives for feGaussianBlur.
    return qRound(radius * scale * 3 * std::sqrt(2 * std::numbers::pi) / 4) | 1;
}

std::optional<ui::Image> applyBlur(const ui::Image& image, const BlurEffect& effect)
{
    if (image.size().isEmpty() || (effect.maskImage && effect.maskImage->isNull())) {
        return std::nullopt;
    }
    const double scale = ui::screenScale();
    const QRectF bounds(QPointF(), image.size());
    // `saturate` depends on this format, both for the pixel size and for the premultiplied
    // colours.
    const QImage source = image.toBitmap(scale).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The two share their pixels until the painter writes to the result, which then gets its own;
    // the source stays sharp as input for the blur.
    QImage result = source;
    QPainter painter(&result);
    if (effect.radius > epsilon) {
        // Drawn over the sharp image, which therefore still shows where the mask has made the
        // layer transparent.
        painter.drawImage(QPoint(), blurredLayer(source, effect, bounds));
    }
    if (effect.tintColor) {
        painter.fillRect(bounds, *effect.tintColor);
    }
    // The painter has to let go of the bitmap before it is moved away.
    painter.end();
    return ui::Image::fromBitmap(std::move(result), scale);
}

std::optional<ui::Image> applyBlurEffect(const ui::Image& image)
{
    return applyBlur(image, {.radius = 5});
}

std::optional<ui::Image> applyLightEffect(const ui::Image& image)
{
    return applyBlur(image, {.radius = 30, .tintColor = gray(1, 0.3F), .saturationDeltaFactor = vividSaturation});
}

std::optional<ui::Image> applyExtraLightEffect(const ui::Image& image)
{
    return applyBlur(image, {.radius = 20, .tintColor = gray(0.97F, 0.82F), .saturationDeltaFactor = vividSaturation});
}

std::optional<ui::Image> applyDarkEffect(const ui::Image& image)
{
    return applyBlur(image, {.radius = 20, .tintColor = gray(0.11F, 0.73F), .saturationDeltaFactor = vividSaturation});
}

std::optional<ui::Image> applyTintEffectWithColor(const ui::Image& image, QColor color)
{
    // Replaces whatever alpha the caller's colour had.
    color.setAlphaF(tintEffectAlpha);
    // At a factor of -1 each channel becomes about twice the luma less itself, which turns colours
    // into their opposites: 200, 100, 100 becomes 42, 142, 142 before the tint covers it.
    return applyBlur(image, {.radius = 10, .tintColor = color, .saturationDeltaFactor = -1});
}

std::optional<ui::Image> applyColor(const ui::Image& image, const QColor& color)
{
    if (image.size().isEmpty()) {
        return std::nullopt;
    }
    return ui::Image::drawn(image.size(), [shape = image.asTemplate(), color](QPainter& painter) {
        shape.draw(painter, QRectF(QPointF(), shape.size()), color);
    });
}

std::optional<ui::Image> imageWithOrientation(const ui::Image& image, ImageOrientation orientation)
{
    if (image.size().isEmpty()) {
        return std::nullopt;
    }
    const QRectF bounds(QPointF(), image.size());
    const QTransform transform = transformFor(orientation);
    // Turning about the origin moves the image off it. A 40 by 20 image turned right covers x from
    // -20 to 0 and y from 0 to 40, so the canvas is 20 by 40 and the drawing is shifted by 20 to
    // the right.
    const QRectF turned = transform.mapRect(bounds);
    return ui::Image::drawn(turned.size().toSize(), [=](QPainter& painter) {
        painter.translate(-turned.topLeft());
        // `true` adds the turn to the shift instead of replacing it; points are turned first and
        // shifted afterwards.
        painter.setTransform(transform, true);
        image.draw(painter, bounds);
    });
}

std::optional<ui::Image> imageWithVerticallyFlippedOrientation(const ui::Image& image)
{
    return imageWithOrientation(image, ImageOrientation::down);
}

} // namespace parvelo::design
