/*
 * Slides a sheet up over a parent screen and lets a drag move it between its resting places. Every
 * change of state goes through `settle`, which records the state and animates the top edge to
 * `restingTop`; a drag moves that edge directly and hands over to `settle` when it ends. A
 * scrolling child competes for the same drags, so its offset at touch down helps decide who gets
 * them. The container must already be owned by a shared pointer when it is presented.
 */
#include "kits/design/containers/BRMPopoverContainer.h"

#include "kits/design/layout/Column.h"
#include "kits/design/views/BRMShadowView.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/ui/gestures/PressGestureRecognizer.h"
#include "platform/ui/screens/ResizeWatcher.h"
#include "platform/ui/scrolling/ScrollView.h"

#include <QVBoxLayout>

namespace parvelo::design {

namespace {

/// The sheet goes on this far below its content, so that no gap opens when it is dragged too high.
constexpr int fillerHeight = 200;

// Slides share this key, because a drag stops them by it and `fitToParent` asks by it whether one
// is running.
const QString movementKey = QStringLiteral("popoverTop");

/// Ends a slide's operation once: when the slide ends, or soon after the slide has been dropped
/// together with the parent screen that it was moving on.
class SlideEnd {
public:
    explicit SlideEnd(ui::ViewController::Completion completion)
        : m_completion(std::move(completion))
    {
    }
    // Copies would each run the completion, so callbacks share one object through a shared
    // pointer.
    SlideEnd(const SlideEnd&) = delete;
    SlideEnd& operator=(const SlideEnd&) = delete;

    ~SlideEnd()
    {
        // Still set only when `complete` was not called. The completion is posted rather than run
        // here, since this may be in the midst of the parent's destruction.
        if (m_completion) {
            DispatchQueue::main().async(std::move(m_completion));
        }
    }

    // Relies on `callOnce` leaving the member empty, or the destructor would run the completion
    // again.
    void complete() { callOnce(m_completion); }

private:
    ui::ViewController::Completion m_completion;
};

} // namespace

BRMPopoverContainer::BRMPopoverContainer(std::function<ui::View*()> childView, Configuration configuration, Style style)
    : m_childView(std::move(childView))
    , m_configuration(configuration)
    , m_style(std::move(style))
{
}

void BRMPopoverContainer::presentIn(ui::ViewController& parent, bool reduced, bool animated, Completion completion)
{
    parent.addChild(shared_from_this());
    view()->setParent(parent.view());
    view()->move(0, parent.view()->height());
    m_parentWatcher = std::make_unique<ui::ResizeWatcher>(parent.view(), [this] { fitToParent(); });
    // On a first showing the state is still `dismissed`, so this sizes the sheet and leaves its
    // top at the parent's bottom edge, from where `settle` slides it up.
    fitToParent();
    // Qt hides a widget when its parent changes, so it has to be shown again.
    view()->show();
    view()->raise();

    const Seconds duration = animated ? m_configuration.animationDuration : Seconds::zero();
    settle(reduced ? State::reduced : State::expanded, duration,
           [end = std::make_shared<SlideEnd>(std::move(completion))](bool) { end->complete(); });
}

void BRMPopoverContainer::dismiss(Completion completion)
{
    if (!parent()) {
        return;
    }
    // The container is held weakly, while the completion is held by the callback itself and so
    // outlives it.
    const auto leave = [weak = weakRef(this), end = std::make_shared<SlideEnd>(std::move(completion))](bool finished) {
        if (const auto self = weak.lock(); self && finished) {
            // Dropped before the removal, so that no later resize of the parent moves a sheet that
            // has left.
            self->m_parentWatcher.reset();
            self->removeFromParent();
        }
        end->complete();
    };
    settle(State::dismissed, m_configuration.animationDuration, leave);
}

void BRMPopoverContainer::loadView()
{
    setView(new BRMShadowView);
}

void BRMPopoverContainer::viewDidLoad()
{
    if (m_style.shadowStyle) {
        applyShadow(*view(), *m_style.shadowStyle);
    }
    view()->setCornerRadius(m_style.cornerRadius, ui::Corners::top());
    view()->setBackgroundColor(m_style.backgroundColor);

    // The bottom margin equals the extra height added in `fitToParent`, which keeps the child out
    // of the filler.
    auto* column = makeColumn(view(), {0, 0, 0, fillerHeight});
    column->addWidget(makeHeader());
    column->addWidget(m_childView(), 1);
    addGestures();
}

ui::View* BRMPopoverContainer::makeHeader() const
{
    auto* header = new ui::View;
    header->setFixedHeight(m_configuration.headerHeight);

    auto* indicator = new ui::View;
    indicator->setFixedSize(m_style.indicatorSize);
    indicator->setBackgroundColor(m_style.indicatorColor);
    indicator->setCornerRadius(m_style.indicatorSize.height() / 2.0);

    makeColumn(header)->addWidget(indicator, 0, Qt::AlignCenter);
    return header;
}

void BRMPopoverContainer::addGestures()
{
    auto* pan = new ui::PanGestureRecognizer(
        view(), ifAlive(weak_from_this(), [this](ui::PanGestureRecognizer& drag) { handleViewPan(drag); }));
    pan->shouldBegin = ifAlive(weak_from_this(), [this, pan] { return gestureRecognizerShouldBegin(*pan); });
    // The pan may run beside the list's own scrolling, which is why `gestureRecognizerShouldBegin`
    // has to undo what the list did first.
    pan->shouldRecognizeSimultaneouslyWith = [](const ui::GestureRecognizer&) { return true; };

    // Records where the list stood when the finger landed, before the drag could scroll it.
    const auto noteListOffset = [this](ui::GestureRecognizer& press) {
        const auto* list = dynamic_cast<ui::ScrollView*>(m_childView());
        if (list && press.state() == ui::GestureState::began) {
            m_listOffsetAtTouchDown = list->contentOffset();
        }
    };
    new ui::PressGestureRecognizer(view(), ifAlive(weak_from_this(), noteListOffset));
}

// Decides whether a drag moves the sheet or scrolls the child. A child that is no scroll view
// never competes. A reduced sheet takes every drag, an expanded one only a downward drag that
// began with the list at its top: at offset 0 a pull down moves the sheet, at offset 40 it scrolls
// the list.
bool BRMPopoverContainer::gestureRecognizerShouldBegin(const ui::PanGestureRecognizer& pan)
{
    auto* list = dynamic_cast<ui::ScrollView*>(m_childView());
    if (!list) {
        return true;
    }
    // A sheet on its way out leaves the list to scroll as it would.
    if (m_state == State::dismissed) {
        return false;
    }
    const bool isPulledDownFromTop = m_listOffsetAtTouchDown <= 0 && pan.velocity().y() > 0;
    if (m_state == State::expanded && !isPulledDownFromTop) {
        return false;
    }
    // The list has seen the drag first: stop its scrolling and take back what it has scrolled.
    list->setScrollEnabled(false);
    list->setScrollEnabled(true);
    list->setContentOffset(m_listOffsetAtTouchDown);
    return true;
}

void BRMPopoverContainer::handleViewPan(const ui::PanGestureRecognizer& pan)
{
    if (m_state == State::dismissed) {
        return;
    }
    // Translation grows downwards, so a drag to -30 is an upward shift of 30.
    const int upwardShift = -qRound(pan.translation().y());
    if (pan.state() == ui::GestureState::changed) {
        // The finger may catch the sheet in mid-slide, and both would then move it.
        ui::stopAnimation(view(), movementKey);
        view()->move(0, restingTop() - upwardShift);
    } else if (pan.state() != ui::GestureState::began) {
        // Any state but `began` and `changed` ends the drag, so one that is broken off also comes
        // to rest.
        settle(stateAfterDrag(upwardShift), m_configuration.animationDuration);
    }
}

BRMPopoverContainer::State BRMPopoverContainer::stateAfterDrag(int upwardShift) const
{
    const int threshold = m_configuration.shiftToTriggerStateChange;
    // With a threshold of 50, an expanded sheet stays expanded at a shift of -49 and reduces at
    // -50; a reduced one expands from 50 upwards.
    const bool isExpanded = m_state == State::expanded ? upwardShift > -threshold : upwardShift >= threshold;
    return isExpanded ? State::expanded : State::reduced;
}

void BRMPopoverContainer::settle(State state, Seconds duration, ui::AnimationCompletion completion)
{
    // Set before the slide starts, because each step reads it through `restingTop`.
    m_state = state;
    if (state == State::expanded) {
        // The container never turns interaction off itself; this makes a child usable that its
        // maker had turned off.
        m_childView()->setUserInteractionEnabled(true);
    }
    // The resting place is asked for at each step, since the parent may be resized on the way.
    const auto step = [this, from = view()->y()](double progress) {
        view()->move(0, qRound(ui::interpolate(from, restingTop(), progress)));
    };
    ui::animate(view(), movementKey, {duration}, ifAlive(weak_from_this(), step), std::move(completion));
}

// In a parent 800 high, with a `minHeight` of 200 and a top inset of 60, the answers are 600
// reduced, 60 expanded and 800 dismissed.
int BRMPopoverContainer::restingTop()
{
    const QWidget* parentView = view()->parentWidget();
    const int bottom = parentView ? parentView->height() : 0;
    switch (m_state) {
    case State::reduced: return bottom - m_configuration.minHeight;
    case State::expanded: return m_configuration.topInsetWhenExpanded;
    case State::dismissed: break;
    }
    return bottom;
}

void BRMPopoverContainer::fitToParent()
{
    const QWidget* parentView = view()->parentWidget();
    if (!parentView) {
        return;
    }
    view()->resize(parentView->size() + QSize(0, fillerHeight));
    // A running slide finds the new resting place by itself at its next step, and a jump here
    // would disturb it.
    if (!ui::isAnimating(view(), movementKey)) {
        view()->move(0, restingTop());
    }
}

} // namespace parvelo::design
