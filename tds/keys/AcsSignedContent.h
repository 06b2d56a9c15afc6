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
    /// Ours, as the ACS received it: what it signed is bound to this transaction only if it is.
    crypto::EcPublicKey sdkEphemPubKey;
    QString acsURL;

    /// Reads a compact JWS of at most 256 KiB that is signed with PS256 or ES256 by an end entity allowed to sign,
    /// whose "x5c" chain of at most ten certificates ends in the root that `loadRoot` gives. The system's roots do not
    /// count. The payload names no member twice, and its "acsURL" is https, without a user or password.
    [[nodiscard]] static Result<AcsSignedContent> verify(const QString& compactJws,
                                                         const std::function<Result<crypto::Certificate>()>& loadRoot);
};

/// The refusal of a signed content that is not made as it must be, or not for this transaction.
[[nodiscard]] std::unexpected<Error> invalidAcsSignedContent();

} // namespace parvelo::tds
