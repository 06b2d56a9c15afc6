#include "kits/design/spinners/CircleSpinner.h"

#include "platform/core/time/Clock.h"
#include "platform/ui/controls/Accessibility.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace parvelo::design {

namespace {

constexpr double defaultCornerRadius = 8;
constexpr Seconds fadeDuration{0.3};
constexpr Seconds strokeCycle{3};
constexpr Seconds rotationCycle{2};
constexpr int frameMilliseconds = 16;
constexpr double fullTurn = 360;
constexpr double topAngle = -90;
/// In shares of a turn.
constexpr double shortestStroke = 0.05;

/// The stroked part of the circle, in shares of a turn.
struct Stroke {
    double start = 0;
    double end = 1;
};

double phaseOf(Seconds startTime, Seconds cycle)
{
    return std::fmod((Clock::current()->uptime() - startTime) / cycle, 1.0);
}

/// The stroke grows during the first half of its cycle and is erased during the second, but never below its shortest:
/// the spinner shows from its first frame, which a still screen may keep for long, and at the turn of every cycle.
Stroke strokeAt(double phase)
{
    const double start = std::max(2 * phase - 1, 0.0);
    return {start, std::max(std::min(2 * phase, 1.0), start + shortestStroke)};
}

ui::Timing fadeTiming(bool animated)
{
    return {animated ? fadeDuration : Seconds::zero()};
}

} // namespace

CircleSpinner::CircleSpinner(const Style& style, const QString& identifier, QWidget* parent)
    : View(parent)
    , m_lineWidth(style.width)
{
    setObjectName(identifier);
    setUserInteractionEnabled(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ui::setAccessibleRole(*this, QAccessible::Animation);
    setAccessibleName(QStringLiteral("Загрузка"));
    apply(style);
}

void CircleSpinner::apply(const Style& style)
{
    m_style = style;
    setBackgroundColor(style.backgroundColor);
    setCornerRadius(style.cornerRadius.value_or(defaultCornerRadius));
    if (style.shadow) {
        applyShadow(*this, *style.shadow);
    }
    updateGeometry();
}

QSize CircleSpinner::sizeHint() const
{
    const int side = qRound(m_style.diameter + m_style.padding.value_or(0));
    return {side, side};
}

void CircleSpinner::startAnimation(bool animated)
{
    showCircle(fadeTiming(animated));
    if (!std::exchange(m_isAnimating, true)) {
        addStrokeAnimation();
        addRotationAnimation();
    }
}

void CircleSpinner::stopAnimation(bool animated)
{
    if (animated) {
        hideCircle(fadeTiming(true), [this](bool finished) { finishAnimations(finished); });
    } else {
        hideCircle();
        finishAnimations(true);
    }
}

void CircleSpinner::showCircle(const ui::Timing& timing)
{
    fadeCircle(1, timing, {});
}

void CircleSpinner::hideCircle(const ui::Timing& timing, ui::AnimationCompletion completion)
{
    fadeCircle(0, timing, std::move(completion));
}

void CircleSpinner::addStrokeAnimation()
{
    beginMotion(m_strokeStartTime);
}

void CircleSpinner::addRotationAnimation()
{
    beginMotion(m_rotationStartTime);
}

void CircleSpinner::finishAnimations(bool finished)
{
    if (!finished) {
        return;
    }
    m_strokeStartTime.reset();
    m_rotationStartTime.reset();
    m_repaintTimer.stop();
    m_isAnimating = false;
    update();
}

void CircleSpinner::draw(QPainter& painter)
{
    // Nothing shows outside a view, so a line that would overhang is drawn just inside.
    const double diameter = std::min(m_style.diameter, std::min(width(), height()) - m_lineWidth);
    const QRectF circle(-diameter / 2, -diameter / 2, diameter, diameter);
    const Stroke stroke = m_strokeStartTime ? strokeAt(phaseOf(*m_strokeStartTime, strokeCycle)) : Stroke{};
    QPainterPath arc;
    arc.arcMoveTo(circle, -fullTurn * stroke.start);
    arc.arcTo(circle, -fullTurn * stroke.start, -fullTurn * (stroke.end - stroke.start));

    painter.translate(QRectF(rect()).center());
    if (m_rotationStartTime) {
        painter.rotate(topAngle + fullTurn * phaseOf(*m_rotationStartTime, rotationCycle));
    }
    painter.setOpacity(m_circleOpacity);
    painter.strokePath(arc, QPen(m_style.lineColor.resolved(this), m_lineWidth, Qt::SolidLine, m_style.lineCap));
}

bool CircleSpinner::event(QEvent* event)
{
    // Spontaneous showing and hiding is the window being minimised and restored.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        startAnimation(false);
    } else if (event->type() == QEvent::Hide && !event->spontaneous()) {
        stopAnimation(false);
    } else if (event->type() == QEvent::Timer) {
        update();
    }
    return View::event(event);
}

void CircleSpinner::fadeCircle(double opacity, const ui::Timing& timing, ui::AnimationCompletion completion)
{
    const auto step = [this](double value) {
        m_circleOpacity = value;
        update();
    };
    ui::animateValue(this, QStringLiteral("circleOpacity"), m_circleOpacity, opacity, timing, step,
                     std::move(completion));
}

void CircleSpinner::beginMotion(std::optional<Seconds>& startTime)
{
    if (!startTime) {
        startTime = Clock::current()->uptime();
        m_repaintTimer.start(frameMilliseconds, this);
    }
}

} // namespace parvelo::design
