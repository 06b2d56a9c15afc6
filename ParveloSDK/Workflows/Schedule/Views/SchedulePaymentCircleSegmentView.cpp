/*
 * Draws a ring of equal arcs with gaps between them. A call to configure stores the colours and
 * counts and asks for a repaint; draw then works from those fields alone, and with zero segments
 * it draws nothing.
 */
#include "ParveloSDK/Workflows/Schedule/Views/SchedulePaymentCircleSegmentView.h"

#include <QPainter>
#include <QPainterPath>

namespace parvelo {

namespace {

constexpr double ringWidth = 4;
constexpr double gapShareOfSegment = 1.0 / 16;

// Qt counts degrees anticlockwise from three o'clock.
constexpr double twelveOClock = 90;
constexpr double clockwiseTurn = -360;

} // namespace

void SchedulePaymentCircleSegmentView::configure(const QColor& inactiveColor, const QColor& activeColor,
                                                 std::int64_t segments, std::int64_t activeSegments)
{
    m_inactiveColor = inactiveColor;
    m_activeColor = activeColor;
    m_segments = segments;
    m_activeSegments = activeSegments;
    update();
}

void SchedulePaymentCircleSegmentView::draw(QPainter& painter)
{
    // The pen is centred on its path, so the circle shrinks by half the pen's width to keep the
    // ring's outer edge inside the view.
    constexpr double inset = ringWidth / 2;
    const QRectF circle = QRectF(rect()).adjusted(inset, inset, -inset, -inset);

    for (std::int64_t index = 0; index < m_segments; ++index) {
        const double segment = clockwiseTurn / static_cast<double>(m_segments);
        const double gap = segment * gapShareOfSegment;
        // With 4 segments, segment is -90 and gap is -5.625: the first arc starts at 87.1875 and
        // sweeps -84.375, which leaves twelve o'clock in the middle of a gap.
        const double start = twelveOClock + static_cast<double>(index) * segment + gap / 2;

        QPainterPath arc;
        arc.arcMoveTo(circle, start);
        arc.arcTo(circle, start, segment - gap);
        const QColor& color = index < m_activeSegments ? m_activeColor : m_inactiveColor;
        // Flat caps stop at the arc's ends; round or square ones would reach into the gaps.
        painter.strokePath(arc, QPen(color, ringWidth, Qt::SolidLine, Qt::FlatCap));
    }
}

} // namespace parvelo
