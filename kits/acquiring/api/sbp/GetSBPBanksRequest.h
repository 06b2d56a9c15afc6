#pragma once

#include "kits/acquiring/api/request/NetworkRequest.h"

#include <QUrl>

namespace parvelo::acquiring {

/// Asks the SBP operator, not the acquirer, for the banks that take part.
struct GetSBPBanksRequest : NetworkRequest {
    explicit GetSBPBanksRequest(const QUrl& sbpMembersBaseURL);
};

} // namespace parvelo::acquiring
