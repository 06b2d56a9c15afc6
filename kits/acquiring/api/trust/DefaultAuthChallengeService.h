#pragma once

#include "kits/acquiring/api/trust/CertificateValidator.h"
#include "kits/acquiring/api/trust/IAcquiringAuthChallengeService.h"
#include "platform/net/trust/AuthChallenge.h"

namespace parvelo::acquiring {

/// Serves sessions and web views that are given no service of their own. It answers on the global queue.
class DefaultAuthChallengeService final : public IAcquiringAuthChallengeService {
public:
    explicit DefaultAuthChallengeService(CertificateValidator certificateValidator);

    void didReceiveSessionChallenge(const net::AuthChallenge& challenge, net::ChallengeCompletion completion) override;
    void didReceiveWebViewChallenge(const net::AuthChallenge& challenge, net::ChallengeCompletion completion) override;

private:
    void answer(const net::AuthChallenge& challenge, net::ChallengeCompletion completion) const;

    CertificateValidator m_certificateValidator;
};

using DefaultURLSessionAuthChallengeService = DefaultAuthChallengeService;
using DefaultWebViewAuthChallengeService = DefaultAuthChallengeService;

} // namespace parvelo::acquiring
