#pragma once

#include "tds/customization/Customization.h"

namespace parvelo::tds {

/// The field for the one-time code.
class TextBoxCustomization : public Customization {
public:
    void setBorderWidth(int value) { borderWidth = value; }
    [[nodiscard]] int getBorderWidth() const { return borderWidth.value_or(DEFAULT_INT_VALUE); }

    void setBorderColor(const ui::Color& value) { borderColor = value; }
    [[nodiscard]] std::optional<ui::Color> getBorderColor() const { return borderColor; }

    void setCornerRadius(int value) { cornerRadius = value; }
    [[nodiscard]] int getCornerRadius() const { return cornerRadius.value_or(DEFAULT_INT_VALUE); }

    void setCustBackgroundColor(const ui::Color& value) { backgroundColor = value; }
    [[nodiscard]] std::optional<ui::Color> getCustBackgroundColor() const { return backgroundColor; }

    void setCustCursorColor(const ui::Color& value) { cursorColor = value; }
    [[nodiscard]] std::optional<ui::Color> getCustCursorColor() const { return cursorColor; }

    std::optional<int> borderWidth;
    std::optional<ui::Color> borderColor;
    std::optional<int> cornerRadius;
    std::optional<ui::Color> backgroundColor;
    std::optional<ui::Color> cursorColor;
};

} // namespace parvelo::tds
