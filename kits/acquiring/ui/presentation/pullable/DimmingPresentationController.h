#pragma once

#include "kits/acquiring/ui/presentation/DimmingView.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/presentation/PresentationController.h"
#include <QPointer>
#include <memory>

namespace parvelo::acquiring {

class DimmingPresentationControllerDelegate {
public:
    virtual ~DimmingPresentationControllerDelegate() = default;

    [[nodiscard]] virtual bool dimmingPresentationControllerShouldDismissOnTap() = 0;
    /// The dismissal has begun.
    virtual void dimmingPresentationControllerDidDismissByTap() = 0;
};

/// Lets the presented view fill the screen above a dimming view. A tap that reaches the dimming, or Esc, dismisses it.
class DimmingPresentationController final : public ui::PresentationController {
public:
    explicit DimmingPresentationController(std::weak_ptr<DimmingPresentationControllerDelegate> delegate);

    void presentationTransitionWillBegin() override;
    void dismissalTransitionWillBegin() override;
    void containerViewWillLayoutSubviews() override;
    void escapePressed() override;

private:
    void dismissTapGestureAction();

    std::weak_ptr<DimmingPresentationControllerDelegate> m_delegate;
    QPointer<DimmingView> m_dimmingView;
    Lifetime m_lifetime;
};

} // namespace parvelo::acquiring
