/*
 * Stacks a bar, an area for screens and an input shield, and places them in `layoutSubviews` from
 * the view's size and one number, the slide offset. A change of screen runs as `setScreen`,
 * `slide`, `endSlide`: the first keeps the old screen beside the new one, the last lets it go. A
 * back swipe only reports through `onBackSwipe`; it moves nothing by itself.
 */
#include "platform/ui/navigation/NavigationView.h"

#include "platform/core/Callback.h"
#include "platform/ui/animation/Animation.h"
#include "platform/ui/gestures/PanGestureRecognizer.h"
#include "platform/ui/screens/Stage.h"

#include <utility>

namespace parvelo::ui {

namespace {

const QString slideKey = QStringLiteral("slide");
constexpr Seconds slideTime = std::chrono::milliseconds(350);
constexpr int backSwipeEdgeWidth = 24;
constexpr int backSwipeDistance = 80;

} // namespace

NavigationView::NavigationView()
    : m_bar(new NavigationBar(this))
    , m_screenArea(new View(this))
    , m_shield(new View(this))
{
    // Mouse events that the shield ignores would otherwise travel on to this view, its parent.
    m_shield->setAttribute(Qt::WA_NoMousePropagation);
    m_shield->hide();
    addBackSwipe();
}

void NavigationView::setBarHidden(bool hidden)
{
    m_bar->setHidden(hidden);
    layoutSubviews();
}

void NavigationView::setScreen(View* screen)
{
    m_previousScreen = std::exchange(m_screen, screen);
    if (m_previousScreen)
        withdrawFocusFrom(m_previousScreen);
    if (!screen)
        return;
    screen->setParent(m_screenArea);
    layoutSubviews();
}

void NavigationView::slide(bool forward, std::function<void()> completion)
{
    const auto step = [this](double offset) {
        m_slideOffset = offset;
        layoutSubviews();
    };
    const auto finish = [completion = std::move(completion)](bool finished) {
        if (finished)
            completion();
    };
    // Puts the new screen a full width away, right for forward and left for back, which is also
    // the value the animation starts from.
    step(forward ? 1 : -1);
    m_shield->show();
    animateValue(this, slideKey, m_slideOffset, 0, {slideTime, Curve::spring(1)}, step, finish);
}

void NavigationView::endSlide()
{
    stopAnimation(this, slideKey);
    m_slideOffset = 0;
    m_shield->hide();
    // A screen that was given another parent meanwhile is left alone.
    if (View* previous = std::exchange(m_previousScreen, nullptr); previous && previous->parent() == m_screenArea) {
        // A focus that it kept goes on, as it hides, to a control of the screen that slid in.
        previous->hide();
        previous->setParent(nullptr);
    }
    layoutSubviews();
}

void NavigationView::layoutSubviews()
{
    m_bar->setGeometry(0, 0, width(), NavigationBar::standardHeight);
    m_screenArea->setGeometry(rect().adjusted(0, m_bar->isHidden() ? 0 : m_bar->height(), 0, 0));
    m_shield->setGeometry(rect());

    // With a width of 400 and an offset of 0.25 the new screen stands at x 100 and the old one at
    // -300; with -0.25 they stand at -100 and 300.
    const QRect frame = m_screenArea->rect().translated(qRound(m_slideOffset * width()), 0);
    if (m_screen)
        m_screen->setGeometry(frame);
    if (m_previousScreen)
        m_previousScreen->setGeometry(frame.translated(m_slideOffset > 0 ? -width() : width(), 0));
}

void NavigationView::addBackSwipe()
{
    auto* swipe = new PanGestureRecognizer(m_screenArea, [this](PanGestureRecognizer& pan) {
        if (pan.state() == GestureState::ended && pan.translation().x() >= backSwipeDistance)
            callIfSet(onBackSwipe);
    });
    swipe->shouldBegin = [this, swipe] {
        // Location minus translation is where the drag began: at x 60 after moving 45 it started
        // at 15, within the edge.
        const bool isFromEdge = swipe->location(this).x() - swipe->translation().x() <= backSwipeEdgeWidth;
        return isFromEdge && swipe->isAlong(Qt::Horizontal) && shouldBeginBackSwipe && shouldBeginBackSwipe();
    };
}

} // namespace parvelo::ui
