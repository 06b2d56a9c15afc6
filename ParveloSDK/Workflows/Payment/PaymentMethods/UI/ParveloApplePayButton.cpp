/*
 * Hands the shared button class a fixed style and the localized title, so this button adds only
 * its looks and its wording and leaves tap handling to the base class and its caller.
 */
#include "ParveloSDK/Workflows/Payment/PaymentMethods/UI/ParveloApplePayButton.h"

#include "ParveloSDK/Theme/Controls/CTAButtonView.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Theme/ProductPalette.h"
#include "platform/ui/drawing/Font.h"

namespace parvelo {

namespace {

design::BRMButtonStyle buttonStyle()
{
    using enum ui::ControlState;
    // One title colour serves all three states, so a press or a disabled button shows in the
    // background alone.
    const ui::Color title = ProductPalette::buttonTitle;
    return {
        .backgroundColors = {{normal, ProductPalette::buttonBackground},
                             {highlighted, ProductPalette::gray40},
                             {disabled, ProductPalette::gray20}},
        .titleStyle = {{{normal, title}, {highlighted, title}, {disabled, title}}, ui::systemFont(ui::defaultFontSize)},
        .subtitleStyle = std::nullopt,
        .height = CTAButtonView::standardHeight,
        .cornerRadius = 0,
    };
}

} // namespace

ParveloApplePayButton::ParveloApplePayButton(QWidget* parent)
    : BRMButton(buttonStyle(), {.title = L10n::payWithApplePay()}, parent)
{
}

} // namespace parvelo
