#pragma once

#include "kits/acquiring/api/trust/IAcquiringAuthChallengeService.h"

#include <memory>

namespace parvelo::pinning {
class IHTTPPublicKeyPinningService;
}

namespace parvelo {

/// Has the pinning service decide which servers the acquiring kit's session and web views trust.
class AcquiringAuthChallengeService final : public acquiring::IAcquiringAuthChallengeService {
public:
    explicit AcquiringAuthChallengeService(std::shared_ptr<pinning::IHTTPPublicKeyPinningService> hpkpService);

    void didReceiveSessionChallenge(const net::AuthChallenge& challenge, net::ChallengeCompletion completion) override;
    void didReceiveWebViewChallenge(const net::AuthChallenge& challenge, net::ChallengeCompletion completion) override;

private:
    std::shared_ptr<pinning::IHTTPPublicKeyPinningService> m_hpkpService;
};

} // namespace parvelo
