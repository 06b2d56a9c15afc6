#pragma once

#include "tds/customization/Customization.h"

namespace parvelo::tds {

/// One kind of button.
class ButtonCustomization : public Customization {
public:
    void setBackgroundColor(const ui::Color& value) { backgroundColor = value; }
    [[nodiscard]] std::optional<ui::Color> getBackgroundColor() const { return backgroundColor; }

    void setCornerRadius(int value) { cornerRadius = value; }
    [[nodiscard]] int getCornerRadius() const { return cornerRadius.value_or(DEFAULT_INT_VALUE); }

    void setCustBorderWidth(int value) { borderWidth = value; }
    [[nodiscard]] int getCustBorderWidth() const { return borderWidth.value_or(DEFAULT_INT_VALUE); }

    void setCustHighlitedColor(const ui::Color& value) { highlitedColor = value; }
    [[nodiscard]] std::optional<ui::Color> getCustHighlitedColor() const { return highlitedColor; }

    void setRightImageInset(double value) { rightImageInset = value; }
    [[nodiscard]] double getRightImageInset() const { return rightImageInset.value_or(0.0); }

    std::optional<ui::Color> backgroundColor;
    std::optional<int> cornerRadius;
    std::optional<int> borderWidth;
    std::optional<ui::Color> highlitedColor;
    std::optional<double> rightImageInset;
};

} // namespace parvelo::tds
