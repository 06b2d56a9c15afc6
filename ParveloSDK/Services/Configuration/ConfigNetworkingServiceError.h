/*
 * Describes why a configuration download failed: a code, the cause if there is one, and the
 * request with its response where the server answered. The base class takes the code and the
 * cause, while the logger interface draws on the tag, text and parameters given here.
 */
#pragma once

#include "ParveloSDK/Services/Errors/IBrenmarLoggerFriendlyError.h"
#include "ParveloSDK/Services/Errors/ParveloBaseError.h"
#include "ParveloSDK/Services/Networking/INetworkingService.h"
#include "platform/net/HttpRequest.h"

#include <optional>

namespace parvelo {

enum class ConfigNetworkingServiceErrorCode {
    /// A transport failure, or any status but 200.
    requestFailed = 1,
    // The status was 200, but the body did not decode into a configuration.
    parsingFailed,
    /// The partner id is not fit for an address.
    brokenUrl,
};

[[nodiscard]] WireNames<ConfigNetworkingServiceErrorCode> wireNames(ConfigNetworkingServiceErrorCode);

class ConfigNetworkingServiceError final : public ParveloBaseError<ConfigNetworkingServiceErrorCode>,
                                           public IBrenmarLoggerFriendlyError {
public:
    using ParveloBaseError::ParveloBaseError;
    /// For a request that the server answered.
    ConfigNetworkingServiceError(ConfigNetworkingServiceErrorCode code, net::HttpRequest request,
                                 NetworkingResponse response);

    [[nodiscard]] const std::optional<net::HttpRequest>& request() const { return m_request; }
    [[nodiscard]] const std::optional<NetworkingResponse>& response() const { return m_response; }

    [[nodiscard]] QString prefix() const override { return "CONNS"; }
    [[nodiscard]] QString logTag() const override;

private:
    // Raw values: the base class redacts them in logMessage() and logParameters(), which are the
    // methods to call from outside.
    [[nodiscard]] std::optional<QString> unredactedLogMessage() const override;
    [[nodiscard]] Json::Object unredactedLogParameters() const override;

    // Set together with the response by the constructor that takes both; the inherited
    // constructors leave both empty.
    std::optional<net::HttpRequest> m_request;
    std::optional<NetworkingResponse> m_response;
};

} // namespace parvelo
