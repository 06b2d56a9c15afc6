/*
 * Makes the labels that the schedule's rows share and reads an optional tint colour. The labels
 * come back without a parent, so the caller must place them in a layout or own them.
 */
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleStyle.h"

#include "ParveloSDK/Theme/ProductPalette.h"
#include "kits/design/colors/HexColor.h"
#include "platform/ui/drawing/Font.h"

namespace parvelo::ScheduleStyle {

namespace {

constexpr int captionFontSize = 13;

} // namespace

ui::Label* makeHeadline(const QString& text)
{
    // Starting from the body label keeps the two in one colour; only the font differs.
    ui::Label* label = makeBody(text);
    label->setFont(ui::systemFont(ui::defaultFontSize, ui::FontWeight::semibold));
    return label;
}

ui::Label* makeCaption(const QColor& color, const QString& text)
{
    auto* label = new ui::Label(text);
    label->setFont(ui::systemFont(captionFontSize, ui::FontWeight::light));
    label->setTextColor(color);
    return label;
}

ui::Label* makeBody(const QString& text)
{
    auto* label = new ui::Label(text);
    label->setTextColor(ProductPalette::primaryText);
    return label;
}

std::optional<QColor> tint(const std::optional<QString>& hex)
{
    return hex ? design::colorFromHex(*hex) : std::nullopt;
}

} // namespace parvelo::ScheduleStyle
