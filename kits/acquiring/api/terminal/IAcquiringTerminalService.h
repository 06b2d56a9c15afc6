/*
 * Declares the service that fetches a terminal's payment methods, apart from any implementation.
 */
#pragma once

#include "kits/acquiring/api/cancellation/Cancellable.h"
#include "kits/acquiring/api/terminal/GetTerminalPayMethodsPayload.h"
#include "platform/core/Result.h"

#include <memory>

namespace parvelo::acquiring {

class IAcquiringTerminalService {
public:
    virtual ~IAcquiringTerminalService() = default;

    // The outcome arrives through the completion; the returned handle serves to cancel the call.
    virtual std::shared_ptr<Cancellable> getTerminalPayMethods(Completion<GetTerminalPayMethodsPayload> completion) = 0;
};

} // namespace parvelo::acquiring
