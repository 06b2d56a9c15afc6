#pragma once

#include "ParveloSDK/Services/Backend/BRKRequest.h"
#include "ParveloSDK/Services/Backend/IBRKNetworkingService.h"
#include "ParveloSDK/Services/Networking/INetworkingService.h"
#include "ParveloSDK/Services/Session/IAuthDataProvider.h"
#include "ParveloSDK/Services/Session/ISDKVersionService.h"

#include <QUrl>

#include <memory>
#include <optional>

namespace parvelo {

class BRKNetworkingService final : public IBRKNetworkingService,
                                   public std::enable_shared_from_this<BRKNetworkingService> {
public:
    BRKNetworkingService(QUrl baseUrl, std::shared_ptr<INetworkingService> networkingService,
                         std::shared_ptr<IAuthDataProvider> sessionManager,
                         std::shared_ptr<ISDKVersionService> sdkVersionService);

    void registerLink(const BRKRegisterLinkRequest& request,
                      Completion<BRKRegisterLinkResponse, BRKResponseError> completion) override;
    void create(BRKCreateRequest request, OrderCompletion completion) override;
    void resume(const QString& orderId, OrderCompletion completion) override;
    void fill(const BRKFillRequest& request, OrderCompletion completion) override;
    void complete(const BRKCompleteRequest& request, OrderCompletion completion) override;
    void fetchUserInfo(AuthorizedCompletion<BRKUserInfo> completion) override;

private:
    enum class Attempt { first, withRenewedCredentials };

    template <class Response>
    void authorizedRequest(const BRKRequest& request, AuthorizedCompletion<Response> completion,
                           Attempt attempt = Attempt::first);

    template <class Response>
    void sendSigned(const BRKRequest& request, const SessionManagerAuthData& authData, Attempt attempt,
                    AuthorizedCompletion<Response> completion);

    /// Decodes on the session's queue and answers on the main queue.
    template <class Response>
    void send(const BRKRequest& request, const std::optional<SessionManagerAuthData>& authData,
              Completion<Response, BRKResponseError> completion);

    QUrl m_baseUrl;
    std::shared_ptr<INetworkingService> m_networkingService;
    std::shared_ptr<IAuthDataProvider> m_sessionManager;
    std::shared_ptr<ISDKVersionService> m_sdkVersionService;
};

} // namespace parvelo
