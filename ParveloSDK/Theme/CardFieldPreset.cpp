/*
 * Fills in the card field's configuration from the product's palette, its localised hints and two
 * margins. Nothing is cached: each call builds a new value and asks for the hints again.
 */
#include "ParveloSDK/Theme/CardFieldPreset.h"

#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Theme/ProductPalette.h"

namespace parvelo::CardFieldPreset {

namespace {

// Used for both invalid and suspicious input, which therefore look alike.
constexpr QColor warningColor{0xF5, 0x22, 0x22};
// The wider margin goes to the field's outer sides and the distance from its left edge to the
// number; the narrower one separates icons from each other and from the number.
constexpr int outerMargin = 16;
constexpr int innerMargin = 8;

} // namespace

design::BRMCardFieldConfig parvelo()
{
    return {
        .textColor = ProductPalette::primaryText,
        .invalidTextColor = warningColor,
        .suspiciousTextColor = warningColor,
        .tintColor = ProductPalette::buttonBackground,
        .fromLeftToIconMargin = outerMargin,
        .fromLeftToNumberFieldMargin = outerMargin,
        .betweenIconsMargin = innerMargin,
        .fromIconsToNumberFieldMargin = innerMargin,
        .rightIconMargin = outerMargin,
        .numberPlaceholder = L10n::cardNumberHint(),
        .cvcPlaceholder = L10n::cardCvcHint(),
    };
}

} // namespace parvelo::CardFieldPreset
