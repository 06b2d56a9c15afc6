#include "tds/customization/Customization.h"

namespace parvelo::tds {

Customization::Customization(std::optional<QString> fontName, std::optional<ui::Color> color,
                             std::optional<int> fontSize)
    : textFontName(std::move(fontName))
    , textColor(color)
    , textFontSize(fontSize)
{
}

void Customization::setTextFont(std::optional<QString> name, std::optional<int> size)
{
    textFontName = std::move(name);
    textFontSize = size;
}

} // namespace parvelo::tds
