#pragma once

#include "kits/acquiring/ui/presentation/DimmingView.h"
#include "platform/ui/presentation/PresentationController.h"
#include "platform/ui/presentation/TransitioningDelegate.h"
#include <QPointer>
#include <functional>
#include <memory>

namespace parvelo::acquiring {

/// Shows a controller as a sheet that rises from the bottom edge and is as high as its preferred content size.
class PullUpPresentationController final : public ui::PresentationController,
                                           public ui::TransitioningDelegate,
                                           public std::enable_shared_from_this<PullUpPresentationController> {
public:
    /// Makes this the way in which the controller is presented. The controller keeps the result alive.
    static std::shared_ptr<PullUpPresentationController> install(ui::ViewController& presented);

    [[nodiscard]] ui::View* presentedView() const override { return m_wrappingView; }
    [[nodiscard]] QRect frameOfPresentedViewInContainerView() const override;

    void presentationTransitionWillBegin() override;
    void dismissalTransitionWillBegin() override;
    void containerViewWillLayoutSubviews() override;
    void escapePressed() override;

    [[nodiscard]] std::shared_ptr<ui::PresentationController> presentationController() override;
    [[nodiscard]] std::shared_ptr<ui::TransitionAnimator> animationControllerForPresented() override;
    [[nodiscard]] std::shared_ptr<ui::TransitionAnimator> animationControllerForDismissed() override;

    /// Called after a tap outside the sheet, or Esc, has taken it away.
    std::function<void()> cancelCompletion;

private:
    void dimmingViewTapped();

    QPointer<DimmingView> m_dimmingView;
    QPointer<ui::View> m_wrappingView;
    QPointer<ui::View> m_roundedView;
};

} // namespace parvelo::acquiring
