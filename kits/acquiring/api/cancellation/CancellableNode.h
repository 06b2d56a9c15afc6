#pragma once

#include "kits/acquiring/api/cancellation/Cancellable.h"
#include "platform/core/Guarded.h"

#include <functional>

namespace parvelo::acquiring {

/// One handle for work whose stages start at different times. Handlers run outside its lock.
class CancellableNode final : public Cancellable {
public:
    void cancel() override;

    [[nodiscard]] bool isCancelled() const;

    /// Replaces what cancels the running stage; runs the handler at once if the node is cancelled already.
    void setCancellationHandler(std::function<void()> handler);

private:
    struct State {
        bool isCancelled = false;
        std::function<void()> cancellationHandler;
    };

    Guarded<State> m_state;
};

} // namespace parvelo::acquiring
