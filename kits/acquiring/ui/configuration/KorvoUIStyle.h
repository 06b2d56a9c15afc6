#pragma once

#include "platform/ui/drawing/Color.h"

namespace parvelo::acquiring {

/// The colours of a big action button.
struct ButtonStyle {
    ui::Color backgroundColor;
    ui::Color titleColor;

    bool operator==(const ButtonStyle&) const = default;
};

/// The look of the kit's screens.
struct KorvoUIStyle {
    ButtonStyle bigButtonStyle;
};

/// Dark grey on yellow.
struct DefaultStyle : KorvoUIStyle {
    DefaultStyle();
};

} // namespace parvelo::acquiring
