/*
 * Drives a button through its four states. `setState` is the single entry: it sets the disabled
 * background, swaps the title for the spinner or back, switches input on or off and then looks
 * after the keyboard focus. The focus is the only thing remembered between calls, from entering
 * the loading state until the next state that is not loading.
 */
#include "ParveloSDK/Theme/Controls/CTAButtonView.h"

#include "ParveloSDK/Theme/ProductPalette.h"
#include "platform/ui/animation/Animation.h"

#include <utility>

namespace parvelo {

namespace {

constexpr double buttonCornerRadius = 12;
constexpr double highlightedTitleAlpha = 0.5;
constexpr Seconds spinnerFadeDuration{0.3};

design::CircleSpinnerStyle circleStyle(const CTASpinnerStyle& style)
{
    return {
        .lineColor = style.lineColor, .diameter = style.diameter, .width = style.lineWidth, .lineCap = Qt::RoundCap};
}

} // namespace

CTAButtonView::CTAButtonView(QWidget* parent, const CTASpinnerStyle& spinnerStyle)
    : Button(parent)
    , m_spinner(new design::BDKActivityIndicatorView(circleStyle(spinnerStyle), this))
{
    setBackgroundColor(ProductPalette::buttonBackground);
    setCornerRadius(buttonCornerRadius);
    // Keeps the spinner, which lies over the middle of the button, from taking the taps meant for
    // it.
    m_spinner->setUserInteractionEnabled(false);
    // Runs last, since it needs the spinner to exist and sets the title's colours.
    setState(State::normal);
}

void CTAButtonView::setState(State state)
{
    const bool isUnavailable = state == State::unavailable;
    // Over the button's own colour, which may be the partner's, and only while it is disabled.
    setBackgroundColor(isUnavailable ? ProductPalette::unavailableButtonBackground : ui::Color(Qt::transparent),
                       ui::ControlState::disabled);
    if (state == State::loading) {
        showSpinner();
    } else {
        showTitle(isUnavailable ? ProductPalette::unavailableButtonTitle : ProductPalette::buttonTitle);
    }
    // The window's focus, which is this button's whether or not the window is active.
    const bool hadFocus = window()->focusWidget() == this;
    // Interaction and enabling are separate switches. Normal has both on and unavailable both off;
    // loading is disabled only, and inactive stays enabled, so it keeps its usual colours, but
    // takes no interaction.
    setUserInteractionEnabled(state != State::inactive && !isUnavailable);
    setEnabled(state != State::loading && !isUnavailable);
    // Disabling a focused widget makes Qt move the focus on, so the focus widget read now is the
    // one that received it. `hadFocus` had to be read before the two calls above. A second loading
    // call finds the focus elsewhere and leaves the remembered widget as it is.
    if (state == State::loading) {
        if (hadFocus)
            m_focusHandedTo = window()->focusWidget();
        return;
    }
    // Emptied on the first state after loading, so the focus is handed back at most once. The
    // `QPointer` turns null if that widget has been deleted meanwhile.
    const QPointer<QWidget> handedTo = std::exchange(m_focusHandedTo, nullptr);
    // Takes the focus back only if it is still where it was handed and this button can act again;
    // after loading it may also have become inactive or unavailable.
    if (handedTo && window()->focusWidget() == handedTo && ui::acceptsInteraction(*this))
        setFocus(Qt::OtherFocusReason);
}

void CTAButtonView::layoutSubviews()
{
    // Centres the spinner: a 24 wide hint in a 300 wide button starts at x = 138.
    const QSize size = m_spinner->sizeHint();
    m_spinner->setGeometry((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
}

void CTAButtonView::showSpinner()
{
    // The title is made transparent rather than removed, so its text is still there when
    // `showTitle` colours it again. All three states are covered because a loading button is
    // disabled.
    for (const auto state : {ui::ControlState::normal, ui::ControlState::highlighted, ui::ControlState::disabled}) {
        setTitleColor(Qt::transparent, state);
    }

    m_spinner->showCircle({spinnerFadeDuration});
    m_spinner->addStrokeAnimation();
    m_spinner->addRotationAnimation();
    m_spinner->setAnimating(true);
    m_spinner->show();
}

void CTAButtonView::showTitle(const ui::Color& color)
{
    setTitleColor(color);
    setTitleColor(color.withAlpha(highlightedTitleAlpha), ui::ControlState::highlighted);
    // A disabled button is greyed by its state's colours, not dimmed further.
    setTitleColor(color, ui::ControlState::disabled);

    // Hiding also ends the spinner's motions.
    m_spinner->hide();
    m_spinner->hideCircle();
}

} // namespace parvelo
