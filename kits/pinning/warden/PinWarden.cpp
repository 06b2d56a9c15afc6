#include "kits/pinning/warden/PinWarden.h"

#include "platform/core/encoding/Base64.h"

#include <algorithm>
#include <utility>

namespace parvelo::pinning {

namespace {

bool isPinned(const crypto::CertificateChain& path, const QStringList& pins)
{
    const auto hasPinnedKey = [&](const crypto::Certificate& certificate) {
        return pins.contains(encodeBase64(certificate.spkiSha256()));
    };
    return std::ranges::any_of(path, hasPinnedKey);
}

} // namespace

const QStringList* PinWardenConfiguration::pinsOf(const QString& host) const
{
    const auto domain = pinnedDomains.find(host.toLower());
    return domain == pinnedDomains.end() ? nullptr : &domain->second;
}

PinWarden::PinWarden(PinWardenConfiguration configuration)
    : m_configuration(std::move(configuration))
{
}

std::optional<ChallengeAnswer> PinWarden::answer(const net::AuthChallenge& challenge) const
{
    const QStringList* pins = m_configuration.pinsOf(challenge.host);
    if (!pins) {
        return std::nullopt;
    }
    if (!challenge.serverTrust) {
        return ChallengeAnswer{net::ChallengeDisposition::cancelAuthenticationChallenge};
    }
    const auto path = challenge.serverTrust->evaluate(crypto::TrustAnchors::system());
    if (!path) {
        // Which keys the path has is unknown, so the pins are not asked. The system's check, which is the same, then
        // refuses the chain with its own reason, as it does with the pins list or without it.
        return std::nullopt;
    }
    if (isPinned(*path, *pins)) {
        return ChallengeAnswer{net::ChallengeDisposition::useCredential, net::Credential{*challenge.serverTrust}};
    }
    return ChallengeAnswer{net::ChallengeDisposition::cancelAuthenticationChallenge};
}

} // namespace parvelo::pinning
