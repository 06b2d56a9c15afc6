/*
 * Paints a button's background from its highlight state. A state change repaints at once and
 * starts a timer; changes that come while it runs wait for the repaint when it fires.
 */
#include "tds/screens/controls/ChallengeButton.h"

#include "platform/ui/drawing/Font.h"
#include "platform/ui/drawing/SystemColors.h"

#include <chrono>

namespace parvelo::tds {

namespace {

constexpr std::chrono::milliseconds shortestPress{200};
constexpr QMargins titleInsets(5, 0, 5, 0);
constexpr double smallestTitleScale = 0.6;
constexpr int defaultCornerRadius = 12;

} // namespace

ChallengeButton::ChallengeButton(Style style, const QString& title)
    : Button(title)
{
    setContentInsets(titleInsets);
    setMinimumScaleFactor(smallestTitleScale);
    setCornerRadius(defaultCornerRadius);
    if (style == Style::filled) {
        setFont(ui::systemFont(ui::defaultFontSize, ui::FontWeight::semibold));
        setTitleColor(ui::colors::white());
        setCustomBackgroundColor(ui::colors::systemBlue());
    }
}

void ChallengeButton::setCustomBackgroundColor(const ui::Color& color)
{
    m_customBackgroundColor = color;
    updateBackground();
}

void ChallengeButton::stateDidChange()
{
    Button::stateDidChange();
    // A tap released after 50 ms repaints nothing yet: the timer started by the press does so at
    // 200 ms, with the state of that moment. A release after 500 ms finds the timer idle and
    // repaints at once.
    if (!m_pressTimer.isActive()) {
        updateBackground();
        m_pressTimer.startOnce(shortestPress, [this] { updateBackground(); });
    }
}

void ChallengeButton::updateBackground()
{
    // Without a highlight colour the button keeps its normal background while pressed.
    const bool showsHighlight = isHighlighted() && m_customHighlitedColor;
    setBackgroundColor(showsHighlight ? *m_customHighlitedColor : m_customBackgroundColor);
}

} // namespace parvelo::tds
