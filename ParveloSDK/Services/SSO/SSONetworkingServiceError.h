#pragma once

#include "ParveloSDK/Services/Errors/IBrenmarLoggerFriendlyError.h"
#include "ParveloSDK/Services/Errors/ParveloBaseError.h"
#include "ParveloSDK/Services/Networking/INetworkingService.h"
#include "ParveloSDK/Services/SSO/SSOError.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace parvelo {

enum class SSONetworkingServiceErrorCode {
    /// An answer without a body.
    statusCode = 1,
    networking,
    /// A successful status with a body that holds no tokens.
    jsonParsing,
    noData,
    /// Any other status.
    ssoError,
};

[[nodiscard]] WireNames<SSONetworkingServiceErrorCode> wireNames(SSONetworkingServiceErrorCode);

/// A failed token request, with everything the server said. The answer's body is read once, as the error is made.
class SSONetworkingServiceError final : public ParveloBaseError<SSONetworkingServiceErrorCode>,
                                        public IBrenmarLoggerFriendlyError {
public:
    explicit SSONetworkingServiceError(SSONetworkingServiceErrorCode code,
                                       std::optional<Error> underlyingError = std::nullopt,
                                       std::optional<NetworkingResponse> response = std::nullopt);

    [[nodiscard]] std::optional<QString> xTraceId() const;
    [[nodiscard]] const std::optional<SSOError>& ssoError() const { return m_ssoError; }
    [[nodiscard]] std::optional<int> statusCode() const;
    [[nodiscard]] std::optional<QByteArray> body() const;
    /// May hold tokens: the log gets `logMessage` instead.
    [[nodiscard]] const std::optional<QString>& bodyString() const { return m_bodyString; }

    [[nodiscard]] QString prefix() const override { return "SSONS"; }
    [[nodiscard]] QString logTag() const override;

private:
    [[nodiscard]] std::optional<QString> unredactedLogMessage() const override;
    [[nodiscard]] Json::Object unredactedLogParameters() const override;

    std::optional<NetworkingResponse> m_response;
    std::optional<SSOError> m_ssoError;
    std::optional<QString> m_bodyString;
};

} // namespace parvelo
