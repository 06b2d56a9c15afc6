#pragma once

#include "kits/acquiring/api/cancellation/Cancellable.h"
#include "kits/acquiring/api/payment/state/PaymentStatusResponse.h"
#include "kits/acquiring/payments/status/RepeatedRequestHelper.h"
#include "kits/acquiring/ui/cards/data/FetchStatus.h"
#include "platform/core/Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace parvelo::acquiring {

class AcquiringSdk;

/// Keeps the last fetched state of one payment. It lives on the main queue, and reports nothing once it is gone.
class PaymentStatusServiceProvider final {
public:
    using Status = FetchStatus<PaymentStatusResponse>;

    PaymentStatusServiceProvider(std::weak_ptr<AcquiringSdk> sdk, std::int64_t paymentId, Seconds updateTimeInterval);

    [[nodiscard]] const Status& fetchStatus() const { return m_fetchStatus; }

    /// Asks once, no sooner than the interval after the previous request, whose answer then no longer counts.
    /// Nothing is asked after the core has gone.
    void fetch();

    std::function<void(const Status&)> onStatusUpdated;

private:
    void requestState();
    void setStatus(const Status& status);

    std::weak_ptr<AcquiringSdk> m_sdk;
    std::int64_t m_paymentId;
    RepeatedRequestHelper m_pace;
    Status m_fetchStatus;
    std::shared_ptr<Cancellable> m_queryStatus = std::make_shared<EmptyCancellable>();
    Lifetime m_query;
};

} // namespace parvelo::acquiring
