#include "kits/acquiring/ui/polling/PaymentStatusServiceProvider.h"

#include "kits/acquiring/api/AcquiringSdk.h"
#include "platform/core/Callback.h"
#include "platform/core/dispatch/OnMainQueue.h"

#include <utility>

namespace parvelo::acquiring {

PaymentStatusServiceProvider::PaymentStatusServiceProvider(std::weak_ptr<AcquiringSdk> sdk, std::int64_t paymentId,
                                                           Seconds updateTimeInterval)
    : m_sdk(std::move(sdk))
    , m_paymentId(paymentId)
    , m_pace(updateTimeInterval)
{
}

void PaymentStatusServiceProvider::fetch()
{
    m_pace.executeWithWaitingIfNeeded([this] { requestState(); });
}

void PaymentStatusServiceProvider::requestState()
{
    const auto sdk = m_sdk.lock();
    if (!sdk) {
        return;
    }
    m_queryStatus->cancel();
    m_query.reset();

    const auto onAnswer = ifAlive(m_query, [this](const Result<PaymentStatusResponse>& answer) {
        if (answer) {
            setStatus(fetch_status::Object<PaymentStatusResponse>{*answer});
        } else {
            setStatus(fetch_status::Failure{answer.error()});
        }
    });
    m_queryStatus = sdk->getPaymentStateResponse({QString::number(m_paymentId)}, onMainQueue(onAnswer));
    setStatus(fetch_status::Loading());
}

void PaymentStatusServiceProvider::setStatus(const Status& status)
{
    m_fetchStatus = status;
    callIfSet(onStatusUpdated, status);
}

} // namespace parvelo::acquiring
