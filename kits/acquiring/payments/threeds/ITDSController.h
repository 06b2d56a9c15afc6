#pragma once

#include "kits/acquiring/api/payment/state/PaymentStatusResponse.h"
#include "kits/acquiring/api/threeds/Confirmation3DS2AppBasedData.h"
#include "platform/core/Result.h"

#include <functional>

namespace parvelo::acquiring {

/// Runs a 3-D Secure challenge on native screens. A challenge ends in one of the two handlers, on any thread.
class ITDSController {
public:
    virtual ~ITDSController() = default;

    /// Called on the main queue, after the handlers have been set.
    virtual void doChallenge(const Confirmation3DS2AppBasedData& data) = 0;

    Completion<PaymentStatusResponse> completionHandler;
    std::function<void()> cancelHandler;
};

} // namespace parvelo::acquiring
