#include "kits/acquiring/ui/presentation/pullable/DimmingTransitioningDelegate.h"

namespace parvelo::acquiring {

DimmingTransitioningDelegate::DimmingTransitioningDelegate(
    std::weak_ptr<DimmingPresentationControllerDelegate> delegate)
    : m_delegate(std::move(delegate))
{
}

std::shared_ptr<ui::PresentationController> DimmingTransitioningDelegate::presentationController()
{
    return std::make_shared<DimmingPresentationController>(m_delegate);
}

} // namespace parvelo::acquiring
