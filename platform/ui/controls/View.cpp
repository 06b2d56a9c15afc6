/*
 * Gives a widget its background, corners, border, tint, layout hooks and control over input.
 * Setters store a value and ask for just the work it needs: a repaint, a fresh look at whether a
 * CompositingEffect is needed, or a new mouse attribute. That attribute is also what
 * acceptsInteraction() reads up the parent chain, so that keys follow the same rule as clicks.
 * Input pauses run without a timer: showing the view stores a time, and each question compares it
 * with the present one.
 */
#include "platform/ui/controls/View.h"

#include "platform/core/Callback.h"
#include "platform/core/time/Clock.h"
#include "platform/ui/controls/Accessibility.h"
#include "platform/ui/controls/CompositingEffect.h"
#include "platform/ui/drawing/SystemColors.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QtMath>
#include <algorithm>
#include <utility>
#include <vector>

namespace parvelo::ui {

namespace {

constexpr double lowestTouchableAlpha = 0.01;

/// As long as a permission prompt waits before it takes a press: time enough to see what a control is.
constexpr Seconds inputPauseOnShow = std::chrono::milliseconds(500);

Seconds uptime()
{
    return Clock::current()->uptime();
}

std::vector<QPointer<QWidget>> childrenOf(const QWidget& widget)
{
    const auto children = widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Guarded pointers, because laying out one child may run code that deletes another.
    return {children.begin(), children.end()};
}

/// Qt tells a layout of changes below it only through the event loop, and not at all while it is hidden.
void invalidateLayouts(QWidget& widget)
{
    for (QLayout* layout : widget.findChildren<QLayout*>()) {
        layout->invalidate();
    }
    for (QWidget* child : widget.findChildren<QWidget*>()) {
        child->updateGeometry();
    }
}

void layOutTree(QWidget& widget)
{
    if (QLayout* layout = widget.layout()) {
        // Parents go before their children, as a child can only arrange its contents once it has
        // its own size.
        layout->activate();
    }
    QEvent request(QEvent::LayoutRequest);
    // Sent, not posted, so that runLayout() has finished for this widget before the children's
    // turn.
    QCoreApplication::sendEvent(&widget, &request);
    for (const auto& child : childrenOf(widget)) {
        if (child && !child->isWindow()) {
            layOutTree(*child);
        }
    }
}

bool touchesCorner(const QRect& area, const View& view)
{
    // On a 100 by 40 view with radius 10, an area counts if it reaches left of 10 or up to 90, and
    // also above 10 or down to 30. With radius 0 none does.
    const int reach = qCeil(view.cornerRadius());
    const bool touchesSide = area.left() < reach || area.right() >= view.width() - reach;
    const bool touchesTopOrBottom = area.top() < reach || area.bottom() >= view.height() - reach;
    return touchesSide && touchesTopOrBottom;
}

} // namespace

View::View(QWidget* parent)
    : QWidget(parent)
{
    // Qt fills nothing behind the view; paintEvent() paints whatever background there is.
    setAttribute(Qt::WA_NoSystemBackground);
    setLayoutDirection(Qt::LeftToRight);
    describeViewsToReaders();
}

View::~View()
{
    // The effect reads this view, and `~QWidget` would still ask it for its bounds.
    setGraphicsEffect(nullptr);
}

void View::setBackgroundColor(const Color& color)
{
    if (std::exchange(m_backgroundColor, color) != color) {
        update();
    }
}

void View::setCornerRadius(double radius, Corners corners)
{
    if (m_cornerRadius == radius && m_corners == corners) {
        return;
    }
    m_cornerRadius = radius;
    m_corners = corners;
    // The radius matters here too: a clipping view needs the effect as soon as its corners are
    // round.
    updateCompositing();
    update();
}

QPainterPath View::outline() const
{
    // Background, corner clipping and shadow all take this path, so their edges agree.
    return roundedPath(rect(), m_cornerRadius, m_corners);
}

void View::setClipsToBounds(bool clips)
{
    if (std::exchange(m_clipsToBounds, clips) != clips) {
        updateCompositing();
    }
}

void View::setBorder(double width, const Color& color)
{
    if (m_borderWidth == width && m_borderColor == color) {
        return;
    }
    m_borderWidth = width;
    m_borderColor = color;
    update();
}

void View::setShadow(const std::optional<Shadow>& shadow)
{
    if (std::exchange(m_shadow, shadow) != shadow) {
        updateCompositing();
    }
}

void View::setAlpha(double alpha)
{
    alpha = std::clamp(alpha, 0.0, 1.0);
    // Read before the change, so that readers hear only of crossing the threshold: going from 1 to
    // 0.5 tells them nothing, going on to 0 does.
    const bool wasFadedOut = isFadedOut();
    if (std::exchange(m_alpha, alpha) != alpha) {
        updateHitTesting();
        updateCompositing();
    }
    if (isFadedOut() != wasFadedOut) {
        announceReaderVisibility(*this, !isFadedOut());
    }
}

bool View::isFadedOut() const
{
    return m_alpha < lowestTouchableAlpha;
}

void View::setTransform(const Transform& transform)
{
    if (std::exchange(m_transform, transform) != transform) {
        updateCompositing();
    }
}

Color View::tintColor() const
{
    // The nearest view with a tint wins; plain widgets on the way are passed over.
    for (const QWidget* widget = this; widget; widget = widget->parentWidget()) {
        const auto* view = dynamic_cast<const View*>(widget);
        if (view && view->m_tintColor) {
            return *view->m_tintColor;
        }
    }
    return colors::systemBlue();
}

void View::setTintColor(const std::optional<Color>& color)
{
    if (std::exchange(m_tintColor, color) == color) {
        return;
    }
    update();
    // Descendants look the tint up through their parents, so they have to repaint although nothing
    // of their own changed.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->update();
    }
}

void View::setUserInteractionEnabled(bool enabled)
{
    m_isUserInteractionEnabled = enabled;
    updateHitTesting();
}

void View::setNeedsLayout()
{
    // Runs when the event loop comes to it. Qt owns and deletes a posted event, so it has to come
    // from new.
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

void View::layoutIfNeeded()
{
    // First, since a layout that still believes itself valid would do nothing when activated.
    invalidateLayouts(*this);
    layOutTree(*this);
}

void View::draw(QPainter&) {}

void View::setPausesInputOnShow(bool pauses)
{
    // A view already on screen gets no Show event, so its pause begins now.
    if (std::exchange(m_pausesInputOnShow, pauses) != pauses && pauses && isVisible()) {
        m_shownAt = uptime();
    }
}

bool View::isPausingInput() const
{
    // A press 499 milliseconds after the view appeared is still held off; one at 500 is taken.
    return m_pausesInputOnShow && isVisible() && uptime() - m_shownAt < inputPauseOnShow;
}

void View::restartInputPauses()
{
    const Seconds now = uptime();
    const auto restart = [now](View& view) {
        if (view.m_pausesInputOnShow && view.isVisible()) {
            view.m_shownAt = now;
        }
    };
    restart(*this);
    // A view is no QObject of its own kind, so that finding children as views would take every widget for one.
    for (QWidget* child : findChildren<QWidget*>()) {
        if (auto* view = dynamic_cast<View*>(child)) {
            restart(*view);
        }
    }
}

bool View::event(QEvent* event)
{
    // Before the base class handles the event, so that anything running during the show already
    // finds the pause in force.
    if (event->type() == QEvent::Show && m_pausesInputOnShow) {
        m_shownAt = uptime();
    }
    const bool result = QWidget::event(event);
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
        runLayout();
    }
    return result;
}

void View::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor background = m_backgroundColor.resolved(this);
    // The rounded path is needed only where a corner is repainted; elsewhere a plain rectangle
    // gives the same pixels for less work.
    if (background.alpha() > 0 && touchesCorner(event->rect(), *this)) {
        painter.fillPath(outline(), background);
    } else if (background.alpha() > 0) {
        painter.fillRect(rect(), background);
    }
    // Whatever a subclass does to the painter in draw() is undone before the border goes on top.
    painter.save();
    draw(painter);
    painter.restore();
    if (m_borderWidth > 0) {
        // The pen straddles its path, so the path runs half a width inside. A border of 2 on a
        // radius of 10 follows radius 9, and its outer edge meets the outline.
        const double inset = m_borderWidth / 2;
        const QRectF middle = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        const QPen pen(m_borderColor.resolved(this), m_borderWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        painter.strokePath(roundedPath(middle, m_cornerRadius - inset, m_corners), pen);
    }
}

void View::runLayout()
{
    // Subclasses place their children first, so onLayout finds them in position.
    layoutSubviews();
    callIfSet(onLayout);
}

void View::updateCompositing()
{
    const bool isNeeded = CompositingEffect::isNeededBy(*this);
    if (!isNeeded && !graphicsEffect()) {
        return;
    }
    // The effect is replaced only when the need for it changes; otherwise it reads the new values
    // at its next draw. setGraphicsEffect() takes ownership and deletes the effect it had before.
    if (isNeeded != (graphicsEffect() != nullptr)) {
        setGraphicsEffect(isNeeded ? new CompositingEffect(*this) : nullptr);
    }
    // What was drawn outside the view's rectangle has to be painted over.
    (parentWidget() ? parentWidget() : this)->update();
}

void View::updateHitTesting()
{
    // Both reasons are weighed each time, so fading a view back in does not open one whose
    // interaction was switched off.
    setAttribute(Qt::WA_TransparentForMouseEvents, !m_isUserInteractionEnabled || isFadedOut());
}

bool acceptsInteraction(const QWidget& widget)
{
    for (const QWidget* ancestor = &widget; ancestor; ancestor = ancestor->parentWidget()) {
        // Qt applies this attribute to mouse events alone, and to the children as well, so for
        // keys the chain has to be walked here.
        if (ancestor->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            return false;
        }
    }
    // Qt's answers already take the ancestors into account, so these are asked once.
    return widget.isVisible() && widget.isEnabled();
}

bool isInPauseOnShow(const QWidget& widget)
{
    // Starts at the widget itself, and a pause on a container holds for everything inside it.
    for (const QWidget* ancestor = &widget; ancestor; ancestor = ancestor->parentWidget()) {
        const auto* view = dynamic_cast<const View*>(ancestor);
        if (view && view->isPausingInput()) {
            return true;
        }
    }
    return false;
}

} // namespace parvelo::ui
