#pragma once

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <span>
#include <vector>

namespace parvelo::acquiring {

/// Where a flow layout has put one element.
struct LayoutAttributes {
    QRectF frame;
    int section = 0;
    /// False for headers, footers and decorations.
    bool isCell = true;
};

/// Centres every line of a flow of cells: the rows of a vertical flow, the columns of a horizontal one.
class CollectionViewCenteredFlowLayout {
public:
    /// The elements that are no cells, unchanged, and then the cells line by line.
    [[nodiscard]] std::vector<LayoutAttributes> layoutAttributesForElements(std::span<const LayoutAttributes> elements,
                                                                            QSizeF bounds) const;

    Qt::Orientation scrollDirection = Qt::Vertical;
    QMarginsF sectionInset;
    double minimumInteritemSpacing = 10;
    /// When set, these answer in place of the two values above.
    std::function<QMarginsF(int section)> insetForSection;
    std::function<double(int section)> interitemSpacingForSection;

private:
    /// Turns a column into a row and back, so that only rows need centring.
    [[nodiscard]] QRectF asRow(const QRectF& frame) const;
    [[nodiscard]] bool shareLine(const QRectF& one, const QRectF& other) const;
    void centre(std::vector<LayoutAttributes>& line, QSizeF bounds) const;
};

} // namespace parvelo::acquiring
