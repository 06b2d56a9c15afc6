#pragma once

#include <QColor>

/// The colours of the product's screens, which are light whatever the desktop's appearance.
namespace parvelo::ProductPalette {

inline constexpr QColor background{0xFF, 0xFF, 0xFF};
inline constexpr QColor primaryText{0x00, 0x00, 0x00};
inline constexpr QColor buttonBackground{0x00, 0x00, 0x00};
inline constexpr QColor buttonTitle{0xFF, 0xFF, 0xFF};
/// A black button while it is pressed.
inline constexpr QColor gray40{0x66, 0x66, 0x66};
/// A black button while it is disabled.
inline constexpr QColor gray20{0x33, 0x33, 0x33};
/// A main button that cannot act until the screen has what it needs.
inline constexpr QColor unavailableButtonBackground{0xEA, 0xEC, 0xEE};
inline constexpr QColor unavailableButtonTitle{0x6B, 0x72, 0x7A};
inline constexpr QColor secondaryText{0x92, 0x99, 0xA2};
inline constexpr QColor hintText{0x92, 0x99, 0xA2};
inline constexpr const QColor& subtitleText = hintText;
inline constexpr QColor link{0x77, 0x99, 0xC2};
inline constexpr QColor paymentCircleInactive{0xEA, 0xEC, 0xEE};
inline constexpr QColor paymentCircleActive{0x95, 0xDB, 0xC8};
inline constexpr QColor separator{0xC7, 0xC9, 0xCC};
inline constexpr QColor arrowTint{0xC7, 0xC9, 0xCC};
inline constexpr QColor infoBoxBackground{0xF3, 0xF5, 0xF8};

} // namespace parvelo::ProductPalette
