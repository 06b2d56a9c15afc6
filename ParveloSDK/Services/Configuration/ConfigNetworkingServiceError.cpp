/*
 * Names the codes of a failed configuration download and chooses what the log gets of each
 * failure. Request and response are there only for a request that was answered, so the methods
 * check for them before use.
 */
#include "ParveloSDK/Services/Configuration/ConfigNetworkingServiceError.h"

#include "ParveloSDK/Services/Errors/RequestLogParameters.h"
#include "ParveloSDK/Telemetry/SDKLogTag.h"
#include "platform/core/encoding/Utf8.h"

namespace parvelo {

WireNames<ConfigNetworkingServiceErrorCode> wireNames(ConfigNetworkingServiceErrorCode)
{
    using enum ConfigNetworkingServiceErrorCode;
    return {
        {requestFailed, "requestFailed"},
        {parsingFailed, "parsingFailed"},
        {brokenUrl, "brokenUrl"},
    };
}

ConfigNetworkingServiceError::ConfigNetworkingServiceError(ConfigNetworkingServiceErrorCode code,
                                                           net::HttpRequest request, NetworkingResponse response)
    : ParveloBaseError(code)
    , m_request(std::move(request))
    , m_response(std::move(response))
{
}

QString ConfigNetworkingServiceError::logTag() const
{
    return errorCode() == ConfigNetworkingServiceErrorCode::parsingFailed ? SDKLogTag::handling : SDKLogTag::config;
}

std::optional<QString> ConfigNetworkingServiceError::unredactedLogMessage() const
{
    // None without an answer or without a body, and also for a body that is not UTF-8.
    return m_response && m_response->body ? decodeUtf8(*m_response->body) : std::nullopt;
}

Json::Object ConfigNetworkingServiceError::unredactedLogParameters() const
{
    // A parsing failure is logged with the address and the request's body, as the status was 200
    // and would tell nothing.
    if (errorCode() == ConfigNetworkingServiceErrorCode::parsingFailed) {
        const auto url = m_response ? std::optional(m_response->url) : std::nullopt;
        return requestLogParameters(url, m_request ? m_request->body : std::nullopt);
    }
    // Here "errorCode" is the HTTP status, such as 404, not the enum's number, and "name" is the
    // last part of the path, such as "acme.json". Without a response both keys stay, with an empty
    // value.
    return {
        {"errorCode", m_response ? Json(m_response->statusCode) : Json()},
        {"name", m_response ? Json(m_response->url.fileName()) : Json()},
    };
}

} // namespace parvelo
