/*
 * Answers challenges by a fixed policy, or by one question to the user that all waiting challenges
 * share. The user's answer is kept for later hosts until forgetAnswer drops it. It and the waiting
 * completions have no lock, so resolve and forgetAnswer must run on the queue given to the
 * constructor, where decisions also arrive.
 */
#include "kits/pinning/policy/UntrustedConnectionResolver.h"

#include "platform/core/Lifetime.h"

#include <utility>

namespace parvelo::pinning {

namespace {

void complete(const net::ChallengeCompletion& completion, bool shouldContinue)
{
    using enum net::ChallengeDisposition;
    completion(shouldContinue ? performDefaultHandling : cancelAuthenticationChallenge, std::nullopt);
}

} // namespace

UntrustedConnectionResolver::UntrustedConnectionResolver(SSLUntrustedConnectionPolicy policy, DispatchQueue queue)
    : m_policy(std::move(policy))
    , m_queue(std::move(queue))
{
}

UntrustedConnectionResolver::~UntrustedConnectionResolver()
{
    answerPendingChallenges(false);
}

void UntrustedConnectionResolver::resolve(IHTTPPublicKeyPinningService& service, const QString& host,
                                          net::ChallengeCompletion completion)
{
    if (const auto shouldContinue = knownAnswer()) {
        complete(completion, *shouldContinue);
        return;
    }
    // Read before the push, which would make it true. A second and third host wait here without a
    // new question.
    const bool isInteractiveInProgress = !m_pendingChallengeCompletions.empty();
    m_pendingChallengeCompletions.push_back(std::move(completion));
    if (!isInteractiveInProgress) {
        // This get cannot throw: knownAnswer has an answer under the other two policies.
        std::get<untrusted::Interactive>(m_policy).askUser(service, host, makeDecision());
    }
}

void UntrustedConnectionResolver::forgetAnswer()
{
    m_shouldContinueWithUntrustedConnection.reset();
}

std::optional<bool> UntrustedConnectionResolver::knownAnswer() const
{
    if (std::holds_alternative<untrusted::Interactive>(m_policy)) {
        return m_shouldContinueWithUntrustedConnection;
    }
    return std::holds_alternative<untrusted::Continue>(m_policy);
}

untrusted::Interactive::Decision UntrustedConnectionResolver::makeDecision()
{
    // The weak pointer holds nothing unless a shared_ptr owns the resolver. A decision made after
    // its end does nothing, as the destructor has already cancelled what was waiting.
    return [this, weakSelf = weak_from_this(), queue = m_queue](bool shouldContinue) {
        queue.async(ifAlive(weakSelf, [this, shouldContinue] {
            m_shouldContinueWithUntrustedConnection = shouldContinue;
            answerPendingChallenges(shouldContinue);
        }));
    };
}

void UntrustedConnectionResolver::answerPendingChallenges(bool shouldContinue)
{
    // Emptied before the loop, so that a completion that leads back into resolve adds to a fresh
    // list, not to the one being walked.
    for (const net::ChallengeCompletion& completion : std::exchange(m_pendingChallengeCompletions, {})) {
        complete(completion, shouldContinue);
    }
}

} // namespace parvelo::pinning
