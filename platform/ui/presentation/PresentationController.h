#pragma once

#include "platform/ui/animation/Animation.h"
#include "platform/ui/controls/View.h"

#include <QPointer>
#include <QRect>
#include <memory>
#include <vector>

namespace parvelo::ui {

class ViewController;

/// Places a presented controller's view in its container and supplies what surrounds it, such as
/// a dimming view. By itself it makes the view fill the container.
///
/// The container covers the flow's area and is deleted after the dismissal, together with every
/// view that a subclass has put into it.
class PresentationController {
public:
    virtual ~PresentationController() = default;

    /// These three are set from `presentationTransitionWillBegin` to `dismissalTransitionDidEnd`.
    [[nodiscard]] std::shared_ptr<ViewController> presentedViewController() const { return m_presented.lock(); }
    [[nodiscard]] std::shared_ptr<ViewController> presentingViewController() const;
    [[nodiscard]] View* containerView() const { return m_containerView; }

    /// The view that is placed and animated: the controller's own, or a wrapper around it.
    [[nodiscard]] virtual View* presentedView() const;
    [[nodiscard]] virtual QRect frameOfPresentedViewInContainerView() const;

    virtual void presentationTransitionWillBegin() {}
    virtual void presentationTransitionDidEnd() {}
    virtual void dismissalTransitionWillBegin() {}
    virtual void dismissalTransitionDidEnd() {}

    /// The container or the preferred content size has changed. The presented view is given its
    /// frame afterwards; an override places the other views.
    virtual void containerViewWillLayoutSubviews() {}

    /// The controller below has left from under the presented one, which stands on that one's presenter now.
    virtual void presentingViewControllerDidChange() {}

    /// Esc was pressed: the keyboard's equivalent of a swipe or of a tap outside.
    virtual void escapePressed() {}

protected:
    /// From one of the two will-begin hooks: runs `step` from 0 to 1 together with the transition.
    void animateAlongsideTransition(AnimationStep step);

private:
    friend class Presentation;

    std::weak_ptr<ViewController> m_presented;
    QPointer<View> m_containerView;
    std::vector<AnimationStep> m_alongsideSteps;
};

} // namespace parvelo::ui
