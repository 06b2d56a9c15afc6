#pragma once

#include "platform/core/Result.h"
#include "platform/crypto/Certificate.h"
#include "platform/crypto/jose/EcPublicKey.h"

#include <QString>
#include <functional>

namespace parvelo::tds {

/// What the ACS vouches for under the directory server's root: its half of the key agreement, and its address.
struct AcsSignedContent {
    crypto::EcPublicKey acsEphemPubKey;
    /// Not compared with ours: a wrong echo only yields a key that decrypts nothing.
    crypto::EcPublicKey sdkEphemPubKey;
    QString acsURL;

    /// Reads a compact JWS that is signed with PS256 or ES256 and whose "x5c" chain ends in the root that `loadRoot`
    /// gives. The system's roots do not count.
    [[nodiscard]] static Result<AcsSignedContent> verify(const QString& compactJws,
                                                         const std::function<Result<crypto::Certificate>()>& loadRoot);
};

} // namespace parvelo::tds
