#include "kits/acquiring/ui/card-input/layouts/CenterFlowLayout.h"

#include <algorithm>
#include <iterator>

namespace parvelo::acquiring {

QPointF CenterFlowLayout::prepareLayout(QSizeF contentSize, QPointF contentOffset)
{
    if (insertingTopCells) {
        contentOffset.rx() += contentSize.width() - m_sizeForTopInsertions.width();
    }
    m_sizeForTopInsertions = contentSize;
    return contentOffset;
}

QPointF CenterFlowLayout::targetContentOffset(QPointF proposedOffset, QPointF velocity,
                                              std::span<const QRectF> visibleItems, double viewportWidth)
{
    if (visibleItems.empty()) {
        return proposedOffset;
    }
    if (velocity.x() != 0) {
        const auto count = std::ssize(visibleItems);
        const auto neighbour = count / 2 + (velocity.x() > 0 ? 1 : -1);
        const QRectF& item = visibleItems[std::clamp<std::ptrdiff_t>(neighbour, 0, count - 1)];
        m_lastPoint = {item.center().x() - viewportWidth / 2, proposedOffset.y()};
    }
    return m_lastPoint;
}

} // namespace parvelo::acquiring
