#pragma once

#include "platform/ui/drawing/Color.h"

#include <QFont>
#include <QMargins>
#include <QPoint>

namespace parvelo::fields {

/// The fonts, colours and measures of a text field.
struct SFTextInputViewStyle {
    struct TextViewStyle {
        QFont font;
        ui::Color disabledColor;
        ui::Color textColor;
        ui::Color tintColor;
        ui::Color backgroundColor;
        ui::Color errorColor;
        QMargins margins;
        ui::Color unsureColor;

        bool operator==(const TextViewStyle&) const = default;
    };

    struct TitleStyle {
        /// The size of the raised title; at rest it has the size of the text.
        double minFontSize = 0;
        ui::Color textColor;
        /// Not shown: a disabled title always has the default grey.
        ui::Color disabledColor;
        ui::Color errorColor;
        /// From the text view's top left corner to the resting title's.
        QPoint positionOffset;
        /// The top of the raised title.
        int yHintPosition = 0;
        ui::Color unsureColor;
        QFont font;

        bool operator==(const TitleStyle&) const = default;
    };

    struct LineViewStyle {
        ui::Color color;
        ui::Color selectedColor;
        double selectedWidth = 0;
        double defaultWidth = 0;
        double cornerRadius = 0;
        QMargins margins;

        [[nodiscard]] static LineViewStyle default_();

        bool operator==(const LineViewStyle&) const = default;
    };

    TextViewStyle textView;
    TitleStyle title;
    LineViewStyle lineView;

    [[nodiscard]] static SFTextInputViewStyle default_();

    bool operator==(const SFTextInputViewStyle&) const = default;
};

} // namespace parvelo::fields
