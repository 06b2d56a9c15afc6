#pragma once

#include "platform/core/time/Seconds.h"
#include "platform/ui/controls/View.h"

#include <QBasicTimer>
#include <QRectF>
#include <cstdint>

namespace parvelo {

/// The product's waiting indicator: four bars that bob one after another. It has a fixed size.
class ParveloSpinner : public ui::View {
public:
    static constexpr int barCount = 4;
    static constexpr QSizeF barSize{16, 84};
    static constexpr double barSpacing = 12;
    /// How far a bar moves up and down from its rest.
    static constexpr double barTravel = barSize.height() * 0.24;
    static constexpr double totalWidth = (barCount - 1) * barSpacing + barCount * barSize.width();
    static constexpr double totalHeight = barSize.height() + 2 * barTravel;

    explicit ParveloSpinner(QWidget* parent = nullptr);

    /// The wave begins on the main queue's next turn; one that runs already goes on.
    void startAnimating();
    /// Puts the bars to rest, or cancels a pending start.
    void stopAnimating();
    [[nodiscard]] bool isAnimating() const { return m_animationState != AnimationState::disabled; }

    /// Where a bar is at this moment.
    [[nodiscard]] QRectF barFrame(int index) const;

    [[nodiscard]] QSize sizeHint() const override { return minimumSize(); }

protected:
    void draw(QPainter& painter) override;
    void timerEvent(QTimerEvent* event) override;

private:
    enum class AnimationState : std::uint8_t { disabled, scheduled, enabled };

    void startScheduledAnimation();

    AnimationState m_animationState = AnimationState::disabled;
    Seconds m_startTime{0};
    /// Runs from one drawn frame to the next, and so rests while the spinner is hidden or covered.
    QBasicTimer m_repaintTimer;
    bool m_awaitsFrame = false;
};

} // namespace parvelo
