/*
 * Paints a linear gradient from clear on the inner side to the full background colour at the
 * chosen edge, and lets mouse events through to what lies beneath.
 */
#include "platform/ui/scrolling/OverflowFade.h"

#include <QLinearGradient>
#include <QPainter>

namespace parvelo::ui {

OverflowFade::OverflowFade(QWidget* scrollView, Qt::Edge edge, const Color& background)
    : View(scrollView)
    , m_edge(edge)
    , m_background(background)
{
    setUserInteractionEnabled(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OverflowFade::draw(QPainter& painter)
{
    const QRectF bounds = rect();
    QPointF clear;
    QPointF solid;
    // Only the coordinate across the band differs between the two points, so the colour is
    // constant along the edge.
    switch (m_edge) {
    case Qt::TopEdge: clear = bounds.bottomLeft(), solid = bounds.topLeft(); break;
    case Qt::BottomEdge: clear = bounds.topLeft(), solid = bounds.bottomLeft(); break;
    case Qt::LeftEdge: clear = bounds.topRight(), solid = bounds.topLeft(); break;
    case Qt::RightEdge: clear = bounds.topLeft(), solid = bounds.topRight(); break;
    }
    const QColor background = m_background.resolved(this);
    // The same colour with alpha 0, so only the opacity changes along the gradient.
    QColor transparent = background;
    transparent.setAlpha(0);
    QLinearGradient gradient(clear, solid);
    gradient.setColorAt(0, transparent);
    gradient.setColorAt(1, background);
    painter.fillRect(bounds, gradient);
}

} // namespace parvelo::ui
