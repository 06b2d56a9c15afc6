/*
 * Translates a pins list into a PinWarden, and the warden's answers into verdicts. A new list
 * replaces the whole warden instead of changing it.
 */
#include "kits/pinning/warden/PinWardenCertificateChainValidator.h"

#include <utility>

namespace parvelo::pinning {

PinWardenCertificateChainValidator::PinWardenCertificateChainValidator(
    std::shared_ptr<IPinWardenConfigurationFactory> configurationFactory)
    : m_pinWardenConfigurationFactory(std::move(configurationFactory))
{
}

void PinWardenCertificateChainValidator::setHostsAndPins(const HostsAndPins& hostsAndPins)
{
    m_pinWarden.set(std::make_shared<PinWarden>(m_pinWardenConfigurationFactory->makeConfiguration(hostsAndPins)));
}

ChainVerdict PinWardenCertificateChainValidator::validate(const net::AuthChallenge& challenge) const
{
    // Holds its own shared pointer, so the warden outlives this check even if setHostsAndPins
    // replaces it meanwhile.
    const auto pinWarden = m_pinWarden.get();
    const auto answer = pinWarden ? pinWarden->answer(challenge) : std::nullopt;
    // Without a list or without an answer the default verdict leaves the decision to the system.
    if (!answer) {
        return {};
    }
    if (answer->disposition == net::ChallengeDisposition::cancelAuthenticationChallenge) {
        return ChainVerdict::corrupted(challenge);
    }
    return {.state = {SSLCertificateChainCorruptedState::Kind::valid}, .answer = *answer};
}

} // namespace parvelo::pinning
