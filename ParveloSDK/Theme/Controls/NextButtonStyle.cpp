/*
 * Assembles the style of a form's next button from palette colours and fixed sizes. Only the
 * disabled state changes the title; the highlighted state shows through the background alone.
 */
#include "ParveloSDK/Theme/Controls/NextButtonStyle.h"

#include "ParveloSDK/Theme/ProductPalette.h"

namespace parvelo {

namespace {

constexpr int titleFontSize = 15;
constexpr float disabledTitleAlpha = 0.3F;
constexpr int height = 44;
constexpr double cornerRadius = 8;

design::BRMButtonTitleStyle titleStyle()
{
    using enum ui::ControlState;
    const QColor title = ProductPalette::buttonTitle;
    // Dims a copy, so that the normal and highlighted titles keep their full colour.
    QColor dimmedTitle = title;
    dimmedTitle.setAlphaF(disabledTitleAlpha);
    return {
        .colors = {{normal, title}, {highlighted, title}, {disabled, dimmedTitle}},
        .font = ui::systemFont(titleFontSize),
    };
}

} // namespace

// Returns a new value on each call, so a caller may adjust its copy without touching other
// buttons. There is no subtitle style.
design::BRMButtonStyle makeNextButtonStyle()
{
    using enum ui::ControlState;
    return {
        .backgroundColors = {{normal, ProductPalette::buttonBackground},
                             {highlighted, ProductPalette::gray40},
                             {disabled, ProductPalette::gray20}},
        .titleStyle = titleStyle(),
        .subtitleStyle = std::nullopt,
        .height = height,
        .cornerRadius = cornerRadius,
        .shadowStyle = design::ShadowStyle::standard(),
    };
}

} // namespace parvelo
