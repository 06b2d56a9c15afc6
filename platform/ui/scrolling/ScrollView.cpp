/*
 * Scrolls one content view along one axis by moving it to the negated offset. Drags, wheel turns,
 * keys and animations all end in applyOffset, which clamps to the current range, moves the
 * content, refreshes the fades and reports a change. The range follows from the content size, the
 * view size and the insets, so layoutContent must size the content before an offset is judged
 * against it. User input also flashes the indicator and stops a running scroll animation, which
 * shares one key with coasting.
 */
#include "platform/ui/scrolling/ScrollView.h"

#include "platform/core/Callback.h"
#include "platform/ui/animation/Animation.h"
#include "platform/ui/gestures/PanGestureRecognizer.h"
#include "platform/ui/scrolling/OverflowFade.h"
#include "platform/ui/scrolling/ScrollIndicator.h"

#include <QKeyEvent>
#include <QLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

namespace parvelo::ui {

namespace {

using namespace std::chrono_literals;

const QString scrollKey = QStringLiteral("scroll");
constexpr Seconds scrollTime = 250ms;
constexpr Seconds decelerationTime = 700ms;

/// A released drag coasts as far as it would have gone in this time at its last speed.
constexpr Seconds coastingTime = 300ms;
constexpr double minimumCoastingSpeed = 300;
constexpr int lineStep = 40;
// A usual wheel notch reports 120 units of angle, which makes 60 points.
constexpr double pointsPerWheelUnit = 0.5;
constexpr QMargins roomAroundRevealedWidget(8, 8, 8, 8);

} // namespace

ScrollView::ScrollView(QWidget* parent, Qt::Orientation axis)
    : View(parent)
    , m_axis(axis)
    , m_contentView(new View(this))
    , m_indicator(new ScrollIndicator(this, axis))
    , m_pan(new PanGestureRecognizer(this, [this](PanGestureRecognizer&) { handlePan(); }))
{
    m_pan->shouldBegin = [this] { return shouldBeginDrag(); };
    setSizePolicy(QSizePolicy::Expanding, axis == Qt::Vertical ? QSizePolicy::Expanding : QSizePolicy::Preferred);
}

QSize ScrollView::contentSize() const
{
    return m_contentView->size();
}

void ScrollView::setFillsViewport(bool fills)
{
    m_fillsViewport = fills;
    layoutContent();
}

void ScrollView::setContentInset(const QMargins& inset)
{
    // Asked before the inset changes, because the minimum offset is derived from it. A view
    // resting at the start stays there: when the top inset goes from 0 to 20, the offset goes from
    // 0 to -20 and the new gap shows.
    const bool wasAtStart = m_contentOffset == minimumContentOffset();
    m_contentInset = inset;
    if (wasAtStart)
        m_contentOffset = minimumContentOffset();
    layoutContent();
    updateGeometry();
}

int ScrollView::minimumContentOffset() const
{
    return -leadingInset();
}

int ScrollView::maximumContentOffset() const
{
    const int offsetAtEnd = along(contentSize()) + trailingInset() - along(size());
    // With content of 1000, a trailing inset of 20 and a view of 600, the end is at 420. A
    // reachable offset of 500 extends that, one of 100 changes nothing, and content that fits
    // leaves the minimum as the only offset.
    return std::max({minimumContentOffset(), offsetAtEnd, m_reachableOffset.value_or(offsetAtEnd)});
}

void ScrollView::setReachableOffset(std::optional<int> offset)
{
    m_reachableOffset = offset;
    layoutContent();
}

void ScrollView::setContentOffset(int offset, bool animated)
{
    stopAnimation(this, scrollKey);
    // Brings the range up to date, so that the offset is not clamped against the size of content
    // that has since changed.
    layoutContent();
    if (!animated) {
        applyOffset(offset);
        return;
    }
    // Clamped before animating, so that the curve slows down at the real end instead of running
    // into it.
    const int target = std::clamp(offset, minimumContentOffset(), maximumContentOffset());
    animateValue(this, scrollKey, m_contentOffset, target, {scrollTime},
                 [this](double value) { applyOffset(qRound(value)); });
}

void ScrollView::scrollRectToVisible(const QRect& rect, bool animated)
{
    const int start = qRound(along(QPointF(rect.topLeft())));
    const int offsetShowingStart = start - leadingInset();
    const int offsetShowingEnd = start + along(rect.size()) + trailingInset() - along(size());
    // Moves as little as possible. In a view of 600 at offset 0 without insets, a rect at 700 of
    // height 100 needs 200 to show its end and 700 to show its start, so 200 is chosen. For a rect
    // longer than the view the outer min prefers its start.
    setContentOffset(std::min(offsetShowingStart, std::max(m_contentOffset, offsetShowingEnd)), animated);
}

void ScrollView::scrollToVisible(const QWidget* widget, const QMargins& room, bool animated)
{
    if (!m_contentView->isAncestorOf(widget))
        return;
    // The widget's position is read next and is right only once the content is laid out.
    layoutContent();
    const QRect frame(widget->mapTo(m_contentView, QPoint()), widget->size());
    scrollRectToVisible(frame.marginsAdded(room), animated);
}

void ScrollView::setScrollEnabled(bool enabled)
{
    m_isScrollEnabled = enabled;
    m_pan->setEnabled(enabled);
}

void ScrollView::setShowsScrollIndicator(bool shows)
{
    m_indicator->setVisible(shows);
}

QSize ScrollView::sizeHint() const
{
    QSize hint = naturalContentSize().expandedTo(m_contentView->minimumSize());
    // The height wanted at the present width, so the hint changes when the width does;
    // layoutSubviews watches for that.
    if (m_axis == Qt::Vertical)
        hint.setHeight(fittingContentSize().height());
    return hint.grownBy(m_contentInset);
}

void ScrollView::layoutSubviews()
{
    layoutContent();
    const QSize hint = sizeHint();
    // Told to the parent only when the hint differs from the last one, since each report may cause
    // another layout pass.
    if (std::exchange(m_reportedSizeHint, hint) != hint)
        updateGeometry();
}

void ScrollView::wheelEvent(QWheelEvent* event)
{
    const QPointF delta =
        event->pixelDelta().isNull() ? QPointF(event->angleDelta()) * pointsPerWheelUnit : QPointF(event->pixelDelta());
    // A plain wheel turns only vertically, so a horizontal view takes the vertical delta when it
    // has none of its own. A positive delta moves towards the start, hence the sign.
    const double distance = along(delta) != 0 ? -along(delta) : -delta.y();
    // At the end of the range the event is ignored, and Qt then offers it to the parent, such as
    // an enclosing scroll view.
    event->setAccepted(canScrollBy(distance));
    if (event->isAccepted())
        scrollByUser(qRound(distance));
}

void ScrollView::setFadesOverflow(const Color& background)
{
    // The new fade is made before the old one is deleted; on the first call the old one is null,
    // which delete accepts.
    delete std::exchange(m_leadingFade,
                         new OverflowFade(this, m_axis == Qt::Vertical ? Qt::TopEdge : Qt::LeftEdge, background));
    delete std::exchange(m_trailingFade,
                         new OverflowFade(this, m_axis == Qt::Vertical ? Qt::BottomEdge : Qt::RightEdge, background));
    m_indicator->raise();
    updateOverflowFades();
}

bool ScrollView::scrollForKey(int key)
{
    const int distance = distanceForKey(key);
    // Other keys give a distance of 0, which canScrollBy refuses, so they go on to the base class.
    if (!canScrollBy(distance))
        return false;
    scrollByUser(distance);
    return true;
}

void ScrollView::keyPressEvent(QKeyEvent* event)
{
    if (!scrollForKey(event->key()))
        View::keyPressEvent(event);
}

int ScrollView::distanceForKey(int key) const
{
    // A page keeps one line of the previous one in sight: 600 points of viewport give a step of
    // 560. A tiny viewport still moves by a line.
    const int pageStep = std::max(lineStep, along(size().shrunkBy(m_contentInset)) - lineStep);
    switch (key) {
    case Qt::Key_Up: return -lineStep;
    case Qt::Key_Down: return lineStep;
    case Qt::Key_PageUp: return -pageStep;
    case Qt::Key_PageDown: return pageStep;
    case Qt::Key_Home: return minimumContentOffset() - m_contentOffset;
    case Qt::Key_End: return maximumContentOffset() - m_contentOffset;
    default: return 0;
    }
}

int ScrollView::along(const QSize& size) const
{
    return m_axis == Qt::Vertical ? size.height() : size.width();
}

double ScrollView::along(const QPointF& point) const
{
    return m_axis == Qt::Vertical ? point.y() : point.x();
}

int ScrollView::leadingInset() const
{
    return m_axis == Qt::Vertical ? m_contentInset.top() : m_contentInset.left();
}

int ScrollView::trailingInset() const
{
    return m_axis == Qt::Vertical ? m_contentInset.bottom() : m_contentInset.right();
}

QSize ScrollView::fittingContentSize() const
{
    // Insets larger than the view would make the size negative, so it stops at zero.
    const QSize viewport = size().shrunkBy(m_contentInset).expandedTo({0, 0});
    QSize wanted = naturalContentSize();
    if (m_contentView->hasHeightForWidth())
        wanted.setHeight(m_contentView->heightForWidth(viewport.width()));
    wanted = wanted.expandedTo(m_contentView->minimumSize()).boundedTo(m_contentView->maximumSize());
    // Across the axis the content gets exactly the viewport's extent, so it can overflow along the
    // axis only.
    return m_axis == Qt::Vertical ? QSize(viewport.width(), wanted.height()) : QSize(wanted.width(), viewport.height());
}

/// A layout's size hint lays a content whose height follows its width out once more, at its natural width, for a
/// height that is never used here: the content's height is asked for at the width that it gets. A list of wrapped
/// texts would shape each of them again.
QSize ScrollView::naturalContentSize() const
{
    const QLayout* layout = m_contentView->layout();
    if (m_axis != Qt::Vertical || !layout || !layout->hasHeightForWidth())
        return m_contentView->sizeHint();
    const QMargins margins = m_contentView->contentsMargins();
    return layout->sizeHint().grownBy(margins);
}

bool ScrollView::canScrollBy(double distance) const
{
    if (!m_isScrollEnabled)
        return false;
    return distance < 0 ? m_contentOffset > minimumContentOffset()
                        : distance > 0 && m_contentOffset < maximumContentOffset();
}

bool ScrollView::shouldBeginDrag() const
{
    // A finger moving up has a negative translation and asks for a larger offset, hence the sign.
    // Unless every drag is claimed, one towards an end already reached does not begin.
    return m_pan->isAlong(m_axis) && (m_claimsEveryDrag || canScrollBy(-along(m_pan->translation())));
}

void ScrollView::layoutContent()
{
    const QSize least = m_fillsViewport ? size().shrunkBy(m_contentInset) : QSize(0, 0);
    m_contentView->resize(fittingContentSize().expandedTo(least));
    // Places the children now rather than at a later event, as scrollToVisible maps their
    // positions right after this.
    if (QLayout* layout = m_contentView->layout())
        layout->activate();
    // Takes the Tab focus only while there is something for the keys to scroll.
    setFocusPolicy(maximumContentOffset() > minimumContentOffset() ? Qt::TabFocus : Qt::NoFocus);
    // The same offset again: this clamps it to a range that may have shrunk and moves the content
    // for a changed inset.
    applyOffset(m_contentOffset);
}

void ScrollView::handlePan()
{
    switch (m_pan->state()) {
    case GestureState::began:
        m_draggedDistance = 0;
        callIfSet(onWillBeginDragging);
        break;
    case GestureState::changed: {
        const int distance = -qRound(along(m_pan->translation()));
        // The translation counts from the start of the drag, so only the part not yet applied is
        // scrolled: totals of 10 and then 25 give steps of 10 and 15. Rounding the total keeps
        // rounding errors from adding up.
        scrollByUser(distance - std::exchange(m_draggedDistance, distance));
        break;
    }
    case GestureState::ended: decelerate(-along(m_pan->velocity())); break;
    default: break;
    }
}

void ScrollView::decelerate(double velocity)
{
    if (std::abs(velocity) < minimumCoastingSpeed || !canScrollBy(velocity))
        return;
    // A release at 1000 points a second aims 300 points further on. The target may lie beyond the
    // range; applyOffset then holds the content at the end.
    const double target = m_contentOffset + velocity * coastingTime.count();
    animateValue(this, scrollKey, m_contentOffset, target, {decelerationTime, Curve::easeOut()}, [this](double value) {
        applyOffset(qRound(value));
        flashIndicator();
    });
}

void ScrollView::scrollByUser(int distance)
{
    stopAnimation(this, scrollKey);
    applyOffset(m_contentOffset + distance);
    flashIndicator();
}

void ScrollView::flashIndicator()
{
    // Kept as a double so that the shares below are not integer divisions. A viewport of 600 with
    // a range of 600 shows a share of 0.5, and a range of 0 returns before it would divide by it.
    const double range = maximumContentOffset() - minimumContentOffset();
    if (range <= 0)
        return;
    const QRect viewport = rect().marginsRemoved(m_contentInset);
    const double visibleShare = along(viewport.size()) / (along(viewport.size()) + range);
    m_indicator->flash(viewport, visibleShare, (m_contentOffset - minimumContentOffset()) / range);
}

void ScrollView::applyOffset(int offset)
{
    const int previous = m_contentOffset;
    m_contentOffset = std::clamp(offset, minimumContentOffset(), maximumContentOffset());
    // At the minimum offset, the negated leading inset, the content starts just inside that inset.
    if (m_axis == Qt::Vertical)
        m_contentView->move(m_contentInset.left(), -m_contentOffset);
    else
        m_contentView->move(-m_contentOffset, m_contentInset.top());
    updateOverflowFades();
    // Layout passes through here too, so onScroll is called only when the clamped offset really
    // changed.
    if (m_contentOffset != previous)
        callIfSet(onScroll);
}

void ScrollView::updateOverflowFades()
{
    if (!m_leadingFade)
        return;
    const QRect viewport = rect().marginsRemoved(m_contentInset);
    // At most a quarter of the viewport each, so that in a short one the two fades leave half
    // clear: 80 points give 20.
    const int depth = std::min(OverflowFade::depth, along(viewport.size()) / 4);
    if (m_axis == Qt::Vertical) {
        m_leadingFade->setGeometry(viewport.left(), viewport.top(), viewport.width(), depth);
        m_trailingFade->setGeometry(viewport.left(), viewport.bottom() + 1 - depth, viewport.width(), depth);
    } else {
        m_leadingFade->setGeometry(viewport.left(), viewport.top(), depth, viewport.height());
        m_trailingFade->setGeometry(viewport.right() + 1 - depth, viewport.top(), depth, viewport.height());
    }
    m_leadingFade->setVisible(m_contentOffset > minimumContentOffset());
    m_trailingFade->setVisible(m_contentOffset < maximumContentOffset());
    // Raised above the content, then the indicator above both so that the fades do not cover it.
    m_leadingFade->raise();
    m_trailingFade->raise();
    m_indicator->raise();
}

void scrollIntoView(const QWidget* widget)
{
    // Does not stop at the first scroll view found: with nested ones, each has to bring the widget
    // into its own viewport.
    for (QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* scrollView = dynamic_cast<ScrollView*>(ancestor))
            scrollView->scrollToVisible(widget, roomAroundRevealedWidget);
    }
}

} // namespace parvelo::ui
