#pragma once

#include "kits/pinning/SSLInfoDatasource.h"
#include "kits/pinning/warden/PinWarden.h"
#include "platform/net/trust/AuthChallenge.h"

namespace parvelo::pinning {

/// What the pins say about a challenge. The default is "not checked": the system decides.
struct ChainVerdict {
    SSLCertificateChainCorruptedState state{};
    ChallengeAnswer answer{};

    /// A refusal that quotes the challenge's certificates.
    [[nodiscard]] static ChainVerdict corrupted(const net::AuthChallenge& challenge);

    [[nodiscard]] bool isCorrupted() const { return state.kind == SSLCertificateChainCorruptedState::Kind::corrupted; }
};

} // namespace parvelo::pinning
