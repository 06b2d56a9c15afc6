/*
 * Makes the heading label in the product's font and colour.
 */
#include "ParveloSDK/Theme/Controls/ScreenTitle.h"

#include "ParveloSDK/Theme/ProductPalette.h"

namespace parvelo {

namespace {

constexpr int titleFontSize = 30;

} // namespace

ui::Label* makeScreenTitle(const QString& text)
{
    // Created without a parent, so the caller must put it into a view or delete it.
    auto* label = new ui::Label(text);
    label->setFont(ui::systemFont(titleFontSize, ui::FontWeight::bold));
    label->setTextColor(ProductPalette::primaryText);
    label->setNumberOfLines(0);
    return label;
}

} // namespace parvelo
