/*
 * Holds one colour for each appearance and applies every operation to both, so the choice between
 * them can wait until a widget is painted.
 */
#include "platform/ui/drawing/Color.h"

#include <algorithm>
#include <cmath>

namespace parvelo::ui {

namespace {

QColor replacingAlpha(QColor color, double alpha)
{
    color.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

// A half-way blend from clear to opaque red has red's hue at alpha 0.5. Were both ends clear, the
// hues would swap but the alpha would stay 0.
QColor blend(const QColor& from, const QColor& to, float fraction)
{
    // A clear end has no hue of its own; fading through its black would look muddy.
    const QColor& fromHue = from.alpha() == 0 ? to : from;
    const QColor& toHue = to.alpha() == 0 ? from : to;
    return QColor::fromRgbF(
        std::lerp(fromHue.redF(), toHue.redF(), fraction), std::lerp(fromHue.greenF(), toHue.greenF(), fraction),
        std::lerp(fromHue.blueF(), toHue.blueF(), fraction), std::lerp(from.alphaF(), to.alphaF(), fraction));
}

} // namespace

Color::Color(const QColor& color)
    : Color(color, color)
{
}

Color::Color(Qt::GlobalColor color)
    : Color(QColor(color))
{
}

Color::Color(const QColor& light, const QColor& dark)
    : m_light(light)
    , m_dark(dark)
{
}

// QColor ignores the top byte of a QRgb here, so the result is opaque whatever that byte holds.
Color Color::rgb(QRgb value)
{
    return QColor(value);
}

Color Color::gray(double white, double alpha)
{
    const auto level = static_cast<float>(white);
    return replacingAlpha(QColor::fromRgbF(level, level, level), alpha);
}

Color Color::mix(const Color& from, const Color& to, double fraction)
{
    // The ends come back unblended, so a finished animation equals its target exactly, and
    // overshooting fractions are held.
    if (fraction <= 0) {
        return from;
    }
    if (fraction >= 1) {
        return to;
    }
    const auto share = static_cast<float>(fraction);
    return {blend(from.m_light, to.m_light, share), blend(from.m_dark, to.m_dark, share)};
}

QColor Color::resolved(Appearance appearance) const
{
    return appearance == Appearance::dark ? m_dark : m_light;
}

QColor Color::resolved(const QWidget* widget) const
{
    // Equal halves need no walk up the widget's ancestors.
    return m_light == m_dark ? m_light : resolved(appearanceOf(widget));
}

Color Color::withAlpha(double alpha) const
{
    return {replacingAlpha(m_light, alpha), replacingAlpha(m_dark, alpha)};
}

} // namespace parvelo::ui
