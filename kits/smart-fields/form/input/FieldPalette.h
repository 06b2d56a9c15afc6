#pragma once

#include <QRgb>

namespace parvelo::fields::palette {

inline constexpr QRgb accent = 0x428BF9;
inline constexpr QRgb secondaryText = 0x9299A2;
inline constexpr QRgb disabled = 0xC7C9CC;
inline constexpr QRgb error = 0xF52222;
inline constexpr QRgb unsure = 0xFFDD2D;

} // namespace parvelo::fields::palette
