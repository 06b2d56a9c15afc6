/*
 * Builds the request for the list and turns the answer into a Configuration or an error. The
 * checks run from the outside in, status, body, JSON, then the rules, and the first that fails
 * decides the error's code.
 */
#include "kits/pinning/list/PinsExchange.h"

#include "kits/pinning/list/HostsAndPinsCheck.h"
#include "platform/core/Url.h"

#include <utility>

namespace parvelo::pinning {

ErrorInfo errorInfo(HTTPPublicKeyPinningServiceError error)
{
    // The code is the enumerator's position, 0 for emptyPinsConfig up to 4 for
    // answerFromAnotherHost, so moving one changes the codes that are reported.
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
    // A list is no larger than the fallback file, and is kept in the defaults, whose file has a cap.
    return {.url = withQueryItems(hostAndPinsUrl, query), .mostBodyBytes = maxHostsAndPinsFileSize};
}

Result<Configuration> readPinsResponse(const net::HttpResponse& response, const HostsAndPinsRules& rules)
{
    const auto failure = [](HTTPPublicKeyPinningServiceError error, QString description) {
        ErrorInfo info = errorInfo(error);
        info.localizedDescription = std::move(description);
        return std::unexpected(Error(std::move(info)));
    };
    // Comes before the body, so that an error page with the status 500 is told as a bad status,
    // not as bad JSON.
    if (!response.isSuccessful()) {
        return failure(HTTPPublicKeyPinningServiceError::unsuccessfulStatus,
                       QStringLiteral("The answer has the status %1.").arg(response.statusCode));
    }
    if (!response.body) {
        return failure(HTTPPublicKeyPinningServiceError::emptyPinsResponse, QStringLiteral("The answer is empty."));
    }
    auto configuration = decodeJson<Configuration>(*response.body);
    if (!configuration) {
        return failure(HTTPPublicKeyPinningServiceError::unfitPinsConfig, configuration.error().description());
    }
    if (const auto problem = problemOf(configuration->payload, rules)) {
        // Only a payload without entries has the code emptyPinsConfig; a list that leaves out a
        // required host shares unfitPinsConfig with JSON that cannot be decoded.
        return failure(configuration->payload.empty() ? HTTPPublicKeyPinningServiceError::emptyPinsConfig
                                                      : HTTPPublicKeyPinningServiceError::unfitPinsConfig,
                       *problem);
    }
    return *std::move(configuration);
}

} // namespace parvelo::pinning
