/*
 * Applies blurs, tints, turns and recolouring to a small two-coloured picture and compares single
 * pixels with worked-out values. The red corner makes it visible where a turn has put the top
 * left.
 */
#include "kits/design/images/ImageEffects.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace parvelo::design {

namespace {

/// Blue, with a red top left quarter.
ui::Image flag()
{
    return ui::Image::drawn({80, 60}, [](QPainter& painter) {
        painter.fillRect(0, 0, 80, 60, Qt::blue);
        painter.fillRect(0, 0, 40, 30, Qt::red);
    });
}

QColor pixel(const std::optional<ui::Image>& image, int x, int y)
{
    // value() throws when an effect returned no image, so the test fails instead of reading
    // nothing.
    return image.value().toBitmap().pixelColor(x, y);
}

TEST(ImageEffectsTest, BlursOnlyUnderTheMask)
{
    const auto upperPart =
        ui::Image::drawn({80, 60}, [](QPainter& painter) { painter.fillRect(0, 0, 80, 15, Qt::black); });
    const auto result = applyBlur(flag(), {.radius = 2, .maskImage = upperPart});

    // Column 39 is the last red one beside the blue. Row 5 is under the mask, so its red drops to
    // a little over half of 255; row 25 is outside and stays pure.
    EXPECT_NEAR(pixel(result, 39, 5).red(), 147, 15);
    EXPECT_EQ(pixel(result, 39, 25), QColor(Qt::red));
    EXPECT_EQ(blurBoxSize(5, 2), 19);
    EXPECT_EQ(blurBoxSize(5, 3), 29);
    EXPECT_EQ(applyBlurEffect({}), std::nullopt);
}

TEST(ImageEffectsTest, SaturationNeedsABlurButATintDoesNot)
{
    // At factor 0 each channel becomes the brightness: 0.2126 is 54 / 256, and 255 × 54 / 256 is
    // cut to 53. Without a radius the factor has no effect.
    EXPECT_EQ(pixel(applyBlur(flag(), {.radius = 1, .saturationDeltaFactor = 0}), 5, 5), QColor(53, 53, 53));
    EXPECT_EQ(pixel(applyBlur(flag(), {.saturationDeltaFactor = 0}), 5, 5), QColor(Qt::red));
    // Black at 128 / 255 leaves 127 of the red.
    EXPECT_NEAR(pixel(applyBlur(flag(), {.tintColor = QColor(0, 0, 0, 128)}), 5, 5).red(), 127, 1);

    // Red keeps 0.2126 + 0.7873 of itself per unit of the factor: 23 × 578 / 256, not 23 × 579 / 256.
    const auto darkRed =
        ui::Image::drawn({20, 20}, [](QPainter& painter) { painter.fillRect(0, 0, 20, 20, 0x170000); });
    EXPECT_EQ(pixel(applyBlur(darkRed, {.radius = 1, .saturationDeltaFactor = 2.6}), 10, 10), QColor(51, 0, 0));
}

TEST(ImageEffectsTest, TurnsAndRecolours)
{
    EXPECT_EQ(pixel(imageWithVerticallyFlippedOrientation(flag()), 75, 55), QColor(Qt::red));
    // A quarter turn makes the picture 60 wide, so x = 55 is by its right edge.
    EXPECT_EQ(pixel(imageWithOrientation(flag(), ImageOrientation::right), 55, 5), QColor(Qt::red));
    EXPECT_EQ(pixel(imageWithOrientation(flag(), ImageOrientation::leftMirrored), 5, 5), QColor(Qt::red));
    EXPECT_EQ(pixel(applyColor(flag(), Qt::green), 5, 5), QColor(Qt::green));
}

} // namespace

} // namespace parvelo::design
