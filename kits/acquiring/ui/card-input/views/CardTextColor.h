#pragma once

#include "kits/design/colors/HexColor.h"

namespace parvelo::acquiring {

/// The colour of the texts around saved cards.
[[nodiscard]] inline ui::Color cardTextColor()
{
    return design::dynamicColor(QStringLiteral("#333333"), QStringLiteral("#F6F7F8"));
}

} // namespace parvelo::acquiring
