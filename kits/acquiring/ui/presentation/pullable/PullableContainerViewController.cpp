/*
 * Sizes a bottom sheet to its content and closes it. A layout pass with a new size, new insets and
 * a height change reported by the content all lead to updateContentHeight, which records the
 * resting height in m_dragController and springs the sheet to it. The drag handlers share that
 * controller, which asks this class for limits, layout and closing. Closing by drag and by tap
 * both report to the content through reportClosing.
 */
#include "kits/acquiring/ui/presentation/pullable/PullableContainerViewController.h"

#include "kits/acquiring/ui/presentation/pullable/DimmingTransitioningDelegate.h"
#include "kits/acquiring/ui/presentation/pullable/PullableContainerPanGestureDragHandler.h"
#include "kits/acquiring/ui/presentation/pullable/PullableContainerScrollDragHandler.h"
#include "kits/design/layout/ScreenLayout.h"
#include "platform/core/Lifetime.h"
#include <algorithm>
#include <utility>

namespace parvelo::acquiring {

PullableContainerViewController::PullableContainerViewController(std::shared_ptr<PullableContainerContent> content)
    : m_content(std::move(content))
    , m_safeAreaInsets(design::brm_safeAreaInsets)
{
}

void PullableContainerViewController::setSafeAreaInsets(const QMargins& insets)
{
    m_safeAreaInsets = insets;
    // Before the first layout this has no effect beyond the stored insets, because
    // m_cachedViewSize is still invalid.
    updateContentHeight();
}

ui::ModalPresentationStyle PullableContainerViewController::modalPresentationStyle() const
{
    return ui::ModalPresentationStyle::custom;
}

std::shared_ptr<ui::TransitioningDelegate> PullableContainerViewController::transitioningDelegate()
{
    return std::make_shared<DimmingTransitioningDelegate>(ui::weakRef(this));
}

void PullableContainerViewController::loadView()
{
    setView(new PullableContainerView);
}

void PullableContainerViewController::viewDidLoad()
{
    PullableContainerView* sheet = customView();
    addChild(m_content);
    // Must come before scrollView() is used below, since that view is the content's own or one put
    // around it.
    sheet->setContent(*m_content);
    m_content->pullableContainerContentHeightDidChange =
        ifAlive(weak_from_this(), [this](PullableContainerContent&) { contentHeightDidChange(); });

    m_dragHandlers.push_back(
        std::make_unique<PullableContainerPanGestureDragHandler>(m_dragController, sheet->dragView()));
    m_dragHandlers.push_back(
        std::make_unique<PullableContainerScrollDragHandler>(m_dragController, *sheet->scrollView()));
}

void PullableContainerViewController::viewDidLayoutSubviews()
{
    // Stores the new size and compares the old one, so passes that keep the size do nothing. The
    // default QSize is (-1, -1), which lets the first pass through.
    if (std::exchange(m_cachedViewSize, view()->size()) != view()->size()) {
        view()->layoutIfNeeded();
        updateContentHeight();
    }
}

int PullableContainerViewController::maximumContentHeight()
{
    // A view 800 high with insets of 44 and 34 leaves 800 - 78 - 24 = 698. Too small a view gives
    // 0.
    return std::max(0, view()->size().shrunkBy(m_safeAreaInsets).height() - PullableContainerView::headerHeight);
}

bool PullableContainerViewController::shouldCloseOnDownDragging()
{
    return m_content->pullableContainerShouldCloseOnDownDragging();
}

void PullableContainerViewController::layoutForDragHeight(int height, bool animated)
{
    if (animated) {
        customView()->springToDragHeight(height);
    } else {
        customView()->setDragHeight(height);
    }
}

void PullableContainerViewController::closeByUserInteraction()
{
    // A second request during the dismissal must not report the closing again.
    if (!isBeingDismissed()) {
        dismissFromPresenter(true);
        reportClosing();
    }
}

bool PullableContainerViewController::dimmingPresentationControllerShouldDismissOnTap()
{
    return m_content->pullableContainerShouldCloseOnDimmingViewTap();
}

void PullableContainerViewController::dimmingPresentationControllerDidDismissByTap()
{
    reportClosing();
}

void PullableContainerViewController::contentHeightDidChange()
{
    for (const auto& handler : m_dragHandlers) {
        handler->cancelDragging();
    }
    updateContentHeight();
}

void PullableContainerViewController::updateContentHeight()
{
    if (!m_cachedViewSize.isValid()) {
        return;
    }
    const int wantedHeight = m_content->contentHeight();
    const int maximumHeight = maximumContentHeight();
    const int height = std::min(wantedHeight, maximumHeight);
    m_dragController.insets = {0, PullableContainerView::headerHeight, 0, m_safeAreaInsets.bottom()};
    // Content that asks for 300 above a bottom inset of 34 gives 24 + 300 + 34 = 358.
    m_dragController.dragViewHeight = m_dragController.insets.top() + height + m_dragController.insets.bottom();

    PullableContainerView* sheet = customView();
    // True once the content reaches the maximum, an exact fit included. Shorter content is shown
    // whole.
    sheet->scrollView()->setScrollEnabled(height >= maximumHeight);
    sheet->setContentHeight(wantedHeight, height);
    sheet->springToDragHeight(m_dragController.dragViewHeight);
}

void PullableContainerViewController::reportClosing()
{
    m_content->pullableContainerWillCloseByUserInteraction();
    // Captures the content, not this, so the second report does not depend on the controller still
    // existing.
    afterTransition([content = m_content] { content->pullableContainerDidCloseByUserInteraction(); });
}

} // namespace parvelo::acquiring
