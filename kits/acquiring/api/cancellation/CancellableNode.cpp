/*
 * Keeps the cancelled flag and the current handler under one lock, so a cancel that races with a
 * new handler still runs it once.
 */
#include "kits/acquiring/api/cancellation/CancellableNode.h"

namespace parvelo::acquiring {

void CancellableNode::cancel()
{
    // Takes the handler out, so a second cancel finds none to run.
    const State previous = m_state.exchange({.isCancelled = true});
    if (previous.cancellationHandler) {
        previous.cancellationHandler();
    }
}

bool CancellableNode::isCancelled() const
{
    return m_state.with([](const State& state) { return state.isCancelled; });
}

void CancellableNode::setCancellationHandler(std::function<void()> handler)
{
    const bool isStored = m_state.with([&](State& state) {
        if (!state.isCancelled) {
            // Swapping leaves the replaced handler to be destroyed after the lock is released.
            state.cancellationHandler.swap(handler);
        }
        return !state.isCancelled;
    });
    if (!isStored) {
        handler();
    }
}

} // namespace parvelo::acquiring
