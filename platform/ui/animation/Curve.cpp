/*
 * Wraps a function from time to progress, built from Qt's Bézier easing or from the formula of a
 * damped spring. `progressAt` pins both ends, so the function is only asked for times strictly
 * between 0 and 1.
 */
#include "platform/ui/animation/Curve.h"

#include <QEasingCurve>
#include <algorithm>
#include <cmath>
#include <utility>

namespace parvelo::ui {

namespace {

constexpr double easeInControl = 0.42;
constexpr double easeOutControl = 0.58;

/// With this decay rate a spring is within a thousandth of its target when the time is up.
constexpr double springDecay = 9;
constexpr double minimumDamping = 0.05;

/// The way that a spring released at distance 1 has still to go.
double springDisplacement(double time, double damping, double initialVelocity)
{
    const double envelope = std::exp(-springDecay * time);
    // Chosen so that progress sets out at exactly `initialVelocity`, with or without oscillation.
    const double slope = springDecay - initialVelocity;
    // At a damping of 1 the frequency below would be zero and then divide; above 1 its root would
    // be of a negative number. Both take this form without oscillation.
    if (damping >= 1)
        return envelope * (1 + slope * time);
    // A damping of 0.6 gives 9 / 0.6 * 0.8 = 12 radians per duration.
    const double frequency = springDecay / damping * std::sqrt(1 - damping * damping);
    return envelope * (std::cos(frequency * time) + slope / frequency * std::sin(frequency * time));
}

} // namespace

Curve::Curve(std::function<double(double)> function)
    : m_function(std::move(function))
{
}

Curve Curve::linear()
{
    return Curve([](double time) { return time; });
}

Curve Curve::easeIn()
{
    return cubicBezier(easeInControl, 0, 1, 1);
}

Curve Curve::easeOut()
{
    return cubicBezier(0, 0, easeOutControl, 1);
}

Curve Curve::easeInOut()
{
    return cubicBezier(easeInControl, 0, easeOutControl, 1);
}

Curve Curve::cubicBezier(double x1, double y1, double x2, double y2)
{
    QEasingCurve bezier(QEasingCurve::BezierSpline);
    bezier.addCubicBezierSegment({x1, y1}, {x2, y2}, {1, 1});
    return Curve([bezier](double time) { return bezier.valueForProgress(time); });
}

Curve Curve::spring(double damping, double initialVelocity)
{
    // Keeps the division by the damping finite for zero and negative values.
    damping = std::max(damping, minimumDamping);
    return Curve([=](double time) { return 1 - springDisplacement(time, damping, initialVelocity); });
}

double Curve::progressAt(double time) const
{
    if (time <= 0)
        return 0;
    // A spring's formula only comes near 1, so the end is given exactly.
    return time >= 1 ? 1 : m_function(time);
}

} // namespace parvelo::ui
