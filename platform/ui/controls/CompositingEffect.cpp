/*
 * Paints a view and its children as one picture, placed by a single matrix, with the view's
 * opacity over it and a blurred shadow beneath. Both the bounds and the drawing take their
 * geometry from matrix(), so a change there moves the two together. The view is read afresh at
 * each call, while the blurred shadow is kept between draws and made again when its outline,
 * colour or radius differs.
 */
#include "platform/ui/controls/CompositingEffect.h"

#include "platform/ui/drawing/Blur.h"

#include <QPainter>
#include <QPixmap>
#include <QtMath>
#include <algorithm>

namespace parvelo::ui {

namespace {

/// A shadow fades out within this many radii of the outline.
constexpr double shadowReachInRadii = 2;
constexpr double blurBoxInRadii = 0.66;

int reachOf(const Shadow& shadow)
{
    // Rounded up so that the fade is not cut short: a radius of 4.2 reaches 8.4, which takes 9
    // pixels.
    return qCeil(shadow.radius * shadowReachInRadii);
}

bool cutsCorners(const View& view)
{
    // Square clipping needs no effect, as Qt already cuts child widgets to their parent's
    // rectangle.
    return view.clipsToBounds() && view.cornerRadius() > 0;
}

void eraseOutside(const QPainterPath& outline, QPixmap& picture)
{
    QPainterPath outside = outline;
    // The rectangle around the outline makes the outline a hole, as long as the path fills by the
    // odd-even rule, which is QPainterPath's default.
    outside.addRect(picture.rect());
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // This mode takes away picture wherever paint lands, so only the opacity of the black counts,
    // and the antialiased edge leaves the corners soft.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(outside, Qt::black);
}

QImage renderShadow(const QPainterPath& outline, const QColor& color, const Shadow& shadow)
{
    const int reach = reachOf(shadow);
    // Room for the blur on each side: an outline of 100 by 40 with a reach of 8 needs an image of
    // 116 by 56.
    QImage image(outline.boundingRect().size().toSize() + QSize(reach, reach) * 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline.translated(reach, reach), color);
    painter.end();
    return blurred(image, qRound(shadow.radius * blurBoxInRadii));
}

} // namespace

CompositingEffect::CompositingEffect(const View& view)
    : m_view(view)
{
}

bool CompositingEffect::isNeededBy(const View& view)
{
    const bool castsShadow = view.shadow() && view.shadow()->opacity > 0;
    return view.alpha() < 1 || view.transform() != Transform() || castsShadow || cutsCorners(view);
}

QRectF CompositingEffect::boundingRectFor(const QRectF& rect) const
{
    // Qt asks about parts of the view, and in several coordinate systems, so the answer has to be a plain margin.
    const QRectF bounds = m_view.rect();
    const QTransform transform = matrix();
    double margin = 0;
    // No point inside moves further than a corner does. Scaling a 100 by 50 view by 1.2 about its
    // centre moves each corner by 10 and 5, a margin of 15.
    for (const QPointF& corner : {bounds.topLeft(), bounds.topRight(), bounds.bottomLeft(), bounds.bottomRight()}) {
        margin = std::max(margin, (transform.map(corner) - corner).manhattanLength());
    }
    if (const auto& shadow = m_view.shadow()) {
        margin += (reachOf(*shadow) + shadow->offset.manhattanLength()) * std::max(1.0, m_view.transform().scale);
    }
    return rect.adjusted(-margin, -margin, margin, margin);
}

void CompositingEffect::draw(QPainter* painter)
{
    if (m_view.alpha() <= 0 || m_view.size().isEmpty()) {
        return;
    }
    QPoint offset;
    QPixmap picture = sourcePixmap(Qt::LogicalCoordinates, &offset, NoPad);
    if (cutsCorners(m_view)) {
        eraseOutside(m_view.outline(), picture);
    }
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Combined with the painter's own transform, not put in its place; likewise the opacity below
    // is multiplied, so 0.5 inside 0.5 shows as 0.25.
    painter->setTransform(matrix(), true);
    painter->setOpacity(painter->opacity() * m_view.alpha());
    // Before the picture, so that the shadow lies under it.
    if (const auto& shadow = m_view.shadow()) {
        drawShadow(*painter, *shadow);
    }
    painter->drawPixmap(offset, picture);
    painter->restore();
}

QTransform CompositingEffect::matrix() const
{
    const Transform& transform = m_view.transform();
    const QPointF centre = QRectF(m_view.rect()).center();
    const QPointF target = centre + transform.translation;
    // Read from the last step up: the centre goes to the origin, the view is scaled and rotated
    // there, and then the centre is set on its target. With centre (50, 25), scale 2 and
    // translation (10, 0), the corner (0, 0) lands on (-40, -25).
    return QTransform::fromTranslate(target.x(), target.y())
        .rotate(transform.rotation)
        .scale(transform.scale, transform.scale)
        .translate(-centre.x(), -centre.y());
}

void CompositingEffect::drawShadow(QPainter& painter, const Shadow& shadow)
{
    const QPainterPath outline = m_view.outline();
    const QColor color = shadow.color.resolved(&m_view);
    // Opacity and offset are no part of the comparison, as they are applied while drawing;
    // animating them costs no new blur.
    if (m_shadowPicture.outline != outline || m_shadowPicture.color != color
        || m_shadowPicture.radius != shadow.radius) {
        m_shadowPicture = {outline, color, shadow.radius, renderShadow(outline, color, shadow)};
    }
    const int reach = reachOf(shadow);
    painter.save();
    painter.setOpacity(painter.opacity() * shadow.opacity);
    // The image begins one reach above and left of the outline, so it is drawn that much earlier.
    painter.drawImage(shadow.offset - QPointF(reach, reach), m_shadowPicture.image);
    painter.restore();
}

} // namespace parvelo::ui
