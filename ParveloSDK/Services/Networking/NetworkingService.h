#pragma once

#include "ParveloSDK/Services/Networking/INetworkingService.h"
#include "platform/core/time/Seconds.h"
#include "platform/net/HttpSession.h"
#include "platform/net/trust/ChallengeHandler.h"

#include <memory>

namespace parvelo {

/// Shares the process-wide cookies and leaves every trust decision to the pinning service. A request that takes longer
/// than `requestTimeout` in all fails as timed out.
class NetworkingService final : public INetworkingService {
public:
    explicit NetworkingService(std::shared_ptr<net::ChallengeHandler> httpPublicKeyPinningService,
                               Seconds requestTimeout = net::HttpSessionConfiguration().totalTimeout);

    [[nodiscard]] std::shared_ptr<net::IHttpSession> urlSession() const override;
    void request(net::HttpRequest request, Completion<NetworkingResponse> completion) override;
    void removeSSOCookies() override;

private:
    std::shared_ptr<net::HttpSession> m_session;
};

} // namespace parvelo
