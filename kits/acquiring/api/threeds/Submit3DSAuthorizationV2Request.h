#pragma once

#include "kits/acquiring/api/request/AcquiringRequest.h"

#include <QString>
#include <QUrl>

namespace parvelo::acquiring {

struct CresData {
    /// The challenge's result, as Base64.
    QString cres;
};

/// Hands in the result of an app-based challenge the way an issuer's page does: as a bare form.
struct Submit3DSAuthorizationV2Request : AcquiringRequest {
    Submit3DSAuthorizationV2Request(const CresData& data, const QUrl& baseURL);
};

} // namespace parvelo::acquiring
