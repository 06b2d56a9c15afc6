/*
 * Wraps one button in a view that it fills, and forwards its taps to the view's own `onTap`. The
 * base class does the wiring, and the two subclasses then only style the button, one with colours,
 * corners and insets, the other with a minimum height.
 */
#include "ParveloSDK/Theme/Controls/ParveloActionView.h"

#include "ParveloSDK/Theme/ProductPalette.h"
#include "kits/design/layout/Pinning.h"
#include "platform/core/Callback.h"

namespace parvelo {

namespace {

constexpr double primaryCornerRadius = 12;
constexpr QMargins primaryInsets(12, 0, 12, 0);
constexpr int secondaryHeight = 33;
constexpr double minimumTitleScale = 0.8;

} // namespace

ParveloActionView::ParveloActionView(QWidget* parent)
    : View(parent)
    , m_button(new ui::Button(this))
{
    m_button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_button->setMinimumScaleFactor(minimumTitleScale);
    // Reads `onTap` at the moment of the tap, so an owner may set or replace it after
    // construction. The button's own `onTap` belongs to this forwarding; replacing it through
    // `button()` would cut the view's callback off.
    m_button->onTap = [this] { callIfSet(onTap); };
    design::pinToSuperview(*m_button);
}

ParveloPrimaryActionView::ParveloPrimaryActionView(QWidget* parent)
    : ParveloActionView(parent)
{
    button()->setTitleColor(ProductPalette::buttonTitle);
    button()->setBackgroundColor(ProductPalette::buttonBackground);
    button()->setCornerRadius(primaryCornerRadius);
    button()->setContentInsets(primaryInsets);
}

ParveloSecondaryActionView::ParveloSecondaryActionView(QWidget* parent)
    : ParveloActionView(parent)
{
    button()->setMinimumHeight(secondaryHeight);
}

} // namespace parvelo
