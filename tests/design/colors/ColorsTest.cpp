/*
 * Checks how colours are read from hexadecimal text and how a pressed variant is derived from a
 * base colour.
 */
#include "kits/design/colors/HexColor.h"
#include "kits/design/colors/HighlightedColor.h"

#include <gtest/gtest.h>

namespace parvelo::design {

namespace {

TEST(ColorsTest, HexIsStrictOnlyAboutLengthAndHasAlphaLast)
{
    // Parsing stops at a bad digit but keeps what was read: "12345G" becomes 0x012345. "0x123456"
    // has eight characters, so its last pair is alpha.
    const std::pair<QString, std::optional<QColor>> cases[] = {
        {"#F6F7F8", QColor(246, 247, 248)},
        {" ##ffffff\n", QColor(Qt::white)},
        {"#10203080", QColor(16, 32, 48, 128)},
        {"12345G", QColor(1, 35, 69)},
        {"0x123456", QColor(0, 18, 52, 86)},
        {"#FFF", std::nullopt},
        {"#FFFFFFF", std::nullopt},
        {"GGGGGG", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, color] : cases) {
        EXPECT_EQ(colorFromHex(text), color) << text.toStdString();
    }
    EXPECT_EQ(dynamicColor("#FFFFFF", "none"), ui::Color(Qt::white, Qt::transparent));
}

TEST(ColorsTest, APressedColourIsKnownOrShiftedWithinRange)
{
    // This colour has a fixed partner that ignores the shift. Others move each channel by 0.2 ×
    // 255 = 51, clamped to 0–255, with alpha kept.
    EXPECT_EQ(highlightedVariant(QColor("#FFDD2D"), -0.5), QColor("#FFCD33"));
    EXPECT_EQ(highlightedVariant(QColor(151, 10, 251, 100), -0.2).rgba(), qRgba(100, 0, 200, 100));
    EXPECT_EQ(highlightedVariant(QColor(250, 0, 0), 0.2).rgba(), qRgb(255, 51, 51));
    EXPECT_TRUE(isLight(Qt::white, 0.8));
    EXPECT_FALSE(isLight(QColor("#428BF9"), 0.8));
}

} // namespace

} // namespace parvelo::design
