#pragma once

#include "kits/acquiring/api/request/AcquiringRequest.h"

#include <QUrl>

namespace parvelo::acquiring {

/// Has no parameters but those that the adapter adds.
struct GetTerminalPayMethodsRequest : AcquiringRequest {
    explicit GetTerminalPayMethodsRequest(const QUrl& baseURL);
};

} // namespace parvelo::acquiring
