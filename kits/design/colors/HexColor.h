#pragma once

#include "platform/ui/drawing/Color.h"

#include <QColor>
#include <QString>
#include <optional>

namespace parvelo::design {

/// Reads "#RRGGBB" or "#RRGGBBAA" (alpha last, unlike `QColor`); every "#" is optional. Only the length is strict:
/// the number ends at the first character that is no hexadecimal digit.
[[nodiscard]] std::optional<QColor> colorFromHex(const QString& hex);

/// A colour for the light and the dark appearance; a text that is no colour stands for clear.
[[nodiscard]] ui::Color dynamicColor(const QString& lightHex, const QString& darkHex);

} // namespace parvelo::design
