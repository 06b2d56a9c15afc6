/*
 * Draws a wheel whose turn is worked out from the clock's uptime at each repaint, so no step is
 * counted and a late timer tick makes the wheel skip ahead instead of slowing down. The animating
 * flag decides whether the widget is visible, and flag and visibility together decide whether the
 * repaint timer runs. Show and hide events check the timer again, so a spinner inside a hidden
 * parent costs no repaints and resumes with it.
 */
#include "platform/ui/controls/ActivityIndicator.h"

#include "platform/core/time/Clock.h"
#include "platform/ui/controls/Accessibility.h"

#include <QEvent>
#include <QPainter>
#include <chrono>

namespace parvelo::ui {

namespace {

constexpr int mediumDiameter = 20;
constexpr int largeDiameter = 37;
constexpr int spokeCount = 8;
constexpr double degreesPerSpoke = 360.0 / spokeCount;
// Eight steps make a full turn, so the wheel goes round in 800 ms.
constexpr std::chrono::milliseconds stepDuration{100};
// Opacity falls from 1 at the leading spoke to 0.3 at the eighth; it must stay above 0 for every
// spoke.
constexpr double fadePerSpoke = 0.1;

// As shares of the diameter.
constexpr double spokeWidth = 0.12;
constexpr double spokeStart = 0.24;
// The round cap adds half the spoke's width, so the tip reaches 0.43 + 0.06 = 0.49 of the
// diameter, just inside the widget's edge at 0.5.
constexpr double spokeEnd = 0.43;

} // namespace

ActivityIndicator::ActivityIndicator(Style style, QWidget* parent)
    : View(parent)
    , m_style(style)
{
    setUserInteractionEnabled(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleRole(*this, QAccessible::Animation);
    setAccessibleName(QStringLiteral("Загрузка"));
    // An explicit hide keeps Qt from showing a stopped spinner along with its parent.
    hide();
}

void ActivityIndicator::setColor(const Color& color)
{
    m_color = color;
    update();
}

void ActivityIndicator::startAnimating()
{
    m_isAnimating = true;
    updateVisibility();
}

void ActivityIndicator::stopAnimating()
{
    m_isAnimating = false;
    updateVisibility();
}

QSize ActivityIndicator::sizeHint() const
{
    const int diameter = m_style == Style::large ? largeDiameter : mediumDiameter;
    return {diameter, diameter};
}

void ActivityIndicator::draw(QPainter& painter)
{
    const double diameter = sizeHint().width();
    // At an uptime of 1250 ms the step is 12, which is 4 within the turn, or 180 degrees.
    const auto step = m_isAnimating ? static_cast<qint64>(Clock::current()->uptime() / stepDuration) : 0;
    painter.translate(QRectF(rect()).center());
    painter.rotate(static_cast<double>(step % spokeCount) * degreesPerSpoke);
    painter.setPen(QPen(m_color.resolved(this), diameter * spokeWidth, Qt::SolidLine, Qt::RoundCap));
    for (int spoke = 0; spoke < spokeCount; ++spoke) {
        painter.setOpacity(1 - spoke * fadePerSpoke);
        painter.drawLine(QPointF(0, -diameter * spokeStart), QPointF(0, -diameter * spokeEnd));
        // Going back against the turn puts the fainter spokes behind the leading one, like a
        // trail.
        painter.rotate(-degreesPerSpoke);
    }
}

bool ActivityIndicator::event(QEvent* event)
{
    if (event->type() == QEvent::Timer) {
        update();
    } else if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        updateRepainting();
    }
    return View::event(event);
}

void ActivityIndicator::updateVisibility()
{
    if (m_isAnimating && !parentWidget()) {
        // Shown now, it would open as a window of its own; this lets it appear with its future parent.
        setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    } else {
        setVisible(m_isAnimating);
    }
    // Needed besides the events: a spinner that was already visible gets no show event when it
    // starts.
    updateRepainting();
}

void ActivityIndicator::updateRepainting()
{
    if (m_isAnimating && isVisible()) {
        m_repaintTimer.start(static_cast<int>(stepDuration.count()), this);
    } else {
        m_repaintTimer.stop();
    }
}

} // namespace parvelo::ui
