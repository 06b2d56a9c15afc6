#include "kits/pinning/warden/PinWarden.h"

#include "platform/core/encoding/Base64.h"

#include <algorithm>
#include <utility>

namespace parvelo::pinning {

namespace {

bool hasPinnedKey(const crypto::Trust& trust, const QStringList& pins)
{
    const auto isPinned = [&](const crypto::Certificate& certificate) {
        return pins.contains(encodeBase64(certificate.spkiSha256()));
    };
    const auto path = trust.evaluate(crypto::TrustAnchors::system());
    return path && std::ranges::any_of(*path, isPinned);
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
    if (challenge.serverTrust && hasPinnedKey(*challenge.serverTrust, *pins)) {
        return ChallengeAnswer{net::ChallengeDisposition::useCredential, net::Credential{*challenge.serverTrust}};
    }
    return ChallengeAnswer{net::ChallengeDisposition::cancelAuthenticationChallenge};
}

} // namespace parvelo::pinning
