/*
 * Places a rounded bar along the right or bottom edge of the viewport, shows it at once and has an
 * animation fade it out after a pause. Each flash works out the geometry afresh from the shares it
 * is given.
 */
#include "platform/ui/scrolling/ScrollIndicator.h"

#include "platform/ui/animation/Animation.h"
#include "platform/ui/drawing/SystemColors.h"

#include <algorithm>

namespace parvelo::ui {

namespace {

using namespace std::chrono_literals;

constexpr int thickness = 3;
constexpr int margin = 3;
constexpr int minimumLength = 32;
constexpr double opacity = 0.35;
constexpr Seconds lingerTime = 500ms;
constexpr Seconds fadeTime = 250ms;

} // namespace

ScrollIndicator::ScrollIndicator(QWidget* scrollView, Qt::Orientation axis)
    : View(scrollView)
    , m_axis(axis)
{
    setCornerRadius(thickness / 2.0);
    setUserInteractionEnabled(false);
}

void ScrollIndicator::flash(const QRect& viewport, double visibleShare, double position)
{
    const QRect track = viewport.adjusted(margin, margin, -margin, -margin);
    const int trackLength = m_axis == Qt::Vertical ? track.height() : track.width();
    // On a track of 600, a share of 0.5 gives a length of 300, and position 1 then starts it at
    // 300, flush with the track's end. A share of 0.01 gives 32, not 6.
    const int length = std::max(minimumLength, qRound(trackLength * visibleShare));
    const int start = qRound((trackLength - length) * position);
    // QRect's right() and bottom() name the last pixel inside, hence the added 1.
    if (m_axis == Qt::Vertical)
        setGeometry(track.right() + 1 - thickness, track.top() + start, thickness, length);
    else
        setGeometry(track.left() + start, track.bottom() + 1 - thickness, length, thickness);

    const auto setOpacity = [this](double value) { setBackgroundColor(colors::label().withAlpha(value)); };
    setOpacity(opacity);
    animateValue(this, "fade", opacity, 0, {.duration = fadeTime, .delay = lingerTime}, setOpacity);
}

} // namespace parvelo::ui
