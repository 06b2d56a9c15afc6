#pragma once

#include "kits/pinning/policy/SSLUntrustedConnectionPolicy.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/net/trust/AuthChallenge.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace parvelo::pinning {

/// Applies the policy to challenges that failed their pins, with at most one question open to the user.
/// Call it on its queue only. Challenges that still wait when it is destroyed are cancelled.
class UntrustedConnectionResolver : public std::enable_shared_from_this<UntrustedConnectionResolver> {
public:
    UntrustedConnectionResolver(SSLUntrustedConnectionPolicy policy, DispatchQueue queue);
    ~UntrustedConnectionResolver();

    void resolve(IHTTPPublicKeyPinningService& service, const QString& host, net::ChallengeCompletion completion);
    void forgetAnswer();

private:
    [[nodiscard]] std::optional<bool> knownAnswer() const;
    [[nodiscard]] untrusted::Interactive::Decision makeDecision();
    void answerPendingChallenges(bool shouldContinue);

    const SSLUntrustedConnectionPolicy m_policy;
    const DispatchQueue m_queue;
    std::optional<bool> m_shouldContinueWithUntrustedConnection;
    /// Not empty exactly while a question is open.
    std::vector<net::ChallengeCompletion> m_pendingChallengeCompletions;
};

} // namespace parvelo::pinning
