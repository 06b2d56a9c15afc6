/*
 * Gives 3-D Secure code two asynchronous calls and access to the facade. The version check can
 * yield the server transaction ID and method address that `Checking3DSURLData` takes, and the
 * submission hands in a challenge's result for a payment status.
 */
#pragma once

#include "kits/acquiring/api/cancellation/Cancellable.h"
#include "kits/acquiring/api/payment/state/PaymentStatusResponse.h"
#include "kits/acquiring/api/threeds/Check3DSVersionPayload.h"
#include "kits/acquiring/api/threeds/Check3DSVersionRequest.h"
#include "kits/acquiring/api/threeds/Submit3DSAuthorizationV2Request.h"
#include "kits/acquiring/api/threeds/ThreeDSFacade.h"
#include "platform/core/Result.h"

#include <memory>

namespace parvelo::acquiring {

/// What 3-D Secure needs of the acquiring API; see `AcquiringSdk` for how the calls complete.
class IAcquiringThreeDSService {
public:
    virtual ~IAcquiringThreeDSService() = default;

    virtual std::shared_ptr<Cancellable> check3DSVersion(const Check3DSVersionData& data,
                                                         Completion<Check3DSVersionPayload> completion) = 0;
    virtual std::shared_ptr<Cancellable> submit3DSAuthorizationV2(const CresData& data,
                                                                  Completion<PaymentStatusResponse> completion) = 0;

    // Comes back by reference, so copy the facade if it must outlive the service.
    [[nodiscard]] virtual const ThreeDSFacade& threeDSFacade() const = 0;
};

} // namespace parvelo::acquiring
