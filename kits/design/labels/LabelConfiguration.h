#pragma once

#include "platform/ui/controls/Label.h"

#include <QFont>
#include <QString>
#include <optional>

namespace parvelo::design {

/// The content and the look of a label.
struct LabelConfiguration {
    struct Data {
        std::optional<QString> text;
    };

    /// A colour or font that is absent leaves the label's own.
    struct Style {
        std::optional<ui::Color> textColor;
        std::optional<QFont> font;
        ui::TextAlignment alignment = ui::TextAlignment::left;
        int numberOfLines = 1;
    };

    Data data;
    Style style;

    void applyTo(ui::Label& label) const;
};

} // namespace parvelo::design
