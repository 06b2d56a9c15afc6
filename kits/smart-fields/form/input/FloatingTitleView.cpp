/*
 * Draws a field's title in a look that can change smoothly. Setting or animating a look records it
 * as the target, and each step of the animation displays a mix of the starting look and that
 * target. Displaying moves and fades the widget itself, while the font size and colour are kept
 * for the next painting.
 */
#include "kits/smart-fields/form/input/FloatingTitleView.h"

#include "kits/smart-fields/form/input/FieldTiming.h"
#include "platform/ui/animation/Animation.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

namespace parvelo::fields {

namespace {

const QString lookKey = QStringLiteral("look");
constexpr double fadeWidth = 18;

ui::Curve easeInOutSine()
{
    return ui::Curve::cubicBezier(0.445, 0.05, 0.55, 0.95);
}

FloatingTitleView::Look mix(const FloatingTitleView::Look& from, const FloatingTitleView::Look& to, double progress)
{
    return {
        .color = ui::Color::mix(from.color, to.color, progress),
        .fontSize = ui::interpolate(from.fontSize, to.fontSize, progress),
        .top = ui::interpolate(from.top, to.top, progress),
        .opacity = ui::interpolate(from.opacity, to.opacity, progress),
    };
}

// With an end of 200 the colour is full up to 182 and gone at 200; a gradient continues its end
// colours beyond both stops.
QBrush fadingBrush(const ui::Color& color, const QWidget& view, double end)
{
    QLinearGradient gradient(end - fadeWidth, 0, end, 0);
    gradient.setColorAt(0, color.resolved(&view));
    gradient.setColorAt(1, color.withAlpha(0).resolved(&view));
    return gradient;
}

} // namespace

FloatingTitleView::FloatingTitleView(QWidget* parent)
    : Label(parent)
{
    setObjectName(QStringLiteral("SmartFieldsTitle"));
}

void FloatingTitleView::setLook(const Look& look)
{
    ui::stopAnimation(this, lookKey);
    m_target = look;
    display(look);
}

void FloatingTitleView::animateTo(const Look& look)
{
    if (!isVisible()) {
        // This also stops a running animation, so a title hidden halfway does not keep an
        // in-between look.
        setLook(look);
    } else if (look != m_target) {
        m_target = look;
        // It starts from the look displayed at this moment, so a change of target in mid-animation
        // causes no jump.
        ui::animate(this, lookKey, {fieldTransitionDuration, easeInOutSine()},
                    [this, from = m_displayed](double progress) { display(mix(from, m_target, progress)); });
    }
}

void FloatingTitleView::draw(QPainter& painter)
{
    // Fonts come in whole pixels; scaling covers the sizes in between.
    const QFont shownFont = ui::withSize(font(), m_displayed.fontSize);
    const double scale = m_displayed.fontSize / shownFont.pixelSize();
    painter.scale(scale, scale);
    painter.setFont(shownFont);
    // The brush is in scaled coordinates, so the width is divided by the scale to make the fade
    // end at the widget's real edge.
    painter.setPen(QPen(fadingBrush(m_displayed.color, *this, width() / scale), 1));
    painter.drawText(QPointF(0, QFontMetricsF(shownFont).ascent()), text());
}

void FloatingTitleView::display(const Look& look)
{
    m_displayed = look;
    // Only the vertical place belongs to the look; the horizontal one is left to the owner's
    // layout.
    move(x(), qRound(look.top));
    setAlpha(look.opacity);
    update();
}

} // namespace parvelo::fields
