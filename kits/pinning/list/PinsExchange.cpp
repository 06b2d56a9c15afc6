#include "kits/pinning/list/PinsExchange.h"

#include "platform/core/Url.h"

#include <utility>

namespace parvelo::pinning {

ErrorInfo errorInfo(HTTPPublicKeyPinningServiceError error)
{
    return {.domain = "HTTPPublicKeyPinningServiceError", .code = std::to_underlying(error)};
}

net::HttpRequest makePinsRequest(const QUrl& hostAndPinsUrl, const AppParameters& parameters)
{
    const QueryItems query{
        {"platform", "ios"},
        {"appVersion", parameters.version},
        {"origin", parameters.origin},
        {"appName", parameters.name},
    };
    return {.url = withQueryItems(hostAndPinsUrl, query)};
}

Result<Configuration> readPinsResponse(const net::HttpResponse& response)
{
    if (!response.isSuccessful()) {
        return std::unexpected(HTTPPublicKeyPinningServiceError::unsuccessfulStatus);
    }
    if (!response.body) {
        return std::unexpected(HTTPPublicKeyPinningServiceError::emptyPinsResponse);
    }
    auto configuration = decodeJson<Configuration>(*response.body);
    if (!configuration) {
        return std::unexpected(configuration.error());
    }
    if (configuration->payload.empty()) {
        return std::unexpected(HTTPPublicKeyPinningServiceError::emptyPinsConfig);
    }
    return *std::move(configuration);
}

} // namespace parvelo::pinning
