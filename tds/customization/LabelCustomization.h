#pragma once

#include "tds/customization/Customization.h"

namespace parvelo::tds {

/// The heading, and through the inherited text style the label of the input.
class LabelCustomization : public Customization {
public:
    void setHeadingTextColor(const ui::Color& value) { headingTextColor = value; }
    [[nodiscard]] std::optional<ui::Color> getHeadingTextColor() const { return headingTextColor; }

    void setHeadingTextFontName(QString value) { headingTextFontName = std::move(value); }
    [[nodiscard]] QString getHeadingTextFontName() const
    {
        return headingTextFontName.value_or(QString::fromLatin1(DEFAULT_STRING_VALUE));
    }

    void setHeadingTextFontSize(int value) { headingTextFontSize = value; }
    [[nodiscard]] int getHeadingTextFontSize() const { return headingTextFontSize.value_or(DEFAULT_INT_VALUE); }

    std::optional<ui::Color> headingTextColor;
    std::optional<QString> headingTextFontName;
    std::optional<int> headingTextFontSize;
};

} // namespace parvelo::tds
