#include "kits/acquiring/ui/presentation/AfterDismissal.h"

#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <utility>

namespace parvelo::acquiring {

Subscription afterDismissal(ui::ViewController& screen, std::function<void()> action)
{
    std::shared_ptr<ui::ViewController> presented = screen.shared_from_this();
    while (auto container = presented->parent()) {
        presented = std::move(container);
    }
    return presented->observeDismissal(ifAlive(screen.weak_from_this(), [&screen, action = std::move(action)] {
        DispatchQueue::main().async([keptAlive = screen.shared_from_this(), action] { action(); });
    }));
}

} // namespace parvelo::acquiring
