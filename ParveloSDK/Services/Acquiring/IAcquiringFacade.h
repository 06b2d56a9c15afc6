#pragma once

#include "ParveloSDK/Services/Acquiring/AcquiringFacadeDelegate.h"
#include "kits/acquiring/api/payment/PaymentFlow.h"
#include "kits/acquiring/api/payment/PaymentSourceData.h"
#include "kits/acquiring/payments/controller/PaymentControllerUIProvider.h"

#include <memory>

namespace parvelo {

/// Takes the order's first payment. For the main queue.
class IAcquiringFacade {
public:
    virtual ~IAcquiringFacade() = default;

    [[nodiscard]] virtual std::shared_ptr<AcquiringFacadeDelegate> delegate() const = 0;
    virtual void setDelegate(std::weak_ptr<AcquiringFacadeDelegate> delegate) = 0;

    /// An earlier payment that is still running is cancelled and stays unreported.
    virtual void payment(std::weak_ptr<acquiring::PaymentControllerUIProvider> uiProvider, const QString& terminalKey,
                         const QString& publicKey, const acquiring::PaymentSourceData& paymentSource,
                         const acquiring::PaymentFlow& paymentFlow) = 0;
};

} // namespace parvelo
