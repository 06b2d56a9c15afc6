#pragma once

#include "kits/design/views/ShadowStyle.h"
#include "platform/core/time/Seconds.h"
#include "platform/ui/animation/Animation.h"
#include "platform/ui/controls/View.h"

#include <QBasicTimer>
#include <optional>

namespace parvelo::design {

struct CircleSpinnerStyle {
    ui::Color backgroundColor;
    ui::Color lineColor;
    /// 8 when absent.
    std::optional<double> cornerRadius;
    /// Added once to the diameter for the view's size.
    std::optional<double> padding;
    double diameter = 24;
    double width = 2;
    std::optional<ShadowStyle> shadow;
    Qt::PenCapStyle lineCap = Qt::FlatCap;
};

/// A turning circle that is drawn and erased along its length. It starts whenever it appears on screen, also through
/// `show()` of itself or an ancestor, and stops when it disappears.
class CircleSpinner : public ui::View {
public:
    using Style = CircleSpinnerStyle;

    [[nodiscard]] const Style& style() const { return m_style; }
    /// The line keeps the width of the first style.
    void apply(const Style& style);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    CircleSpinner(const Style& style, const QString& identifier, QWidget* parent);

    [[nodiscard]] bool isAnimating() const { return m_isAnimating; }
    void setAnimating(bool animating) { m_isAnimating = animating; }
    [[nodiscard]] double circleOpacity() const { return m_circleOpacity; }

    void startAnimation(bool animated);
    void stopAnimation(bool animated);

    /// At once, unless given a timing.
    void showCircle(const ui::Timing& timing = {});
    void hideCircle(const ui::Timing& timing = {}, ui::AnimationCompletion completion = {});
    /// Each leaves a motion that runs already as it is.
    void addStrokeAnimation();
    void addRotationAnimation();
    /// Ends both motions, unless the fade that calls it was cut short.
    void finishAnimations(bool finished);

    void draw(QPainter& painter) override;
    bool event(QEvent* event) override;

private:
    void fadeCircle(double opacity, const ui::Timing& timing, ui::AnimationCompletion completion);
    void beginMotion(std::optional<Seconds>& startTime);

    Style m_style;
    double m_lineWidth;
    double m_circleOpacity = 1;
    bool m_isAnimating = false;
    std::optional<Seconds> m_strokeStartTime;
    std::optional<Seconds> m_rotationStartTime;
    QBasicTimer m_repaintTimer;
};

} // namespace parvelo::design
