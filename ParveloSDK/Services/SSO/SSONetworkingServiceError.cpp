#include "ParveloSDK/Services/SSO/SSONetworkingServiceError.h"

#include "ParveloSDK/Telemetry/SDKLogTag.h"
#include "platform/core/encoding/Utf8.h"

namespace parvelo {

WireNames<SSONetworkingServiceErrorCode> wireNames(SSONetworkingServiceErrorCode)
{
    using enum SSONetworkingServiceErrorCode;
    return {
        {statusCode, "statusCode"}, {networking, "networking"}, {jsonParsing, "jsonParsing"},
        {noData, "noData"},         {ssoError, "ssoError"},
    };
}

SSONetworkingServiceError::SSONetworkingServiceError(SSONetworkingServiceErrorCode code,
                                                     std::optional<Error> underlyingError,
                                                     std::optional<NetworkingResponse> response)
    : ParveloBaseError(code, std::move(underlyingError))
    , m_response(std::move(response))
{
    if (const auto bytes = body()) {
        m_ssoError = toOptional(decodeJson<SSOError>(*bytes));
        m_bodyString = decodeUtf8(*bytes);
    }
}

std::optional<QString> SSONetworkingServiceError::xTraceId() const
{
    return m_response ? m_response->headers.value("x-trace-id") : std::nullopt;
}

std::optional<int> SSONetworkingServiceError::statusCode() const
{
    return m_response ? std::optional(m_response->statusCode) : std::nullopt;
}

std::optional<QByteArray> SSONetworkingServiceError::body() const
{
    return m_response ? m_response->body : std::nullopt;
}

QString SSONetworkingServiceError::logTag() const
{
    return SDKLogTag::sso;
}

std::optional<QString> SSONetworkingServiceError::unredactedLogMessage() const
{
    return bodyString();
}

Json::Object SSONetworkingServiceError::unredactedLogParameters() const
{
    const SSOError refusal = m_ssoError.value_or(SSOError{});
    return {
        {"error", refusal.type.codeString()},
        {"errorDescription", refusal.message},
        {"x-trace-id", xTraceId()},
    };
}

} // namespace parvelo
