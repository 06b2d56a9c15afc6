/*
 * Answers status and link requests through the SDK, and keeps the last successful status for a
 * limited time. While a status is held, `getBrenmarPayStatus` makes no request. Links are not
 * cached, so each call for one goes to the SDK.
 */
#include "kits/acquiring/ui/pay-app/BrenmarPayController.h"

#include "kits/acquiring/api/AcquiringSdk.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/dispatch/OnMainQueue.h"

#include <utility>

namespace parvelo::acquiring {

BrenmarPayController::BrenmarPayController(std::shared_ptr<AcquiringSdk> sdk, Seconds brenmarPayStatusCacheLifeTime)
    : m_sdk(std::move(sdk))
    , m_statusCacheLifeTime(brenmarPayStatusCacheLifeTime)
{
}

std::shared_ptr<Cancellable> BrenmarPayController::getBrenmarPayStatus(Completion<Status> completion)
{
    if (m_cachedStatus) {
        callOnce(completion, *m_cachedStatus);
        // Nothing is left to cancel here, but the caller still gets an object and needs no null
        // check.
        return std::make_shared<EmptyCancellable>();
    }
    // The request may outlast the controller, so storing the status is tied to its lifetime, while
    // the completion below does not depend on it.
    const auto cache = ifAlive(weak_from_this(), [this](const Status& status) {
        m_cachedStatus = status;
        scheduleStatusCacheExpiry();
    });
    return m_sdk->getBrenmarPayStatus(
        onMainQueue([cache, completion = std::move(completion)](const Result<GetBrenmarPayStatusResponse>& answer) {
            // A failure is passed on but not stored, so the next call asks again. The status is
            // stored before the completion runs, so a completion that reads the cache already
            // finds it.
            if (answer) {
                cache(answer->status);
            }
            callIfSet(completion, mapValue(answer, [](const auto& response) { return response.status; }));
        }));
}

std::shared_ptr<Cancellable> BrenmarPayController::getBrenmarPayLink(std::int64_t paymentId, BrenmarPayVersion version,
                                                                     Completion<QUrl> completion)
{
    const auto deliver = [completion = std::move(completion)](const Result<GetBrenmarLinkPayload>& answer) {
        callIfSet(completion, mapValue(answer, [](const auto& payload) { return payload.redirectUrl; }));
    };
    return m_sdk->getBrenmarPayLink(paymentId, version, onMainQueue(deliver));
}

// An earlier answer's expiry also clears a later status, which costs no more than a request.
void BrenmarPayController::scheduleStatusCacheExpiry()
{
    // Two overlapping requests show the effect: with a lifetime of 300 seconds and answers at 0
    // and 5 seconds, the first timer clears at 300 the status that was stored at 5.
    DispatchQueue::main().asyncAfter(m_statusCacheLifeTime,
                                     ifAlive(weak_from_this(), [this] { m_cachedStatus.reset(); }));
}

} // namespace parvelo::acquiring
