/*
 * Answers session and web view challenges through one common method, so both follow the same rule.
 * The completion runs on the global queue, not on the caller's thread.
 */
#include "kits/acquiring/api/trust/DefaultAuthChallengeService.h"

#include "platform/core/dispatch/DispatchQueue.h"

#include <optional>
#include <utility>

namespace parvelo::acquiring {

DefaultAuthChallengeService::DefaultAuthChallengeService(CertificateValidator certificateValidator)
    : m_certificateValidator(std::move(certificateValidator))
{
}

void DefaultAuthChallengeService::didReceiveSessionChallenge(const net::AuthChallenge& challenge,
                                                             net::ChallengeCompletion completion)
{
    answer(challenge, std::move(completion));
}

void DefaultAuthChallengeService::didReceiveWebViewChallenge(const net::AuthChallenge& challenge,
                                                             net::ChallengeCompletion completion)
{
    answer(challenge, std::move(completion));
}

void DefaultAuthChallengeService::answer(const net::AuthChallenge& challenge, net::ChallengeCompletion completion) const
{
    // The task holds its own copies of the validator and the trust, so it needs neither this
    // object nor the challenge after the call has returned.
    DispatchQueue::global().async(
        [validator = m_certificateValidator, trust = challenge.serverTrust, completion = std::move(completion)] {
            if (trust && validator.isValid(*trust)) {
                completion(net::ChallengeDisposition::useCredential, net::Credential{*trust});
            } else {
                // Reached both when the challenge carries no server trust and when its trust fails
                // the evaluation; no credential is offered.
                completion(net::ChallengeDisposition::performDefaultHandling, std::nullopt);
            }
        });
}

} // namespace parvelo::acquiring
