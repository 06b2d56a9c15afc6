#pragma once

#include "platform/ui/controls/View.h"

#include <QColor>
#include <cstdint>

namespace parvelo {

/// A ring along the view's edge, cut into equal arcs. The first few, clockwise from the top, are coloured.
class SchedulePaymentCircleSegmentView final : public ui::View {
public:
    using View::View;

    void configure(const QColor& inactiveColor, const QColor& activeColor, std::int64_t segments,
                   std::int64_t activeSegments);

protected:
    void draw(QPainter& painter) override;

private:
    QColor m_inactiveColor;
    QColor m_activeColor;
    std::int64_t m_segments = 0;
    std::int64_t m_activeSegments = 0;
};

} // namespace parvelo
