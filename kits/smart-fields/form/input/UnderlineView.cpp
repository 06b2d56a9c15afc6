/*
 * Draws a line whose colour and thickness can glide to a new look. m_target is where the line is
 * heading and m_displayed is what is painted now; setLook makes them equal at once, while
 * animateTo lets the second follow the first.
 */
#include "kits/smart-fields/form/input/UnderlineView.h"

#include "kits/smart-fields/form/input/FieldTiming.h"
#include "platform/ui/animation/Animation.h"

#include <QPainter>

namespace parvelo::fields {

namespace {

const QString lookKey = QStringLiteral("look");

} // namespace

UnderlineView::UnderlineView(QWidget* parent)
    : View(parent)
{
    setUserInteractionEnabled(false);
}

void UnderlineView::setLook(const Look& look)
{
    // A running animation would otherwise overwrite the new look at its next step.
    ui::stopAnimation(this, lookKey);
    m_target = look;
    m_displayed = look;
    update();
}

void UnderlineView::animateTo(const Look& look)
{
    if (!isVisible()) {
        setLook(look);
    } else if (look != m_target) {
        m_target = look;
        // Starting from the displayed look avoids a jump when the target changes midway.
        ui::animate(this, lookKey, {fieldTransitionDuration}, [this, from = m_displayed](double progress) {
            m_displayed.color = ui::Color::mix(from.color, m_target.color, progress);
            m_displayed.thickness = ui::interpolate(from.thickness, m_target.thickness, progress);
            update();
        });
    }
}

void UnderlineView::draw(QPainter& painter)
{
    const QRectF line(0, height() - m_displayed.thickness, width(), m_displayed.thickness);
    painter.fillPath(ui::roundedPath(line, m_target.cornerRadius), m_displayed.color.resolved(this));
}

} // namespace parvelo::fields
