#include "kits/acquiring/ui/presentation/DismissPresented.h"

#include "platform/core/Callback.h"

namespace parvelo::acquiring {

void dismissPresentedIfNeeded(ui::ViewController& controller, bool animated, ui::ViewController::Completion completion)
{
    const auto presented = controller.presentedViewController();
    if (!presented) {
        callIfSet(completion);
        return;
    }
    presented->dismissFromPresenter(animated, std::move(completion));
}

} // namespace parvelo::acquiring
