#pragma once

#include <functional>

namespace parvelo::ui {

/// Maps the elapsed share of an animation's time to its progress. Both run from 0 to 1, but the
/// progress of a spring overshoots on the way.
class Curve {
public:
    [[nodiscard]] static Curve linear();
    [[nodiscard]] static Curve easeIn();
    [[nodiscard]] static Curve easeOut();
    [[nodiscard]] static Curve easeInOut();
    [[nodiscard]] static Curve cubicBezier(double x1, double y1, double x2, double y2);

    /// A spring that has settled when the time is up. A damping of 1 does not oscillate; the
    /// velocity is in whole distances per duration.
    [[nodiscard]] static Curve spring(double damping, double initialVelocity = 0);

    [[nodiscard]] double progressAt(double time) const;

private:
    explicit Curve(std::function<double(double)> function);

    std::function<double(double)> m_function;
};

} // namespace parvelo::ui
