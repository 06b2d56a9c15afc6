#pragma once

#include "platform/crypto/Trust.h"

#include <QString>
#include <functional>
#include <optional>

namespace parvelo::net {

/// The question whether to go on with a server that has just presented its certificates.
struct AuthChallenge {
    QString host;

    /// Always present in the challenges of an `HttpSession`.
    std::optional<crypto::Trust> serverTrust;
};

enum class ChallengeDisposition {
    /// Go on, provided the credential vouches for the challenge's trust; without a credential, as default handling.
    useCredential = 0,
    /// Go on if the chain verifies up to a system root, with its dates and the host name.
    performDefaultHandling = 1,
    /// Hang up; the request fails with the transport error `cancelled`.
    cancelAuthenticationChallenge = 2,
};

/// A handler's word that it has checked a trust itself.
struct Credential {
    crypto::Trust trust;
};

using ChallengeCompletion = std::function<void(ChallengeDisposition, std::optional<Credential>)>;

/// What an answer means for a challenge's trust: success lets the connection go on, a failure is its transport error.
[[nodiscard]] Result<void> resolveChallenge(const crypto::Trust& serverTrust, ChallengeDisposition disposition,
                                            const std::optional<Credential>& credential);

} // namespace parvelo::net
