#pragma once

#include <QRgb>

namespace parvelo::fields::palette {

inline constexpr QRgb accent = 0x428BF9;
inline constexpr QRgb secondaryText = 0x9299A2;
/// A value that the customer cannot change, such as one the bank already knows, and its title: it must read as text,
/// at 4.5:1 on white or more, and only its grey shows that it stays.
inline constexpr QRgb disabled = 0x6B727A;
inline constexpr QRgb error = 0xF52222;
inline constexpr QRgb unsure = 0xFFDD2D;

} // namespace parvelo::fields::palette
