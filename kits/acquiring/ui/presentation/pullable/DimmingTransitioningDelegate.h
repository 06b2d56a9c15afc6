#pragma once

#include "kits/acquiring/ui/presentation/pullable/DimmingPresentationController.h"
#include "platform/ui/presentation/TransitioningDelegate.h"
#include <memory>

namespace parvelo::acquiring {

/// Presents through `DimmingPresentationController`, with the standard slide.
class DimmingTransitioningDelegate final : public ui::TransitioningDelegate {
public:
    explicit DimmingTransitioningDelegate(std::weak_ptr<DimmingPresentationControllerDelegate> delegate);

    [[nodiscard]] std::shared_ptr<ui::PresentationController> presentationController() override;

private:
    std::weak_ptr<DimmingPresentationControllerDelegate> m_delegate;
};

} // namespace parvelo::acquiring
