#pragma once

#include "kits/acquiring/payments/status/FullPaymentData.h"
#include "platform/core/Error.h"

#include <memory>

namespace parvelo::acquiring {

/// Gets one of its three calls, on the main queue, for each payment that was handed over.
class IPaymentStatusUpdateServiceDelegate {
public:
    virtual ~IPaymentStatusUpdateServiceDelegate() = default;

    virtual void paymentStatusDidCancel(const FullPaymentData& data) = 0;
    virtual void paymentStatusDidFinish(const FullPaymentData& data) = 0;
    virtual void paymentStatusDidFail(const FullPaymentData& data, const Error& error) = 0;
};

/// Follows payments until their state is final. For the main queue.
class IPaymentStatusUpdateService {
public:
    virtual ~IPaymentStatusUpdateService() = default;

    virtual void setDelegate(std::weak_ptr<IPaymentStatusUpdateServiceDelegate> delegate) = 0;
    /// A state that is final already is reported within the call, without a request.
    virtual void startUpdateStatusIfNeeded(const FullPaymentData& data) = 0;
};

} // namespace parvelo::acquiring
