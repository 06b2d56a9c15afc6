#pragma once

#include "kits/acquiring/api/cancellation/Cancellable.h"
#include "kits/acquiring/api/payapp/GetBrenmarPayStatusResponse.h"
#include "platform/core/Result.h"
#include "platform/core/time/Seconds.h"

#include <QUrl>
#include <cstdint>
#include <memory>
#include <optional>

namespace parvelo::acquiring {

class AcquiringSdk;

/// Tells whether the terminal takes the pay app, and gives a payment's link into it. It lives and completes on the
/// main queue, and is always made with `std::make_shared`.
class BrenmarPayController final : public std::enable_shared_from_this<BrenmarPayController> {
public:
    using Status = GetBrenmarPayStatusResponse::Status;

    BrenmarPayController(std::shared_ptr<AcquiringSdk> sdk, Seconds brenmarPayStatusCacheLifeTime);

    [[nodiscard]] const std::optional<Status>& brenmarPayAvailableCachedResult() const { return m_cachedStatus; }

    /// A cached status is given within the call.
    std::shared_ptr<Cancellable> getBrenmarPayStatus(Completion<Status> completion);
    std::shared_ptr<Cancellable> getBrenmarPayLink(std::int64_t paymentId, BrenmarPayVersion version,
                                                   Completion<QUrl> completion);

private:
    void scheduleStatusCacheExpiry();

    std::shared_ptr<AcquiringSdk> m_sdk;
    Seconds m_statusCacheLifeTime;
    std::optional<Status> m_cachedStatus;
};

} // namespace parvelo::acquiring
