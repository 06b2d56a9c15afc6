#pragma once

#include "platform/ui/drawing/Color.h"

#include <QString>
#include <optional>

namespace parvelo::tds {

/// The text style of one element of the challenge screens. Nothing is validated here. The getters put defaults in
/// place of what is unset; the fields tell the two apart.
class Customization {
public:
    static constexpr int DEFAULT_INT_VALUE = 0;
    static constexpr auto DEFAULT_STRING_VALUE = "";
    /// Stands for the system font.
    static constexpr auto DEFAULT_FONT_NAME = "System";

    Customization() = default;
    Customization(std::optional<QString> fontName, std::optional<ui::Color> color, std::optional<int> fontSize);

    void setTextFontName(QString value) { textFontName = std::move(value); }
    [[nodiscard]] QString getTextFontName() const
    {
        return textFontName.value_or(QString::fromLatin1(DEFAULT_FONT_NAME));
    }

    void setTextColor(const ui::Color& value) { textColor = value; }
    [[nodiscard]] std::optional<ui::Color> getTextColor() const { return textColor; }

    void setTextFontSize(int value) { textFontSize = value; }
    [[nodiscard]] std::optional<int> getTextFontSize() const { return textFontSize; }

    /// An absent value clears its field.
    void setTextFont(std::optional<QString> name, std::optional<int> size);

    std::optional<QString> textFontName;
    std::optional<ui::Color> textColor;
    std::optional<int> textFontSize;
};

} // namespace parvelo::tds
