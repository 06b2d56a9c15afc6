/*
 * Fetches a partner's configuration as a JSON file from the configuration host. The partner id is
 * checked first, then the request is sent, and one function turns the answer into a configuration
 * or an error.
 */
#include "ParveloSDK/Services/Configuration/ConfigNetworkingService.h"

#include "platform/core/Url.h"

#include <chrono>

namespace parvelo {

namespace {

using Code = ConfigNetworkingServiceErrorCode;

constexpr std::chrono::seconds requestTimeout{60};
constexpr int statusOk = 200;

Result<PartnerServerConfig, ConfigNetworkingServiceError> readConfig(const net::HttpRequest& request,
                                                                     const Result<NetworkingResponse>& response)
{
    // No answer arrived, so the error carries the transport's cause instead of a request and a
    // response.
    if (!response) {
        return std::unexpected(ConfigNetworkingServiceError(Code::requestFailed, response.error()));
    }
    if (response->statusCode != statusOk) {
        return std::unexpected(ConfigNetworkingServiceError(Code::requestFailed, request, *response));
    }
    // A missing body is decoded as empty bytes, so an answer without one takes the same path as
    // any other.
    auto config = decodeJson<PartnerServerConfig>(response->body.value_or(QByteArray()));
    if (!config) {
        return std::unexpected(ConfigNetworkingServiceError(Code::parsingFailed, request, *response));
    }
    return *std::move(config);
}

} // namespace

ConfigNetworkingService::ConfigNetworkingService(QUrl baseUrl, std::shared_ptr<INetworkingService> networkingService)
    : m_baseUrl(std::move(baseUrl))
    , m_networkingService(std::move(networkingService))
{
}

void ConfigNetworkingService::loadConfig(const QString& partnerId,
                                         Completion<PartnerServerConfig, ConfigNetworkingServiceError> completion)
{
    // The id becomes part of the path: "acme" leads to "resources/sdk/acme.json" below the base
    // address. For an id that is refused, the completion runs before this method returns.
    if (!isPlainPathSegment(partnerId)) {
        completion(std::unexpected(ConfigNetworkingServiceError(Code::brokenUrl)));
        return;
    }
    const net::HttpRequest request{
        .url = appendingPathComponent(m_baseUrl, "resources/sdk/" + partnerId + ".json"),
        .timeout = requestTimeout,
        // No more than its copy on disk takes, so that what is used is what a launch without the host finds again.
        .mostBodyBytes = mostPartnerConfigBytes,
    };
    // Captures copies of the request and the completion but not `this`, so the answer does not
    // depend on the service still being there.
    m_networkingService->request(request, [request, completion](const Result<NetworkingResponse>& response) {
        completion(readConfig(request, response));
    });
}

} // namespace parvelo
