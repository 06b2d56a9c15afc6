/*
 * Redraws an image at its own size and erases what lies outside the ellipse that fits its bounds.
 */
#include "kits/acquiring/ui/images/RoundImageProcessor.h"

#include <QPainter>
#include <QPainterPath>

namespace parvelo::acquiring {

ui::Image RoundImageProcessor::process(const ui::Image& image) const
{
    return ui::Image::drawn(image.size(), [image](QPainter& painter) {
        const QRectF bounds(QPointF(), image.size());
        image.draw(painter, bounds);

        // Erasing gives a smooth edge, which a clip path does not.
        QPainterPath corners;
        // A path fills by the odd-even rule unless told otherwise, so the ellipse cancels the
        // rectangle where they overlap and just the corners are erased.
        corners.addRect(bounds);
        corners.addEllipse(bounds);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.fillPath(corners, Qt::black);
    });
}

} // namespace parvelo::acquiring
