#include "kits/acquiring/ui/card-input/layouts/CollectionViewCenteredFlowLayout.h"

namespace parvelo::acquiring {

std::vector<LayoutAttributes>
CollectionViewCenteredFlowLayout::layoutAttributesForElements(std::span<const LayoutAttributes> elements,
                                                              QSizeF bounds) const
{
    std::vector<LayoutAttributes> result;
    std::vector<std::vector<LayoutAttributes>> lines;
    for (const LayoutAttributes& element : elements) {
        if (!element.isCell) {
            result.push_back(element);
        } else if (!lines.empty() && shareLine(lines.back().back().frame, element.frame)) {
            lines.back().push_back(element);
        } else {
            lines.push_back({element});
        }
    }
    for (auto& line : lines) {
        centre(line, bounds);
        result.insert(result.end(), line.begin(), line.end());
    }
    return result;
}

QRectF CollectionViewCenteredFlowLayout::asRow(const QRectF& frame) const
{
    return scrollDirection == Qt::Vertical ? frame : QRectF(frame.topLeft().transposed(), frame.size().transposed());
}

bool CollectionViewCenteredFlowLayout::shareLine(const QRectF& one, const QRectF& other) const
{
    return asRow(one).top() < asRow(other).bottom() && asRow(other).top() < asRow(one).bottom();
}

void CollectionViewCenteredFlowLayout::centre(std::vector<LayoutAttributes>& line, QSizeF bounds) const
{
    const int section = line.front().section;
    const QMarginsF inset = insetForSection ? insetForSection(section) : sectionInset;
    const double spacing = interitemSpacingForSection ? interitemSpacingForSection(section) : minimumInteritemSpacing;

    double length = -spacing;
    for (const LayoutAttributes& cell : line) {
        length += asRow(cell.frame).width() + spacing;
    }
    double position = asRow(QRectF({}, bounds).marginsRemoved(inset)).center().x() - length / 2;
    for (LayoutAttributes& cell : line) {
        QRectF frame = asRow(cell.frame);
        frame.moveLeft(position);
        position += frame.width() + spacing;
        cell.frame = asRow(frame);
    }
}

} // namespace parvelo::acquiring
