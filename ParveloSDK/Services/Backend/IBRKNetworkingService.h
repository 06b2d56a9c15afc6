#pragma once

#include "ParveloSDK/Model/Order/BRKOrderStatusResponse.h"
#include "ParveloSDK/Model/Order/BRKUserInfo.h"
#include "ParveloSDK/Services/Backend/Messages/BRKCompleteRequest.h"
#include "ParveloSDK/Services/Backend/Messages/BRKCreateRequest.h"
#include "ParveloSDK/Services/Backend/Messages/BRKFillRequest.h"
#include "ParveloSDK/Services/Backend/Messages/BRKRegisterLink.h"
#include "ParveloSDK/Services/Errors/BRKResponseError.h"
#include "ParveloSDK/Services/Session/SessionManagerAuthData.h"
#include "platform/core/Result.h"

#include <QString>

namespace parvelo {

template <class Response>
struct BRKAuthorizedResponse {
    Response response;
    /// The credentials that signed the request that was answered.
    SessionManagerAuthData auth;
};

/// The client of the order backend. Every operation answers later, on the main queue; all but
/// `registerLink` are signed, and sent once more with renewed credentials after a 401.
class IBRKNetworkingService {
public:
    template <class Response>
    using AuthorizedCompletion = Completion<BRKAuthorizedResponse<Response>, BRKResponseError>;
    using OrderCompletion = AuthorizedCompletion<BRKOrderStatusResponse>;

    virtual ~IBRKNetworkingService() = default;

    virtual void registerLink(const BRKRegisterLinkRequest& request,
                              Completion<BRKRegisterLinkResponse, BRKResponseError> completion) = 0;
    virtual void create(BRKCreateRequest request, OrderCompletion completion) = 0;
    virtual void resume(const QString& orderId, OrderCompletion completion) = 0;
    virtual void fill(const BRKFillRequest& request, OrderCompletion completion) = 0;
    virtual void complete(const BRKCompleteRequest& request, OrderCompletion completion) = 0;
    virtual void fetchUserInfo(AuthorizedCompletion<BRKUserInfo> completion) = 0;
};

} // namespace parvelo
