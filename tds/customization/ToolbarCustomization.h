#pragma once

#include "tds/customization/Customization.h"

namespace parvelo::tds {

/// The bar above every challenge screen: its colour, its title and the title of its cancel button.
class ToolbarCustomization : public Customization {
public:
    void setBackgroundColor(const ui::Color& value) { backgroundColor = value; }
    [[nodiscard]] std::optional<ui::Color> getBackgroundColor() const { return backgroundColor; }

    void setHeaderText(QString value) { headerText = std::move(value); }
    [[nodiscard]] QString getHeaderText() const
    {
        return headerText.value_or(QString::fromLatin1(DEFAULT_STRING_VALUE));
    }

    void setButtonText(QString value) { buttonText = std::move(value); }
    [[nodiscard]] QString getButtonText() const
    {
        return buttonText.value_or(QString::fromLatin1(DEFAULT_STRING_VALUE));
    }

    std::optional<ui::Color> backgroundColor;
    std::optional<QString> headerText;
    std::optional<QString> buttonText;
};

} // namespace parvelo::tds
