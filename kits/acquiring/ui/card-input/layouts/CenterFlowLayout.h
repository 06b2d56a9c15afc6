#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <span>

namespace parvelo::acquiring {

/// Decides where a horizontal row of items comes to rest: a swipe centres the neighbour of the middle item.
class CenterFlowLayout {
public:
    /// To be called whenever the row was laid out. Gives the content offset to use from now on.
    [[nodiscard]] QPointF prepareLayout(QSizeF contentSize, QPointF contentOffset);

    /// `visibleItems` are the frames of the items within the viewport, in their order.
    [[nodiscard]] QPointF targetContentOffset(QPointF proposedOffset, QPointF velocity,
                                              std::span<const QRectF> visibleItems, double viewportWidth);

    /// Set around an insertion at the leading side, so that the visible items stay in place.
    bool insertingTopCells = false;

private:
    QSizeF m_sizeForTopInsertions{0, 0};
    QPointF m_lastPoint;
};

} // namespace parvelo::acquiring
