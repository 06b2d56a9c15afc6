#pragma once

#include "platform/ui/controls/Label.h"

#include <optional>

namespace parvelo::design {

class BRMLabel : public ui::Label {
public:
    struct Style {
        ui::Color textColor;
        QFont font;
    };

    using Label::Label;

    /// Only stored: whoever makes the label sets its colour and font.
    std::optional<Style> style;
};

} // namespace parvelo::design
