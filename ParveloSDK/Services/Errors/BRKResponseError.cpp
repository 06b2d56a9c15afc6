/*
 * Gathers what a failed backend call leaves behind and readies it for the error chain and the log.
 * The constructor does the reading: it copies what it needs from the request and the response,
 * decodes the body, and derives an underlying error or a failure reason from it. The log methods
 * then use these values, unless an error with the sso tag lies further down the chain and speaks
 * instead.
 */
#include "ParveloSDK/Services/Errors/BRKResponseError.h"

#include "ParveloSDK/Services/Errors/RequestLogParameters.h"
#include "ParveloSDK/Telemetry/SDKLogTag.h"
#include "platform/core/encoding/Utf8.h"

#include <utility>

namespace parvelo {

WireNames<BRKResponseErrorCode> wireNames(BRKResponseErrorCode)
{
    using enum BRKResponseErrorCode;
    return {
        {networking, "networking"},
        {noAuthorization, "noAuthorization"},
        {authorizationError, "authorizationError"},
        {statusCode, "statusCode"},
        {parsing, "parsing"},
        {noData, "noData"},
    };
}

BRKResponseError::BRKResponseError(BRKResponseErrorCode typedCode, std::optional<Error> underlyingError,
                                   const std::optional<net::HttpRequest>& request,
                                   const std::optional<net::HttpResponse>& response)
    : m_typedCode(typedCode)
    , m_underlyingError(std::move(underlyingError))
{
    if (request) {
        m_requestData = request->body;
    }
    if (response) {
        m_url = response->url;
        m_statusCode = response->statusCode;
        m_responseData = response->body;
        m_correlationId = response->headers.value("x-correlation-id");
    }
    // The two readings are independent: a plain text body gives no error body but still a string.
    // A body that does not decode leaves the member empty and raises no further error.
    if (m_responseData) {
        m_brkErrorBody = toOptional(decodeJson<BRKErrorBody>(*m_responseData));
        m_responseDataString = decodeUtf8(*m_responseData);
    }
    // Needs the error body read just above. A cause passed in by the caller is kept as it is.
    // Otherwise a body with "LESS_THAN_RUBLE" as its detail code gets that mistake as the
    // underlying error, while one with only the message "Order closed" gets that text as the
    // failure reason.
    if (m_typedCode == BRKResponseErrorCode::statusCode && !m_underlyingError) {
        m_underlyingError = m_brkErrorBody.and_then(&BRKErrorBody::detailError);
        // A detail error has the message for its reason already.
        if (!m_underlyingError && m_brkErrorBody && m_brkErrorBody->message && !m_brkErrorBody->message->isEmpty()) {
            m_failureReason = m_brkErrorBody->message;
        }
    }
}

const std::optional<QString>& BRKResponseError::failureReason() const
{
    return m_failureReason;
}

QString BRKResponseError::logTag() const
{
    // The tag, the message and the parameters each ask for the sso error first, so that one log
    // entry describes one error throughout.
    if (ssoNetworkingError()) {
        return SDKLogTag::sso;
    }
    return m_typedCode == BRKResponseErrorCode::parsing ? SDKLogTag::handling : SDKLogTag::brk;
}

std::optional<QString> BRKResponseError::unredactedLogMessage() const
{
    const auto* ssoError = ssoNetworkingError();
    return ssoError ? ssoError->logMessage() : responseDataString();
}

Json::Object BRKResponseError::unredactedLogParameters() const
{
    if (const auto* ssoError = ssoNetworkingError()) {
        return ssoError->logParameters();
    }
    Json::Object parameters = requestLogParameters(m_url, m_requestData);
    // The backend's own code and the correlation id are added for every failure but a parsing one.
    // Without an error body, an empty one stands in, and its code is absent.
    if (m_typedCode != BRKResponseErrorCode::parsing) {
        parameters.setIfPresent("errorCode", m_brkErrorBody.value_or(BRKErrorBody{}).code);
        parameters.setIfPresent("correlationId", m_correlationId);
    }
    return parameters;
}

const IBrenmarLoggerFriendlyError* BRKResponseError::ssoNetworkingError() const
{
    // Looks only at the first logger-friendly error below this one; if that has another tag, the
    // search does not go deeper.
    const auto* error = firstUnderlyingError<IBrenmarLoggerFriendlyError>();
    return error && error->logTag() == SDKLogTag::sso ? error : nullptr;
}

} // namespace parvelo
