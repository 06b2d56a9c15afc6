/*
 * Moves a progress between 0 and 1, at once or animated, and reports each step so that the owner
 * can read its measures anew through `between`.
 */
#include "kits/design/card-field/RevealProgress.h"

#include <utility>

namespace parvelo::design {

RevealProgress::RevealProgress(std::function<void()> onStep)
    : m_onStep(std::move(onStep))
{
}

void RevealProgress::setRevealed(bool revealed, bool animated)
{
    if (std::exchange(m_isRevealed, revealed) == revealed) {
        return;
    }
    const auto step = [this](double progress) {
        m_progress = progress;
        m_onStep();
    };
    const double target = revealed ? 1 : 0;
    // An animation towards the opposite state would go on overwriting the progress.
    ui::discardAnimations(&m_animationOwner);
    // When animated, this repeats the present progress, so the owner hears of the new aim before
    // anything moves.
    step(animated ? m_progress : target);
    if (animated) {
        ui::animateValue(&m_animationOwner, QStringLiteral("reveal"), m_progress, target, cardFieldTiming, step);
    }
}

int RevealProgress::between(int concealed, int revealed) const
{
    return qRound(ui::interpolate(concealed, revealed, m_progress));
}

} // namespace parvelo::design
