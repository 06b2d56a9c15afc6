#include "tds/customization/CustTextCustomization.h"

namespace parvelo::tds {

CustTextCustomization::CustTextCustomization(std::optional<ui::Color> color, std::optional<ui::Color> background,
                                             std::optional<QString> fontName, std::optional<int> fontSize)
    : Customization(std::move(fontName), color, fontSize)
    , backgroundColor(background)
{
}

void CustTextCustomization::setCustomText(const QString& fromString, const QString& toString)
{
    textCustomization[fromString] = toString;
}

std::optional<QString> CustTextCustomization::getCustomText(const QString& fromString) const
{
    const auto found = textCustomization.find(fromString);
    return found == textCustomization.end() ? std::nullopt : std::optional(found->second);
}

CustTextCustomization CustTextCustomization::copy() const
{
    return {textColor, backgroundColor, textFontName, textFontSize};
}

} // namespace parvelo::tds
