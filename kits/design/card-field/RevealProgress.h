#pragma once

#include "platform/ui/animation/Animation.h"

#include <QObject>
#include <chrono>
#include <functional>

namespace parvelo::design {

/// The pace of everything that moves in a card field.
inline const ui::Timing cardFieldTiming{std::chrono::milliseconds(250)};

/// How far a piece of a card field has come into sight. It starts concealed.
class RevealProgress {
public:
    /// `onStep` runs after every change of the progress.
    explicit RevealProgress(std::function<void()> onStep);

    /// Asking for the state that is already aimed at leaves a running animation alone.
    void setRevealed(bool revealed, bool animated);

    /// Whether the piece is in sight or on its way there.
    [[nodiscard]] bool isRevealed() const { return m_isRevealed; }
    /// Also true while the piece is still leaving.
    [[nodiscard]] bool isInSight() const { return m_isRevealed || m_progress > 0; }
    /// The present value of a measure that differs between the two states.
    [[nodiscard]] int between(int concealed, int revealed) const;

private:
    std::function<void()> m_onStep;
    bool m_isRevealed = false;
    double m_progress = 0;
    QObject m_animationOwner;
};

} // namespace parvelo::design
