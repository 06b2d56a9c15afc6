/*
 * Hands server trust challenges, each with its completion, to one pinning service, so requests and
 * web views have their trust decided in the same place.
 */
#include "ParveloSDK/Services/Acquiring/AcquiringAuthChallengeService.h"

#include "kits/pinning/IHTTPPublicKeyPinningService.h"

namespace parvelo {

// The service must not be null, since both methods call it without a check.
AcquiringAuthChallengeService::AcquiringAuthChallengeService(
    std::shared_ptr<pinning::IHTTPPublicKeyPinningService> hpkpService)
    : m_hpkpService(std::move(hpkpService))
{
}

void AcquiringAuthChallengeService::didReceiveSessionChallenge(const net::AuthChallenge& challenge,
                                                               net::ChallengeCompletion completion)
{
    // The completion is moved on and never called here, so the answer comes from the pinning
    // service alone.
    m_hpkpService->handleChallenge(challenge, std::move(completion));
}

void AcquiringAuthChallengeService::didReceiveWebViewChallenge(const net::AuthChallenge& challenge,
                                                               net::ChallengeCompletion completion)
{
    m_hpkpService->handleWebViewChallenge(challenge, std::move(completion));
}

} // namespace parvelo
