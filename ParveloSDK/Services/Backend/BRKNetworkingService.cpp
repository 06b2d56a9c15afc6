#include "ParveloSDK/Services/Backend/BRKNetworkingService.h"

#include "ParveloSDK/Services/Backend/Messages/BRKResumeRequest.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <functional>
#include <utility>

namespace parvelo {

namespace {

constexpr int statusOk = 200;
constexpr int statusUnauthorized = 401;

template <class Response>
Result<Response, BRKResponseError> handleResponse(const Result<NetworkingResponse>& answer,
                                                  const net::HttpRequest& request)
{
    using enum BRKResponseErrorCode;
    const auto failure = [&](BRKResponseErrorCode code, std::optional<Error> cause = std::nullopt) {
        return std::unexpected(BRKResponseError(code, std::move(cause), request, toOptional(answer)));
    };

    if (!answer) {
        return failure(networking, answer.error());
    }
    if (answer->statusCode != statusOk) {
        return failure(answer->statusCode == statusUnauthorized ? authorizationError : statusCode);
    }
    if (!answer->body) {
        return failure(noData);
    }
    auto decoded = decodeJson<Response>(*answer->body);
    if (!decoded) {
        return failure(parsing, decoded.error());
    }
    return *std::move(decoded);
}

BRKResponseError credentialsError(const SessionManagerError& error)
{
    using enum BRKResponseErrorCode;
    const bool isSignedOut = error.errorCode() == SessionManagerErrorCode::authInvalidated;
    return BRKResponseError(isSignedOut ? noAuthorization : authorizationError, error);
}

} // namespace

BRKNetworkingService::BRKNetworkingService(QUrl baseUrl, std::shared_ptr<INetworkingService> networkingService,
                                           std::shared_ptr<IAuthDataProvider> sessionManager,
                                           std::shared_ptr<ISDKVersionService> sdkVersionService)
    : m_baseUrl(std::move(baseUrl))
    , m_networkingService(std::move(networkingService))
    , m_sessionManager(std::move(sessionManager))
    , m_sdkVersionService(std::move(sdkVersionService))
{
}

void BRKNetworkingService::registerLink(const BRKRegisterLinkRequest& request,
                                        Completion<BRKRegisterLinkResponse, BRKResponseError> completion)
{
    send({.url = BRKEndpoint::registerLink, .body = request.toJson().serialize()}, std::nullopt, std::move(completion));
}

/// The body grows with the order's lines, so it is written away from the main thread. The service and the completion
/// go back there with it, to be released where they were made.
void BRKNetworkingService::create(BRKCreateRequest request, OrderCompletion completion)
{
    DispatchQueue::global().async(
        [self = shared_from_this(), request = std::move(request), completion = std::move(completion)]() mutable {
            BRKRequest call{.url = BRKEndpoint::create, .body = request.toJson().serialize()};
            DispatchQueue::main().async(
                [self = std::move(self), call = std::move(call), completion = std::move(completion)] {
                    self->authorizedRequest(call, completion);
                });
        });
}

void BRKNetworkingService::resume(const QString& orderId, OrderCompletion completion)
{
    authorizedRequest({.url = BRKEndpoint::resume, .body = BRKResumeRequest{orderId}.toJson().serialize()},
                      std::move(completion));
}

void BRKNetworkingService::fill(const BRKFillRequest& request, OrderCompletion completion)
{
    authorizedRequest({.url = BRKEndpoint::fill, .body = request.toJson().serialize()}, std::move(completion));
}

void BRKNetworkingService::complete(const BRKCompleteRequest& request, OrderCompletion completion)
{
    authorizedRequest({.url = BRKEndpoint::complete, .body = request.toJson().serialize()}, std::move(completion));
}

void BRKNetworkingService::fetchUserInfo(AuthorizedCompletion<BRKUserInfo> completion)
{
    authorizedRequest({.method = ParveloHTTPMethod::get, .url = BRKEndpoint::userInfo}, std::move(completion));
}

template <class Response>
void BRKNetworkingService::authorizedRequest(const BRKRequest& request, AuthorizedCompletion<Response> completion,
                                             Attempt attempt)
{
    // Held strongly: the report of a payment must leave even if the flow ends while credentials are renewed.
    const auto proceed = [self = shared_from_this(), request, attempt, completion](const auto& authData) {
        if (authData) {
            self->sendSigned(request, *authData, attempt, completion);
        } else {
            completion(std::unexpected(credentialsError(authData.error())));
        }
    };
    m_sessionManager->withAuthData(attempt == Attempt::withRenewedCredentials, proceed);
}

template <class Response>
void BRKNetworkingService::sendSigned(const BRKRequest& request, const SessionManagerAuthData& authData,
                                      Attempt attempt, AuthorizedCompletion<Response> completion)
{
    send<Response>(request, authData, [=, weakSelf = weak_from_this()](Result<Response, BRKResponseError> result) {
        if (result) {
            completion(BRKAuthorizedResponse<Response>{*std::move(result), authData});
        } else if (attempt != Attempt::first || result.error().statusCode() != statusUnauthorized) {
            completion(std::unexpected(result.error()));
        } else if (const auto self = weakSelf.lock()) {
            self->authorizedRequest(request, completion, Attempt::withRenewedCredentials);
        }
    });
}

template <class Response>
void BRKNetworkingService::send(const BRKRequest& request, const std::optional<SessionManagerAuthData>& authData,
                                Completion<Response, BRKResponseError> completion)
{
    const net::HttpRequest httpRequest = request.httpRequest(m_baseUrl, m_sdkVersionService->sdkVersion(), authData);
    // The completion is moved on, so that whatever it holds is released on the main thread.
    auto deliverOnMain = [httpRequest, completion = std::move(completion)](const auto& answer) mutable {
        auto result = handleResponse<Response>(answer, httpRequest);
        DispatchQueue::main().async(std::bind_front(std::move(completion), std::move(result)));
    };
    m_networkingService->request(httpRequest, std::move(deliverOnMain));
}

} // namespace parvelo
