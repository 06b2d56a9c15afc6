#pragma once

#include "platform/ui/controls/View.h"

#include <QGraphicsEffect>
#include <QImage>
#include <QPainterPath>
#include <QTransform>

namespace parvelo::ui {

/// Draws a view and its children as one picture, with the view's opacity, transform, clipping and shadow.
/// A view carries it only while it needs one of those.
class CompositingEffect final : public QGraphicsEffect {
public:
    explicit CompositingEffect(const View& view);

    [[nodiscard]] static bool isNeededBy(const View& view);

    [[nodiscard]] QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    struct ShadowPicture {
        QPainterPath outline;
        QColor color;
        double radius = 0;
        QImage image;
    };

    [[nodiscard]] QTransform matrix() const;
    void drawShadow(QPainter& painter, const Shadow& shadow);

    const View& m_view;
    ShadowPicture m_shadowPicture;
};

} // namespace parvelo::ui
