#pragma once

#include "platform/core/json/JsonReader.h"

#include <QString>

namespace parvelo {

/// Starts a sign-in: who signs in, with which PKCE challenge, and who is asking.
struct BRKRegisterLinkRequest {
    QString codeChallenge;
    QString phone;
    QString clientId;
    QString deviceId;
    QString vendor;
    QString clientVersion;

    [[nodiscard]] Json toJson() const;
};

struct BRKRegisterLinkResponse {
    /// Where the sign-in continues; not yet checked to be an address.
    QString link;

    [[nodiscard]] static BRKRegisterLinkResponse fromJson(JsonReader& reader);
};

} // namespace parvelo
