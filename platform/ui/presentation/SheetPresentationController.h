#pragma once

#include "platform/ui/presentation/PresentationController.h"

namespace parvelo::ui {

class PanGestureRecognizer;

/// The standard presentation: a card that the customer can swipe away. Every card leaves a strip at the top of the
/// flow's area showing: the host's window behind the backdrop under the first, and under a later one the same, dimmed
/// once more.
class SheetPresentationController : public PresentationController {
public:
    [[nodiscard]] View* presentedView() const override { return m_card; }
    [[nodiscard]] QRect frameOfPresentedViewInContainerView() const override;

    void presentationTransitionWillBegin() override;
    void presentationTransitionDidEnd() override;
    void dismissalTransitionWillBegin() override;
    void containerViewWillLayoutSubviews() override;
    void presentingViewControllerDidChange() override;
    void escapePressed() override;

private:
    [[nodiscard]] bool isFirst() const;
    void dim(double share);
    void handlePan(const PanGestureRecognizer& pan);
    [[nodiscard]] bool canSwipeAway() const;
    void swipeAway();

    View* m_dimmingView = nullptr;
    View* m_card = nullptr;
    View* m_clippingView = nullptr;
    PanGestureRecognizer* m_pan = nullptr;
    bool m_isFirst = true;
};

} // namespace parvelo::ui
