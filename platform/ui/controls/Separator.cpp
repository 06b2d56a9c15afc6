/*
 * Fills a strip along the bottom of its contents, in a widget whose height is the thickness
 * rounded up.
 */
#include "platform/ui/controls/Separator.h"

#include <QPainter>
#include <QtMath>

namespace parvelo::ui {

Separator::Separator(QWidget* parent)
    : View(parent)
{
    setUserInteractionEnabled(false);
    setThickness(hairline);
}

void Separator::setColor(const Color& color)
{
    m_color = color;
    update();
}

void Separator::setThickness(double thickness)
{
    m_thickness = thickness;
    setFixedHeight(qCeil(thickness));
    update();
}

void Separator::draw(QPainter& painter)
{
    QRectF line = contentsRect();
    // A thickness of 0.5 in a height of 1 fills from 0.5 to 1.
    line.setTop(line.bottom() - m_thickness);
    painter.fillRect(line, m_color.resolved(this));
}

} // namespace parvelo::ui
