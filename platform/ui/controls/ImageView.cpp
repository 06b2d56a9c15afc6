/*
 * Draws its image, with the inherited tint handed along, into a rectangle that the content mode
 * sizes and that sits centred in the contents area. An image of another size asks for a new
 * layout; other changes only repaint.
 */
#include "platform/ui/controls/ImageView.h"

#include <QPainter>

namespace parvelo::ui {

namespace {

QSizeF scaledSize(QSizeF image, QSizeF area, ContentMode mode)
{
    // For a 200 by 100 image in a 100 by 100 area, fitting gives 100 by 50 and filling 200 by 100,
    // which overhangs at the sides.
    switch (mode) {
    case ContentMode::scaleToFill: return area;
    case ContentMode::scaleAspectFit: return image.scaled(area, Qt::KeepAspectRatio);
    case ContentMode::scaleAspectFill: return image.scaled(area, Qt::KeepAspectRatioByExpanding);
    case ContentMode::center: break;
    }
    return image;
}

} // namespace

ImageView::ImageView(QWidget* parent)
    : View(parent)
{
    setUserInteractionEnabled(false);
    setClipsToBounds(true);
}

ImageView::ImageView(const Image& image, QWidget* parent)
    : ImageView(parent)
{
    setImage(image);
}

void ImageView::setImage(const std::optional<Image>& image)
{
    const QSize oldSize = m_image.size();
    m_image = image.value_or(Image());
    if (m_image.size() != oldSize) {
        updateGeometry();
    }
    update();
}

void ImageView::setContentMode(ContentMode mode)
{
    m_contentMode = mode;
    update();
}

QSize ImageView::sizeHint() const
{
    return m_image.size().grownBy(contentsMargins());
}

void ImageView::draw(QPainter& painter)
{
    m_image.draw(painter, imageRect(), tintColor().resolved(this));
}

QRectF ImageView::imageRect() const
{
    const QRect area = contentsRect();
    const QSize size = scaledSize(m_image.size(), area.size(), m_contentMode).toSize();
    // Negative where the image is larger than the area: 200 in 100 leaves -100, so the image
    // starts 50 to the left and overhangs equally on both sides.
    const QSize spare = area.size() - size;
    return QRect(area.topLeft() + QPoint(spare.width() / 2, spare.height() / 2), size);
}

} // namespace parvelo::ui
