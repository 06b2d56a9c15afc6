#pragma once

#include "ParveloSDK/Services/Errors/BRKErrorBody.h"
#include "ParveloSDK/Services/Errors/IBrenmarLoggerFriendlyError.h"
#include "platform/core/WireName.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace parvelo {

enum class BRKResponseErrorCode {
    /// No answer arrived.
    networking = 1,
    /// The customer has to sign in again.
    noAuthorization,
    /// Credentials could not be had for another reason, or the backend answered 401.
    authorizationError,
    /// Any status but 200 and 401.
    statusCode,
    parsing,
    noData,
};

[[nodiscard]] WireNames<BRKResponseErrorCode> wireNames(BRKResponseErrorCode);

/// The failure of a backend call. Of the request it keeps the body only, never the token. A refusal that names a
/// mistake in the partner's data has that mistake for its underlying error. The answer's body is read once, as the
/// error is made on the session's queue; the error then only hands out what it read.
class BRKResponseError final : public IBrenmarLoggerFriendlyError {
public:
    explicit BRKResponseError(BRKResponseErrorCode typedCode, std::optional<Error> underlyingError = std::nullopt,
                              const std::optional<net::HttpRequest>& request = std::nullopt,
                              const std::optional<net::HttpResponse>& response = std::nullopt);

    [[nodiscard]] BRKResponseErrorCode typedCode() const { return m_typedCode; }
    /// The address that answered.
    [[nodiscard]] const std::optional<QUrl>& url() const { return m_url; }
    [[nodiscard]] const std::optional<QByteArray>& requestData() const { return m_requestData; }
    [[nodiscard]] std::optional<int> statusCode() const { return m_statusCode; }
    [[nodiscard]] const std::optional<QByteArray>& responseData() const { return m_responseData; }
    [[nodiscard]] const std::optional<QString>& correlationId() const { return m_correlationId; }
    /// None also for a body with a detail code that is not known.
    [[nodiscard]] const std::optional<BRKErrorBody>& brkErrorBody() const { return m_brkErrorBody; }
    /// None also for a body that is not UTF-8.
    [[nodiscard]] const std::optional<QString>& responseDataString() const { return m_responseDataString; }

    [[nodiscard]] QString prefix() const override { return "BRKRS"; }
    [[nodiscard]] int code() const override { return static_cast<int>(m_typedCode); }
    [[nodiscard]] QString codeDescription() const override { return QString::number(code()); }
    [[nodiscard]] const std::optional<Error>& underlyingError() const override { return m_underlyingError; }
    /// The backend's message, where it refused the call without a detail code.
    [[nodiscard]] const std::optional<QString>& failureReason() const override;

    [[nodiscard]] QString logTag() const override;

private:
    [[nodiscard]] std::optional<QString> unredactedLogMessage() const override;
    [[nodiscard]] Json::Object unredactedLogParameters() const override;

    /// The failed token request behind a credentials failure, which is then logged in this error's place.
    [[nodiscard]] const IBrenmarLoggerFriendlyError* ssoNetworkingError() const;

    BRKResponseErrorCode m_typedCode;
    std::optional<Error> m_underlyingError;
    std::optional<QUrl> m_url;
    std::optional<QByteArray> m_requestData;
    std::optional<int> m_statusCode;
    std::optional<QByteArray> m_responseData;
    std::optional<QString> m_correlationId;
    std::optional<BRKErrorBody> m_brkErrorBody;
    std::optional<QString> m_responseDataString;
    /// The backend's message of a refusal that names no mistake of the partner's data, for the developer to read.
    std::optional<QString> m_failureReason;
};

} // namespace parvelo
